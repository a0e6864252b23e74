#include "advice/ui/FreeAssociation.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RuntimeException.h"

namespace advice {

FreeAssociation::FreeAssociation()
{
    SetTitle("Free Association");
    SetFrame(Frame::Document);
    SetWidth(kWidth);
    SetHeight(kHeight);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    mEditField1 = &Add<EditField>("EditField1", EditField::Lines::Multiple);
    mEditField1->SetBounds(4, 4, 624, 341);
    for (auto lock : {&Control::SetLockLeft, &Control::SetLockTop, &Control::SetLockRight, &Control::SetLockBottom})
        (mEditField1->*lock)(true);
    mEditField1->SetTextSize(10);
    mEditField1->SetBorder(true);
}

FolderItem FreeAssociation::NoteFile()
{
    return FolderItem::PreferencesFolder().Child("ORV");
}

void FreeAssociation::Open()
{
    OpenFile();
}

void FreeAssociation::Closed()
{
    SaveFile();
}

void FreeAssociation::OpenFile()
{
    mTheFile = NoteFile();
    mKeepNote = false;
    if (!mTheFile->Exists())
        return;
    try {
        mEditField1->SetText(OBMacRoman::FromUTF8(mTheFile->ReadAll(kLargestNote)).text);
    } catch (const IOException& e) {
        // Saving over it would lose a note the user may still want.
        mKeepNote = true;
        MsgBox("The note could not be read and will not be replaced: " + e.GetMessage());
    }
}

void FreeAssociation::SaveFile()
{
    if (mKeepNote)
        return;
    mTheFile = NoteFile();
    try {
        mTheFile->Write(OBMacRoman::ToUTF8(mEditField1->Text()));
    } catch (const IOException& e) {
        MsgBox("The note could not be saved: " + e.GetMessage());
    }
}

} // namespace advice
