// Entry routine of the word processor: starts the toolbox, runs the application object until it
// quits, and turns a failed start into a message and a non-zero exit status.
#include "Core/Common/OBException.h"
#include "Macintosh/OMOmbrelApp.h"
#include "platform/UEnvironment.h"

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
            OMOmbrelApp::ShowNote(message);
    } catch (...) {
        // The message is on the error stream already.
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    try {
        OMOmbrelApp application;
        application.SetArguments(std::vector<std::string>(argv, argv + argc));
        application.Run();
        application.RethrowStartFailure();
        return 0;
    } catch (const OBException& exception) {
        return ReportStartFailure("A problem was encountered while starting Ombrel: " + exception.GetMessage());
    } catch (...) {
        return ReportStartFailure("An unknown problem was encountered while starting Ombrel.");
    }
}
