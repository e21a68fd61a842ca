#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class QGuiApplication;
class QSocketNotifier;

namespace engine::ui {

class NoDisplay : public std::runtime_error {
public:
    NoDisplay() : std::runtime_error("There is no display to open a window on.") {}
};

/// The program's connection to the display. It comes before any window and outlives them all.
/// While it lives, SIGTERM, SIGINT and SIGHUP close the windows, so that the program ends as when the
/// player closes them. One that the program was started to ignore, as under nohup, stays ignored, and at
/// the end each is handled again as it was found.
class Application {
public:
    /// `name` is also that of the program's desktop entry. Throws `NoDisplay`.
    explicit Application(std::string name);
    ~Application();

    /// The folder that the running program lies in.
    std::string programFolder() const;

private:
    std::string _name;
    int _argumentCount = 1;
    char* _arguments[2];
    std::unique_ptr<QGuiApplication> _application;
    std::unique_ptr<QSocketNotifier> _endRequests;
};

}  // namespace engine::ui
