/*
 * Follows whichever display is in front and turns paragraph requests into range lookups and edits
 * on its text. Nearly everything goes through GetTxeText, so with no display or no text the
 * queries answer empty values and the edits do nothing. The held display is replaced only in
 * Changed, which lets a caller finish a series of steps on one display. Edits act on the selected
 * paragraph, run inside an undo group and then place the caret by the new selection.
 */
#include "Common/proofreading/OBActiveDocumentWatch.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t kDeleteParagraphUndo = 2;
constexpr std::int32_t kReplaceParagraphUndo = 18;

} // namespace

OBActiveDocumentWatch::OBActiveDocumentWatch() : mDisplay(OBDisplayMgr::ActiveDisplay()) {}

bool OBActiveDocumentWatch::Changed()
{
    // The held display is replaced even when the answer is false, so losing the last display also
    // answers false; HasDocument tells that case apart.
    OBTextDisplay* const previous = std::exchange(mDisplay, OBDisplayMgr::ActiveDisplay());
    return mDisplay != previous && mDisplay != nullptr;
}

OBTxeText* OBActiveDocumentWatch::GetTxeText() const
{
    return mDisplay != nullptr ? mDisplay->GetTxeText() : nullptr;
}

std::int32_t OBActiveDocumentWatch::TextLength() const
{
    OBTxeText* text = GetTxeText();
    return text != nullptr ? text->TextLength() : 0;
}

std::int32_t OBActiveDocumentWatch::ElementTypeOf(const OBGenericRange<int>& paragraph) const
{
    // A cast of a null pointer gives null, so a missing text and a text that is not a script both
    // end in 0.
    auto* script = dynamic_cast<OBSPText*>(GetTxeText());
    return script != nullptr ? script->ElementTypeAt(OBRangeSpec(paragraph.mStart)) : 0;
}

OBGenericRange<int> OBActiveDocumentWatch::SelectedParagraph() const
{
    OBTxeText* text = GetTxeText();
    return text != nullptr ? text->RangeOf(gSelectionParagraphSpec) : OBGenericRange<int>{0, 0};
}

OBGenericRange<int> OBActiveDocumentWatch::AdjacentParagraph(const OBGenericRange<int>& paragraph,
                                                             Direction direction) const
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return {0, 0};
    const std::int32_t length = text->TextLength();
    // A range's end is the first position of the next paragraph, and one before its start lies in
    // the previous one. In a text of length 100, paragraph 40 to 60 asks at 60 or at 39; paragraph
    // 80 to 100 going forward wraps to 0, and one starting at 0 going backward wraps to 100.
    if (direction == Direction::Forward)
        return text->ParagraphRangeAt(paragraph.mEnd < length ? paragraph.mEnd : 0);
    return text->ParagraphRangeAt(paragraph.mStart > 0 ? paragraph.mStart - 1 : length);
}

OBGenericRange<int> OBActiveDocumentWatch::SelectAdjacentParagraph(Direction direction)
{
    const OBGenericRange<int> next = AdjacentParagraph(SelectedParagraph(), direction);
    if (mDisplay != nullptr)
        mDisplay->SetSelection(OBRangeSpec(next), 0);
    return next;
}

std::unique_ptr<OBTxeText> OBActiveDocumentWatch::CopyParagraph() const
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return nullptr;
    const OBGenericRange<int> paragraph = SelectedParagraph();
    if (paragraph.IsEmpty() && paragraph.mEnd == text->TextLength())
        return nullptr;
    return text->CopyToNewText(OBRangeSpec(paragraph));
}

void OBActiveDocumentWatch::DeleteParagraph()
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    {
        // The inner block destroys the group before the caret moves, so only the edit falls inside
        // it.
        const StUndoGroup group(*text, kDeleteParagraphUndo);
        text->DeleteText(OBRangeSpec(SelectedParagraph()));
    }
    CaretBeforeSelection();
}

void OBActiveDocumentWatch::ReplaceParagraph(OBTxeText& replacement)
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    {
        const StUndoGroup group(*text, kReplaceParagraphUndo);
        text->PasteText(replacement, OBRangeSpec(SelectedParagraph()));
    }
    CaretBeforeSelection();
}

void OBActiveDocumentWatch::CaretBeforeSelection()
{
    // Callers must have found a text first, which also means that mDisplay is set. A selection
    // starting at 40 puts the caret at 39, inside the preceding paragraph, so a forward step then
    // reaches the paragraph at 40.
    const std::int32_t start = GetTxeText()->RangeOf(gSelectionRangeSpec).mStart;
    mDisplay->SetSelection(OBRangeSpec(std::max(start - 1, 0)), 0);
}

void OBActiveDocumentWatch::BeginChanges()
{
    if (mDisplay == nullptr)
        return;
    mDisplay->Activate();
    if (OBTxeText* text = GetTxeText())
        text->SuppressDrawing();
}

void OBActiveDocumentWatch::EndChanges()
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    // The display takes up the selection while drawing is still suppressed, so the first redraw
    // already has it.
    mDisplay->SelectionMayHaveChanged();
    text->ResumeDrawing(true);
}

bool OBActiveDocumentWatch::IsExcepted(const std::string& check, const OBGenericRange<int>& range) const
{
    const auto found = mExceptedRanges.find(check);
    if (found == mExceptedRanges.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const OBGenericRange<int>& listed) {
        // The listed range must cover the whole range: 10 to 50 excepts 20 to 30 but not 40 to 60.
        return listed.mStart <= range.mStart && listed.mEnd >= range.mEnd;
    });
}

void OBActiveDocumentWatch::AddException(const std::string& check, const OBGenericRange<int>& range)
{
    mExceptedRanges[check].push_back(range);
}
