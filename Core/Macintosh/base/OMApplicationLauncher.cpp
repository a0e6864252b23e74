/*
 * Passes web addresses, files and programs to the desktop's launch services. Opening an address or
 * a path gives the caller no result, while launching a program returns what the detached launch
 * reports.
 */
#include "Core/Macintosh/base/OMApplicationLauncher.h"

#include "platform/toolbox/LaunchServices.h"

namespace {

[[maybe_unused]] const auto* sInstalledApplicationLauncher = new OMApplicationLauncher;

} // namespace

void OMApplicationLauncher::OpenURL(const std::string& url)
{
    LSOpenWithDesktop(url);
}

void OMApplicationLauncher::OpenPath(const std::string& path)
{
    LSOpenWithDesktop(path);
}

bool OMApplicationLauncher::LaunchProgram(const std::string& path)
{
    return LSLaunchDetached(path, {});
}

bool OMApplicationLauncher::LaunchProgram(const std::string& path, const std::vector<std::string>& arguments)
{
    return LSLaunchDetached(path, arguments);
}
