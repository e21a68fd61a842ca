# Every address that the game opens or fetches. Set them when configuring, as in
#   cmake --preset release -DTOLVANE_SITE=https://example.org

set(TOLVANE_SITE "https://tolvane.example" CACHE STRING "Holds /terms-of-service and /privacy-policy")
set(TOLVANE_MAKER_PAGE "https://tolvane.example/contact" CACHE STRING "Opened by Contact")
set(TOLVANE_ANDROID_STORE_PAGE "https://android.tolvane.example/tolvane" CACHE STRING "Opened by Rate on Android")
set(TOLVANE_OTHER_STORE_PAGE "https://store.tolvane.example/tolvane" CACHE STRING "Opened by Rate elsewhere")
set(TOLVANE_DATE_FILE "https://tolvane.example/next-chapter.xml" CACHE STRING "The next chapter's release date")

configure_file(settings.cpp.in settings.cpp ESCAPE_QUOTES @ONLY)
