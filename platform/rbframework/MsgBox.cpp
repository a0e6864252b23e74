/*
 * Each overload ends in Ask, which puts one question to the interaction service and maps its
 * answer to a MsgBoxChoice. The forms without a button list pass only the standard OK button and
 * drop the choice.
 */
#include "platform/rbframework/MsgBox.h"

#include "Core/Common/questions/OBUserInteraction.h"

namespace {

MsgBoxChoice Ask(std::string_view message, std::string_view explanation, const MsgBoxButtons& buttons)
{
    OBQuestion question;
    question.mMessage = message;
    question.mExplanation = explanation;
    question.mOKText = buttons.mDefault;
    question.mCancelText = buttons.mCancel;
    question.mOtherText = buttons.mAlternate;
    switch (OBUserInteraction::Get().Ask(question).mChoice) {
    case OBAnswer::kOK:
        return MsgBoxChoice::Default;
    case OBAnswer::kOther:
        return MsgBoxChoice::Alternate;
    case OBAnswer::kCancel:
        break;
    }
    // Cancel is also the fallback, so an answer that is neither OK nor Other never counts as
    // consent.
    return MsgBoxChoice::Cancel;
}

} // namespace

void MsgBox(std::string_view message)
{
    MsgBox(message, {OBQuestion::kStandardButton, "", ""});
}

void MsgBox(std::string_view message, std::string_view explanation)
{
    Ask(message, explanation, {OBQuestion::kStandardButton, "", ""});
}

MsgBoxChoice MsgBox(std::string_view message, const MsgBoxButtons& buttons)
{
    return Ask(message, {}, buttons);
}
