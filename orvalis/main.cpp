// Entry routine of the advice browser: answers --help and --version, brings forward the copy that already runs,
// or else starts the toolbox and runs the application object until it quits.
#include "Core/Common/base/OBCommandLine.h"
#include "advice/ui/App.h"
#include "advice/ui/BrowserCopy.h"
#include "platform/toolbox/AppleEvents.h"
#include "platform/framework/UCommandLine.h"
#include "platform/framework/UEnvironment.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: orvalis\n"
                               "Opens the advice browser, or brings forward the copy that already runs.\n"
                               "\n"
                               "  --help     show this help and exit\n"
                               "  --version  show the version and exit\n";

OSErr HandOver(const std::vector<std::string>& /*files*/)
{
    return advice::BrowserCopy::HandOverToRunning() ? noErr : procNotFound;
}

} // namespace

int main(int argc, char** argv)
{
    const OBCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc), OBCommandLine::WorkingFolder());
    const UCommandLine::Program orvalis{
        "orvalis", "Orvalis", kUsage,
        [] { return "Orvalis " + RBApplication::LongVersionOf(advice::App::ShippedInfoFile()); }, &HandOver};
    if (const auto status = UCommandLine::Answer(commandLine, orvalis))
        return *status;
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    advice::App application;
    return application.Run(commandLine.GetFiles());
}
