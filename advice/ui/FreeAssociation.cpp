/*
 * Moves one note between a UTF-8 file with LF line ends and a text field that holds Mac Roman with
 * CR line ends. Opening the window reads the file and closing it writes the file, with CancelClose
 * asked in between so that a note changed by others is not replaced unasked. Two members carry the
 * state: mVersion tells whether the file was written since this window last read or wrote it, and
 * mKeepNote, once true, stops SaveFile from touching the file.
 */
#include "advice/ui/FreeAssociation.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/FileDialog.h"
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
    // Locked on all four sides, the field keeps its distance from each edge and so grows and
    // shrinks with the window.
    for (auto lock : {&Control::SetLockLeft, &Control::SetLockTop, &Control::SetLockRight, &Control::SetLockBottom})
        (mEditField1->*lock)(true);
    mEditField1->SetTextSize(10);
    mEditField1->SetBorder(true);
    mEditField1->SetAcceptTabs(false);
    mEditField1->SetScrollBarVertical(true);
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
    // The version is taken before the text is read. Taken afterwards, a write by someone else that
    // fell between the two steps would pass for the one read here.
    mVersion = OBFileVersion::OfPath(mTheFile->Path());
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
        mTheFile->Write(NoteBytes());
        // Without this the window's own write would look like a foreign one to the next
        // WrittenSince.
        mVersion = OBFileVersion::OfPath(mTheFile->Path());
    } catch (const IOException& e) {
        MsgBox("The note could not be saved: " + e.GetMessage());
    }
}

std::string FreeAssociation::NoteBytes() const
{
    // The field ends its lines with CR; a text file here ends them with LF.
    std::string note = mEditField1->Text();
    std::ranges::replace(note, '\r', '\n');
    return OBMacRoman::ToUTF8(note);
}

bool FreeAssociation::CancelClose(bool /*appQuitting*/)
{
    // False lets the window close. With mKeepNote set there is nothing to ask, because SaveFile
    // will not write.
    if (mKeepNote || !mVersion.WrittenSince(NoteFile().Path()))
        return false;
    switch (MsgBox("The note has been changed by someone else since this window read it.  Closing would replace "
                   "their changes: save this window's note under another name, or overwrite theirs?",
                   {"Save As...", "Cancel", "Overwrite"})) {
    case MsgBoxChoice::Default:
        // A cancelled dialog or a failed write keeps the window open, since the field still holds
        // the only copy of the text.
        if (!SaveElsewhere())
            return true;
        // Theirs stays.
        mKeepNote = true;
        return false;
    // Overwrite needs no work here: the close goes ahead and SaveFile, called from Closed,
    // replaces the note.
    case MsgBoxChoice::Alternate: return false;
    case MsgBoxChoice::Cancel: break;
    }
    return true;
}

bool FreeAssociation::SaveElsewhere()
{
    FileDialog dialog(FileDialog::Purpose::Save);
    dialog.mTitle = "Save As";
    dialog.mSuggestedFileName = "Free Association.txt";
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return false;
    try {
        chosen->Write(NoteBytes());
        return true;
    } catch (const IOException& e) {
        MsgBox("The note could not be saved: " + e.GetMessage());
        return false;
    }
}

} // namespace advice
