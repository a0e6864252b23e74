/*
 * Prepares a program to use Qt widgets. The display check is static and reads only environment
 * variables, so it can run before the constructor makes the QApplication; HasUser asks Qt which
 * platform it loaded, so it needs that application to exist.
 */
#include "platform/UEnvironment.h"

#include "platform/QtUserInteraction.h"

#include <QApplication>

#include <cstdlib>

namespace {

// An empty value counts as unset, as with DISPLAY= in a shell.
bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> UEnvironment::MissingDisplay(const std::string& programName)
{
    // A chosen platform (offscreen, say) needs no display of its own.
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return programName + ": no display found (DISPLAY and WAYLAND_DISPLAY are unset); to run it without one, use: xvfb-run " +
           programName;
}

UEnvironment::UEnvironment(int& argc, char** argv)
    : mApplication(std::make_unique<QApplication>(argc, argv)), mInteraction(std::make_unique<QtUserInteraction>())
{
}

UEnvironment::~UEnvironment() = default;

bool UEnvironment::HasUser()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}
