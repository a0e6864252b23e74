#include "advice/ui/FreeAssociation.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RuntimeException.h"

#include <algorithm>
#include <string>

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
        std::string note = OBMacRoman::FromUTF8(mTheFile->ReadAll(kLargestNote)).text;
        std::ranges::replace(note, '\n', '\r');
        mEditField1->SetText(note);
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
        // The field ends its lines with CR; a text file here ends them with LF.
        std::string note = mEditField1->Text();
        std::ranges::replace(note, '\r', '\n');
        mTheFile->Write(OBMacRoman::ToUTF8(note));
    } catch (const IOException& e) {
        MsgBox("The note could not be saved: " + e.GetMessage());
    }
}

} // namespace advice
