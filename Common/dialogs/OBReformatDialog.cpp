/*
 * Walks through a script with the current paragraph's range as its only state. Since the text can
 * change between steps, a step fetches it again and works out the range afresh from the stored
 * start before selecting and revealing the paragraph. The two edits run inside an undo group and
 * then go through Advance, which also handles reaching the end of the script.
 */
#include "Common/dialogs/OBReformatDialog.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <algorithm>

namespace {

// The paragraph holding a caret at the offset, its return included.
OBGenericRange<int> ReformatParagraphAt(OBSPText& text, std::int32_t offset)
{
    // A stored offset can lie past the end after the script has become shorter; it is then taken
    // as the end of the text.
    const std::int32_t caret = std::clamp(offset, 0, text.TextLength());
    return text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(caret)));
}

} // namespace

OBSPText* OBReformatDialog::GetSPText()
{
    OBTextDisplay* display = GetTextDisplay();
    return display != nullptr ? dynamic_cast<OBSPText*>(display->GetTxeText()) : nullptr;
}

bool OBReformatDialog::CanEdit()
{
    const OBSPText* text = GetSPText();
    return text != nullptr && !text->IsLocked();
}

void OBReformatDialog::SetParagraph(std::int32_t offset)
{
    if (OBSPText* text = GetSPText())
        mParagraph = ReformatParagraphAt(*text, offset);
    ShowCurrentParagraph();
}

void OBReformatDialog::ShowCurrentParagraph()
{
    OBTextDisplay* display = GetTextDisplay();
    OBSPText* text = GetSPText();
    if (display == nullptr || text == nullptr)
        return;
    OBGenericRange<int> shown =
        text->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(mParagraph.mStart)));
    // A selection of nothing would not show where an empty paragraph is.
    if (shown.IsEmpty() && shown.mEnd < text->TextLength())
        ++shown.mEnd;
    display->SetSelection(OBRangeSpec(shown), 0);
    text->RevealRangeOutside(GetWindowRect(), shown);
    display->RevealSelection();
    display->UpdateScrollBars();
    display->Refresh();
}

void OBReformatDialog::NextParagraph()
{
    Advance(false);
    ShowCurrentParagraph();
}

void OBReformatDialog::PreviousParagraph()
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    // The character before the paragraph's start belongs to the previous paragraph: from one
    // starting at 5, offset 4 is looked up. The floor of 1 turns a start of 0 into offset 0, which
    // keeps the first paragraph current.
    const std::int32_t start = std::max(ReformatParagraphAt(*text, mParagraph.mStart).mStart, 1);
    mParagraph = ReformatParagraphAt(*text, start - 1);
    ShowCurrentParagraph();
}

void OBReformatDialog::ApplyElement(std::int32_t index)
{
    OBSPText* text = GetSPText();
    // CanEdit must come first, because it is also the null check for the text that the last test
    // uses.
    if (!CanEdit() || index >= kElementButtons || text->Elements().At(index) == nullptr)
        return;
    // A copy, so the edit doesn't depend on the list's entry while the text changes.
    const OBElement element = *text->Elements().At(index);
    {
        const StUndoGroup group(*text, kApplyElementGroup);
        // Declared after the group and therefore ended before it; both are finished when Advance
        // reads the text.
        const OBTextUpdateGuard guard(*text, 1);
        text->SetElement(element, OBRangeSpec(mParagraph.mStart), false);
    }
    Advance(false);
    ShowCurrentParagraph();
}

void OBReformatDialog::DeleteParagraph()
{
    OBSPText* text = GetSPText();
    if (!CanEdit())
        return;
    {
        const StUndoGroup group(*text, kDeleteParagraphGroup);
        text->DeleteText(OBRangeSpec(ReformatParagraphAt(*text, mParagraph.mStart)));
    }
    // The start now belongs to the paragraph that moved up, while the old end means nothing any
    // more. After deleting 5 to 9 the range is 5 to 5, and Advance widens it to the paragraph
    // found at 5.
    mParagraph.mEnd = mParagraph.mStart;
    Advance(true);
    ShowCurrentParagraph();
}

// The script may have changed since the last step, so the paragraph is found again from its start.
void OBReformatDialog::Advance(bool stay)
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    const OBGenericRange<int> paragraph = ReformatParagraphAt(*text, mParagraph.mStart);
    // With stay the end is not tested, so deleting the last paragraph shows no alert and doesn't
    // jump to the top.
    if (!stay && paragraph.mEnd >= text->TextLength()) {
        OBShowAlert(OBOmbrelString(kEndOfScriptString), {}, 0, OBDialogTypeNote);
        SetParagraph(0);
        return;
    }
    // The end includes the return, so it is also the start of the next paragraph.
    mParagraph = stay ? paragraph : ReformatParagraphAt(*text, paragraph.mEnd);
}
