/*
 * Builds the save question, asks it and turns the answer into App::ExitProgram, saving or clearing
 * the dirty flag on the way.
 */
#include "tagging/shell/ConfirmExitWindow.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"
#include "tagging/shell/AutosaveHold.h"
#include "tagging/shell/MainWindowCommands.h"

void ConfirmExitWindow::ShowModal(bool closing)
{
    App& app = App::Current();
    // Lives to the end of the function, so the hold also covers the save below and is given back
    // even when something throws.
    AutosaveHold hold(app.AutosaveTimer());
    OBQuestion question;
    question.mKind = OBQuestion::Kind::SaveChanges;
    question.mMessage = kText;
    question.mText = app.Doc().FileName;
    question.mOKText = "Save";
    question.mOtherText = "No";
    question.mCancelText = "Cancel";
    question.mClosing = closing;
    switch (OBUserInteraction::Get().Ask(question).mChoice) {
    case OBAnswer::kOK:
        app.ExitProgram = app.MainWindow().SaveOBXDocument();
        break;
    case OBAnswer::kOther:
        app.ExitProgram = true;
        app.Doc().SetDirty(false);
        break;
    case OBAnswer::kCancel:
        app.ExitProgram = false;
        break;
    }
}
