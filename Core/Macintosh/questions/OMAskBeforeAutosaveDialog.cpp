/*
 * Turns the stored texts into an autosave question and the answer into kSave or kDontSave, leaving
 * two flags set for whoever called Run.
 */
#include "Core/Macintosh/questions/OMAskBeforeAutosaveDialog.h"

#include "Core/Common/questions/OBUserInteraction.h"

OMAskBeforeAutosaveDialog::OMAskBeforeAutosaveDialog(std::string message, std::string title, std::string confirmText)
    : mMessage(std::move(message)), mTitle(std::move(title)), mConfirmText(std::move(confirmText))
{
}

std::int32_t OMAskBeforeAutosaveDialog::Run()
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::AutosaveQuestion;
    question.mTitle = mTitle;
    question.mMessage = mMessage;
    question.mOKText = mConfirmText;
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    mTurnOff = answer.mTurnOff;
    // Not asking again is offered only while autosave stays on.
    mDontAsk = answer.mDontAskAgain && !mTurnOff;
    // Any choice other than OK counts as not saving.
    return answer.mChoice == OBAnswer::kOK ? kSave : kDontSave;
}
