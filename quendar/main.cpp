// Entry routine of the tagging program: answers --help and --version, hands the files to a copy that already
// runs, or else starts the toolbox and runs the application object until it quits.
#include "Core/Common/base/OBCommandLine.h"
#include "platform/UCommandLine.h"
#include "platform/UEnvironment.h"
#include "tagging/dialogs/TaggingDialogs.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/shell/App.h"
#include "tagging/shell/QuendarCopy.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: quendar [SCRIPT.obx]\n"
                               "Opens the script in Quendar to tag its breakdown, handing it to the copy that already "
                               "runs, if any.\n"
                               "\n"
                               "  --help     show this help and exit\n"
                               "  --version  show the version and exit\n";

} // namespace

int main(int argc, char** argv)
{
    const OBCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc), OBCommandLine::WorkingFolder());
    const UCommandLine::Program quendar{
        "quendar", "Quendar", kUsage,
        [] { return "Quendar " + RBApplication::LongVersionOf(App::ShippedInfoFile()); }, &QuendarCopy::HandOver};
    if (const auto status = UCommandLine::Answer(commandLine, quendar))
        return *status;
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    App application;
    application.SetMainWindow([]() -> MainWindowCommands& {
        MainWindow& window = MainWindow::Shared();
        TaggingDialogs::Attach(window);
        return window;
    });
    QuendarCopy copy;
    copy.Listen(application);
    return application.Run(commandLine.GetFiles());
}
