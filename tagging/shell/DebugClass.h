// The diagnostic mode's log: one line a noteworthy event, in a file made anew at each start of the mode.
#pragma once

#include "platform/rbframework/FolderItem.h"

#include <fstream>
#include <memory>
#include <string_view>

class DebugClass {
public:
    static constexpr const char* kFileName = "QuendarDebug.txt";

    // The log goes into `folder`, made when it is first needed, while `enabled` holds.
    DebugClass(const bool& enabled, FolderItem folder);

    // $XDG_STATE_HOME/ombrel/.
    static FolderItem LogFolder();

    // Opens the log, emptied; true when it is open or the mode is off.
    bool StartDebug();
    // The text as one line; nothing while the mode is off or the log is not open.
    void WriteDebug(std::string_view text);
    void StopDebug();

    FolderItem LogFile() const { return f.Child(kFileName); }

private:
    const bool& mEnabled;
    FolderItem f;
    std::unique_ptr<std::ofstream> t;
};
