// The reformat walk: one paragraph of a script at a time is current, shown selected in the script window clear of
// the walk's own window, and is given an element, deleted or passed over. Each edit is one step of the script's undo
// history; the walk keeps nothing of the script but the current paragraph.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>

class OBSPText;
class OBTextDisplay;

class OBReformatDialog {
public:
    // The walk offers the first elements of the script's list, one a button.
    static constexpr std::int32_t kElementButtons = 12;
    // Undo kinds of the two edits.
    static constexpr std::int32_t kApplyElementGroup = 1008;
    static constexpr std::int32_t kDeleteParagraphGroup = 2;
    // Entry of the "Ombrel" string list: the walk passed the end of the script and starts again at the top.
    static constexpr std::int32_t kEndOfScriptString = 412;

    OBReformatDialog() = default;
    virtual ~OBReformatDialog() = default;
    OBReformatDialog(const OBReformatDialog&) = delete;
    OBReformatDialog& operator=(const OBReformatDialog&) = delete;

    // The paragraph holding the offset becomes current and is shown.
    void SetParagraph(std::int32_t offset);
    // Selects the current paragraph without its return (an empty one with the character after it) and scrolls it
    // into view.
    void ShowCurrentParagraph();
    // Past the last paragraph the end-of-script alert is shown and the walk starts again at the first.
    void NextParagraph();
    // The first paragraph stays current.
    void PreviousParagraph();
    // Element index of the script's list to the current paragraph, then on to the next; nothing for an index the
    // list lacks or a locked script.
    void ApplyElement(std::int32_t index);
    // The paragraph and its return go; the paragraph that moves up becomes current. Nothing for a locked script.
    void DeleteParagraph();

    // The current paragraph with its return.
    OBGenericRange<int> GetParagraph() const { return mParagraph; }
    // Null when the script window shows no screenplay text.
    OBSPText* GetSPText();
    // False without a screenplay text or while the script is locked.
    bool CanEdit();

protected:
    // The walk's window in the coordinates of the script window's content.
    virtual OBGenericRect<int> GetWindowRect() const = 0;
    // The text display of the script window; null when it shows none.
    virtual OBTextDisplay* GetTextDisplay() = 0;

private:
    void Advance(bool stay);

    OBGenericRange<int> mParagraph{0, 0};
};
