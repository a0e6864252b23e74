/*
 * Keeps a log stream from StartDebug to StopDebug, and writes to it line by line while the mode is
 * on.
 */
#include "tagging/shell/DebugClass.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixPath.h"

// Keeps a reference to the flag, not a copy: it must outlive this object, and a change to it
// counts from the next call.
DebugClass::DebugClass(const bool& enabled, FolderItem folder) : mEnabled(enabled), f(std::move(folder)) {}

FolderItem DebugClass::LogFolder()
{
    return FolderItem(OBPosixPath::XdgFolder("XDG_STATE_HOME", ".local/state") + "ombrel/");
}

bool DebugClass::StartDebug()
{
    if (!mEnabled)
        return true;
    try {
        OBPosixPath::MakeFolders(f.Path());
    } catch (const OBException&) {
        return false;
    }
    auto stream = std::make_unique<std::ofstream>(LogFile().Path(), std::ios::out | std::ios::trunc);
    if (!stream->is_open())
        return false;
    // Replaced only once the new stream is open, so a failed start leaves t as it was.
    t = std::move(stream);
    return true;
}

void DebugClass::WriteDebug(std::string_view text)
{
    if (mEnabled && t)
        *t << text << std::endl;
}

void DebugClass::StopDebug()
{
    if (mEnabled && t) {
        t->close();
        t.reset();
    }
}
