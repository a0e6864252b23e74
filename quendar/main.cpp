// Entry routine of the tagging program: answers --help and --version, hands the files to a copy that already
// runs, or else starts the toolbox and runs the application object until it quits, in the diagnostic mode
// when --diagnostics asks for it.
#include "Core/Common/base/OBCommandLine.h"
#include "platform/framework/UCommandLine.h"
#include "platform/framework/UEnvironment.h"
#include "tagging/dialogs/TaggingDialogs.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/PreferencesWindow.h"
#include "tagging/shell/App.h"
#include "tagging/shell/QuendarCopy.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: quendar [--diagnostics] [SCRIPT.obx]\n"
                               "Opens the script in Quendar to tag its breakdown, handing it to the copy that already "
                               "runs, if any.\n"
                               "\n"
                               "  --diagnostics  keep a debug log and show the diagnostic windows\n"
                               "  --help         show this help and exit\n"
                               "  --version      show the version and exit\n";
// kUsage spells this option out as well, so the two must change together.
constexpr const char* kDiagnostics = "--diagnostics";

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // std::erase takes out every occurrence and returns how many there were. This must come before
    // commandLine is built, which then sees only the rest: "--diagnostics a.obx" leaves "a.obx"
    // and sets the flag.
    const bool diagnostics = std::erase(arguments, kDiagnostics) > 0;
    const OBCommandLine commandLine(arguments, OBCommandLine::WorkingFolder());
    const UCommandLine::Program quendar{
        "quendar", "Quendar", kUsage,
        [] { return "Quendar " + RBApplication::LongVersionOf(App::ShippedInfoFile()); }, &QuendarCopy::HandOver};
    // A status means the command line has been dealt with and the program ends with it. Asking
    // before the display check lets --help and --version answer without a display.
    if (const auto status = UCommandLine::Answer(commandLine, quendar))
        return *status;
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    App application;
    // A function is handed over rather than a window, because MainWindow's constructor needs
    // App::Current(); the window is made when the function is first called.
    application.SetMainWindow([]() -> MainWindowCommands& {
        MainWindow& window = MainWindow::Shared();
        TaggingDialogs::Attach(window);
        return window;
    });
    application.SetPreferencesWindow(&PreferencesWindow::ShowModalDialog);
    application.SetDiagnostics(diagnostics);
    // Declared after application, so it is destroyed before the object it listens for. Listening
    // starts before Run, which returns only when the program is to end.
    QuendarCopy copy;
    copy.Listen(application);
    return application.Run(commandLine.GetFiles());
}
