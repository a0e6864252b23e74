/*
 * Packs the dialog's fields into one question for the interaction service, asks it, and turns the
 * first path of the answer into a FolderItem.
 */
#include "platform/rbframework/FileDialog.h"

#include "Core/Common/questions/OBUserInteraction.h"

std::optional<FolderItem> FileDialog::ShowModal() const
{
    OBQuestion question;
    question.mKind = mPurpose == Purpose::Open ? OBQuestion::Kind::ChooseFiles : OBQuestion::Kind::SaveAs;
    question.mTitle = mTitle;
    question.mMessage = mPromptText;
    question.mOKText = mActionButtonCaption.empty() ? OBQuestion::kStandardButton : mActionButtonCaption;
    question.mCancelText = OBQuestion::kStandardButton;
    question.mText = mSuggestedFileName;
    question.mFolder = mInitialFolder;
    for (const FileType& type : mFilters)
        question.mFilters.push_back(type.Filter());
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    // An OK without a path counts as a cancel, so front() below is never called on an empty list.
    if (answer.mChoice != OBAnswer::kOK || answer.mPaths.empty())
        return std::nullopt;
    return FolderItem(answer.mPaths.front());
}
