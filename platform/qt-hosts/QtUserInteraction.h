// The questions to the user shown as Qt's own dialogs; the program installs it at start-up.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"

class QtUserInteraction : public OBUserInteraction {
public:
    OBAnswer Ask(const OBQuestion& question) override;
    void Beep() override;
    bool IsBusy() const override;
    void ShowWatchCursor(bool watch) override;
    void SetCursor(std::int32_t kind) override;

private:
    static OBAnswer AskAlert(const OBQuestion& question);
    static OBAnswer AskText(const OBQuestion& question);
    static OBAnswer AskAutosave(const OBQuestion& question);
    static OBAnswer AskSaveChanges(const OBQuestion& question);
    static OBAnswer ChooseFiles(const OBQuestion& question);
    static OBAnswer ChooseFolder(const OBQuestion& question);
    // Non-native, so that the kinds, their suffixes and the check box behave alike on every desktop.
    static OBAnswer AskSaveAs(const OBQuestion& question);
    static OBAnswer ChooseColor(const OBQuestion& question);
    static OBAnswer ChooseFont(const OBQuestion& question);
    static OBAnswer AskPageSetup(const OBQuestion& question);
    static OBAnswer AskPrint(const OBQuestion& question);
    static OBAnswer RunDialog(const OBQuestion& question);
};
