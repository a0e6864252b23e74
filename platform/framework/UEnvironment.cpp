#include "platform/framework/UEnvironment.h"

#include "Core/Common/base/OBException.h"
#include "platform/toolbox/PrivateFolder.h"
#include "platform/qt-hosts/QtUserInteraction.h"

#include <QApplication>

#include <malloc.h>

#include <cstdlib>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Where the session sets no runtime folder, the toolkit is given the program's own, so that it does
// not warn about it on every start.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv)
{
    UEnvironment::ReuseFreedMemory();
    if (!IsSet("XDG_RUNTIME_DIR")) {
        try {
            ::setenv("XDG_RUNTIME_DIR", UserRuntimeFolder().c_str(), 1);
        } catch (const OBException&) {
            // The toolkit picks a folder of its own; the event socket reports the problem.
        }
    }
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

std::optional<std::string> UEnvironment::MissingDisplay(const std::string& programName)
{
    // A chosen platform (offscreen, say) needs no display of its own.
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return programName + ": no display found (DISPLAY and WAYLAND_DISPLAY are unset); to run it without one, use: xvfb-run " +
           programName + " (xvfb-run comes with the Debian package xvfb)";
}

UEnvironment::UEnvironment(int& argc, char** argv)
    : mApplication(StartToolkit(argc, argv)), mInteraction(std::make_unique<QtUserInteraction>())
{
}

void UEnvironment::ReuseFreedMemory()
{
    // Buffers up to this size come from the heap, whose top is kept until this much lies free there.
    constexpr int kKeptBytes = 32 * 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    ::mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

void UEnvironment::ReturnFreedMemory()
{
    ::malloc_trim(0);
}

UEnvironment::~UEnvironment() = default;

bool UEnvironment::HasUser()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}
