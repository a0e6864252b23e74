// The start of the toolbox for a program: the display it needs and the one application of the
// widget toolkit, which lives as long as this object.
#pragma once

#include <memory>
#include <optional>
#include <string>

class QApplication;

class UEnvironment {
public:
    // Why the toolbox cannot start here, in one line, or nothing when it can: the toolkit would
    // end the process on a machine without a display.
    static std::optional<std::string> MissingDisplay(const std::string& programName);

    // argc and argv must outlive the object.
    UEnvironment(int& argc, char** argv);
    ~UEnvironment();
    UEnvironment(const UEnvironment&) = delete;
    UEnvironment& operator=(const UEnvironment&) = delete;

private:
    std::unique_ptr<QApplication> mApplication;
};
