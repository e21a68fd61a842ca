# A room is a folder that builds into one library; whatever lies in the folder belongs to it.

# tolvane_room(<target> [FOLDER <folder>] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
function(tolvane_room target)
    cmake_parse_arguments(ARG "" "FOLDER" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tolvane_tests(<folder> <libraries>...) makes the test program <folder>_tests of a folder of tests/.
function(tolvane_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    target_compile_options(${folder}_tests PRIVATE -O0) # Tests are quick to run and slow to optimise.
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 1200)
endfunction()

# tolvane_qml_module(<target> <uri>) compiles the files of qml/ into the target, as the module <uri>.
function(tolvane_qml_module target uri)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    foreach(file IN LISTS files)
        # The folders are for the reader; within a module every type sees every other.
        cmake_path(GET file FILENAME name)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()
    # There is hardly any JavaScript, so turning it into C++ would only slow the build.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${files}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${uri} NO_PLUGIN NO_LINT NO_GENERATE_QMLTYPES)

    # Each file's byte code comes wrapped in C++ that includes much of Qt; compiled as one, they take seconds.
    get_target_property(wrapped ${target} SOURCES)
    list(FILTER wrapped INCLUDE REGEX "_qml\\.cpp$")
    set_source_files_properties(${wrapped} PROPERTIES UNITY_GROUP qml)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
