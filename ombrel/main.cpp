// Entry routine of the word processor: answers --help and --version, hands the files to a copy
// that already runs, or else starts the toolbox, runs the application object until it quits, and
// turns a failed start into a message and a non-zero exit status.
#include "Core/Common/base/OBException.h"
#include "Macintosh/app/OMAppDelegate.h"
#include "Macintosh/app/OMCommandLine.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/app/OMOmbrelDirectoryFactory.h"
#include "Macintosh/app/OMRunningCopy.h"
#include "platform/framework/UCommandLine.h"
#include "platform/framework/UEnvironment.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int ReportStartFailure(const std::string& message)
{
    std::cerr << message << std::endl;
    try {
        if (UEnvironment::HasUser())
            OMOmbrelApp::ShowError(message);
    } catch (...) {
        // The message is on the error stream already.
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const OMCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc), OBCommandLine::WorkingFolder());
    const UCommandLine::Program ombrel{"ombrel", "Ombrel", OMCommandLine::Usage(), &OMCommandLine::VersionText,
                                       &OMRunningCopy::HandOver};
    if (const auto status = UCommandLine::Answer(commandLine, ombrel))
        return *status;
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    OMOmbrelDirectoryFactory::Install();
    try {
        const OMAppDelegate delegate;
        OMOmbrelApp application;
        application.SetLaunchFiles(commandLine.GetFiles());
        application.Run();
        application.RethrowStartFailure();
        return 0;
    } catch (const OBException& exception) {
        return ReportStartFailure("A problem was encountered while starting Ombrel: " + exception.GetMessage());
    } catch (...) {
        return ReportStartFailure("An unknown problem was encountered while starting Ombrel.");
    }
}
