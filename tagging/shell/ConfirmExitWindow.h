// The question before a modified script is closed or the program quits, put through the interaction service.
// Its answer is left in App::ExitProgram: true lets the quit or close go on.
#pragma once

class ConfirmExitWindow {
public:
    static constexpr const char* kText = "The file has changed. Save Changes?";

    // Save: the answer is whether the save succeeded. No: true, and the changes are dropped. Cancel: false.
    // Autosave is held off while it asks.
    static void ShowModal(bool closing);
};
