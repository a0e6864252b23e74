// The start of the toolbox for a program: the display it needs, the one application of the widget
// toolkit and the service that puts questions to the user, which live as long as this object.
#pragma once

#include <memory>
#include <optional>
#include <string>

class OBUserInteraction;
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

    // False on a platform that shows nothing, where a question would wait for ever.
    static bool HasUser();

    // Memory freed within an open or save is kept for what comes next in it instead of being handed back to the
    // system at once, so that a script's large buffers are not faulted in page by page again each time; the
    // program's start does it.
    static void ReuseFreedMemory();

    // Hands the whole pages that lie free in the heap back to the system. A document just read leaves the memory
    // its read went through free among what it keeps; held, it would stand beside the window's images at the first
    // drawing, which needs far less of it than the read did.
    static void ReturnFreedMemory();

private:
    std::unique_ptr<QApplication> mApplication;
    std::unique_ptr<OBUserInteraction> mInteraction;
};
