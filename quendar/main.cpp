// Entry routine of the tagging program: answers --help and --version, hands the files to a copy that already
// runs, or else starts the toolbox and runs the application object until it quits.
#include "Core/Common/base/OBCommandLine.h"
#include "platform/UEnvironment.h"
#include "quendar/MainWindow.h"
#include "tagging/shell/App.h"
#include "tagging/shell/QuendarCopy.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: quendar [SCRIPT.obx]\n"
                               "Opens the script in Quendar to tag its breakdown, handing it to the copy that already "
                               "runs, if any.\n"
                               "\n"
                               "  --help     show this help and exit\n"
                               "  --version  show the version and exit\n";

// The exit status when the command line is answered without running the program.
std::optional<int> AnswerCommandLine(const OBCommandLine& commandLine)
{
    switch (commandLine.GetRequest()) {
    case OBCommandLine::Request::Help:
        std::cout << kUsage;
        return 0;
    case OBCommandLine::Request::Version:
        std::cout << "Quendar " << RBApplication::LongVersionOf(App::ShippedInfoFile()) << std::endl;
        return 0;
    case OBCommandLine::Request::UnknownOption:
        std::cerr << "quendar: unknown option " << commandLine.GetUnknownOption() << "\n" << kUsage;
        return 2;
    case OBCommandLine::Request::Run:
        break;
    }
    switch (const OSErr handed = QuendarCopy::HandOver(commandLine.GetFiles())) {
    case noErr:
        return 0;
    case procNotFound:
    case errAETimeout:
        return std::nullopt;
    default:
        std::cerr << "The copy of Quendar that is running could not take the request (error " << handed << ")."
                  << std::endl;
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const OBCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc), OBCommandLine::WorkingFolder());
    if (const auto status = AnswerCommandLine(commandLine))
        return *status;
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    App application;
    application.SetMainWindow([]() -> MainWindowCommands& { return MainWindow::Shared(); });
    QuendarCopy copy;
    copy.Listen(application);
    return application.Run(commandLine.GetFiles());
}
