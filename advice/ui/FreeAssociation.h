// A note pad beside the advice: one resizable text field whose text lasts from one use to the next in the
// file "ORV" of the preferences folder, read when the window opens and written back when it closes.
#pragma once

#include "Core/Common/files/OBFileVersion.h"
#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/Window.h"

#include <cstddef>
#include <optional>
#include <string>

class EditField;

namespace advice {

class FreeAssociation : public Window {
public:
    static constexpr int kWidth = 632;
    static constexpr int kHeight = 361;
    // A note larger than this is no note of this window.
    static constexpr std::size_t kLargestNote = 1 << 20;

    FreeAssociation();

    // Loads the note into the field; a missing note leaves it empty, one that cannot be read is named once
    // and then kept as it is.
    void OpenFile();
    // Replaces the note with the field's text whole, or keeps the old note and says why.
    void SaveFile();

    EditField& EditField1() const { return *mEditField1; }
    const std::optional<FolderItem>& TheFile() const { return mTheFile; }

protected:
    void Open() override;
    void Closed() override;
    // Closing over a note someone else wrote since it was read asks first: the field's text saved elsewhere,
    // the window kept open, or their note overwritten.
    bool CancelClose(bool appQuitting) override;

private:
    static FolderItem NoteFile();
    // The field's text as the file holds it.
    std::string NoteBytes() const;
    // The field's text written to a file the user chooses; false when they chose none or it failed.
    bool SaveElsewhere();

    EditField* mEditField1 = nullptr;
    std::optional<FolderItem> mTheFile;
    bool mKeepNote = false;
    // The note's version read or written here.
    OBFileVersion mVersion;
};

} // namespace advice
