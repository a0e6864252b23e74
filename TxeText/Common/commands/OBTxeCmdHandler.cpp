/*
 * Turns format commands into changes to one text's selection and decides how the menu items of
 * those commands look. Most setters build a description that carries a single attribute and hand
 * it to SetParagraphFormat or SetFontFormat, which open an undo group and apply it over the shared
 * selection spec. Questions to the user end in the same path once the answer is known. The status
 * rules read the selection back from the text at each call, and those that compare a value first
 * ask whether that value is valid.
 */
#include "TxeText/Common/commands/OBTxeCmdHandler.h"

#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/streams/OBMemObject.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>

namespace {

// Entries of the "Core" list.
constexpr std::int32_t kSizeTitle = 22;
constexpr std::int32_t kSpaceBeforeTitle = 30;

std::string CoreString(std::int32_t index)
{
    return OBGetResString({"Core", index});
}

// An answer to a number question, clamped into [minimum, maximum]; nothing when cancelled.
bool AskNumber(const std::string& title, std::int32_t preset, std::int32_t minimum, std::int32_t maximum,
               std::int32_t& answer)
{
    const OBAskTextResult result = OBAskForText("&" + title + ":", title, OBStringUtil::IntToString(preset), "OK",
                                                NumberRangeFilter(minimum, maximum));
    if (result.IsCancelled())
        return false;
    // The filter gets the same bounds, but the clamp is what guarantees the range to the caller:
    // with 1 and 200, an answer of 0 becomes 1 and 500 becomes 200.
    answer = std::clamp(result.AsInt(), minimum, maximum);
    return true;
}

void SetStatus(OBCommandUIObject& target, bool enabled, bool checked)
{
    // Both flags are written at each call, so a check left on the item by an earlier selection is
    // cleared.
    target.SetEnabled(enabled);
    target.SetChecked(checked);
}

} // namespace

void OBTxeCmdHandler::SetAlignment(OBAlignment alignment)
{
    SetParagraphFormat(OBParagraphDescAlignment(alignment), OBTxeUndoKind::kAlignment);
}

void OBTxeCmdHandler::SetSpacing(std::int32_t spacing)
{
    SetParagraphFormat(OBParagraphDescSpacing(spacing), OBTxeUndoKind::kSpacing);
}

void OBTxeCmdHandler::SetLeading(std::int32_t leading)
{
    SetParagraphFormat(OBParagraphDescLeading(leading), OBTxeUndoKind::kLeading);
}

void OBTxeCmdHandler::TogglePageBreak()
{
    const bool newPage = SelectionParagraph().GetNewPage();
    {
        // The inner block ends the undo group before the text scrolls, so the group covers the
        // format change alone.
        const StUndoGroup group(mText, OBTxeUndoKind::kPageBreak);
        // The flag was read over the selection but is set at its start position, so a selection
        // across several paragraphs gets one page break and not one for each paragraph.
        mText.SetParagraphDesc(OBParagraphDescNewPage(!newPage), OBRangeSpec(&gSelectionStartPosition));
    }
    mText.ScrollToSelectionStart();
}

void OBTxeCmdHandler::SetSpaceBefore(std::int32_t lines)
{
    const StUndoGroup group(mText, OBTxeUndoKind::kSpaceBefore);
    // Acts at the start position too, not over the whole selection.
    mText.SetSpaceBeforeLines(lines, gSelectionStartPosition);
}

void OBTxeCmdHandler::ToggleStyle(std::uint32_t bit)
{
    const OBFontDesc font = SelectionFont();
    // Plain needs its own branch: 0 masked with the valid styles is 0, which would lead to the
    // last branch and add no style. For another bit, a selection that is bold only in part lacks
    // bold among its valid styles, so the first call sets bold throughout and the next one finds
    // it valid and set, and clears it.
    if (bit == 0)
        SetFontFormat(OBFontDescStyle(0), OBTxeUndoKind::kStyle);
    else if ((font.GetValidStyles() & bit) != 0 && font.HasStyles(bit))
        SetFontFormat(OBFontDescStyleMask(bit), OBTxeUndoKind::kStyle);
    else
        SetFontFormat(OBFontDescAddStyle(bit), OBTxeUndoKind::kStyle);
}

void OBTxeCmdHandler::SetFontName(const std::string& name)
{
    SetFontFormat(OBFontDescName(name), OBTxeUndoKind::kFont);
}

void OBTxeCmdHandler::SetFontSize(std::int32_t size)
{
    SetFontFormat(OBFontDescSize(size), OBTxeUndoKind::kSize);
}

void OBTxeCmdHandler::SetTextColor(const OBColor& color)
{
    SetFontFormat(OBFontDescTextColor(color), OBTxeUndoKind::kColor);
}

void OBTxeCmdHandler::SetHighlightColor(const OBColor& color)
{
    // Shares its undo kind with the text colour, so the undo entry names both changes alike.
    SetFontFormat(OBFontDescBackgroundColor(color), OBTxeUndoKind::kColor);
}

void OBTxeCmdHandler::ChangeCase()
{
    const StUndoGroup group(mText, OBTxeUndoKind::kChangeCase);
    // The letters are changed in a copy and pasted back once, so the text itself sees one
    // replacement, and the selection still names the original range when the paste comes.
    const std::unique_ptr<OBTxeText> copy = mText.CopyToNewText(gSelectionRangeSpec);
    mText.SuppressDrawing();
    // Letters change one by one in the copy, so that each keeps its own format.
    for (std::int32_t offset = 0; offset < copy->TextLength(); ++offset) {
        std::string character = copy->GetText(OBRangeSpec(offset, offset + 1), false, false);
        // Kept for the comparison below: a digit or a space comes back from the swap unchanged and
        // is not inserted again.
        const std::string original = character;
        OBStringUtil::ChangeCaseRange(character, 0, 1, OBStringUtil::CaseMode::Swap);
        if (character != original)
            copy->InsertText(character, OBRangeSpec(offset, offset + 1), false, true);
    }
    mText.PasteText(*copy, gSelectionRangeSpec);
    mText.ResumeDrawing(true);
}

void OBTxeCmdHandler::ToggleInvisibles()
{
    // This changes how the text is shown and not what it holds, so no undo group is opened.
    mText.SetShowInvisibles(!mText.ShowsInvisibles());
    mText.Draw();
}

void OBTxeCmdHandler::DeleteRangeWithUndo(const OBRangeSpec& spec)
{
    const StUndoGroup group(mText, OBTxeUndoKind::kDelete);
    mText.DeleteText(spec);
}

OBGenericRange<int> OBTxeCmdHandler::PastePlainText()
{
    const std::unique_ptr<OBMemObject> data = OBClipboard::GetData(gOBTextType);
    // Leaving before the undo group opens means that an empty clipboard adds no undo step and
    // leaves the selected text in place.
    if (!data || data->GetSize() == 0)
        return {};
    // The length comes from the block's size, so the data needs no closing zero and a zero byte
    // inside it does not cut the text short.
    const std::string text(reinterpret_cast<const char*>(data->GetData()), static_cast<std::size_t>(data->GetSize()));
    const StUndoGroup group(mText, OBTxeUndoKind::kPaste);
    return mText.InsertAndNotify(text, gSelectionRangeSpec);
}

void OBTxeCmdHandler::ChooseFont()
{
    const OBFontDescChoice choice = OBFontDescChoice::AskUser(SelectionFont());
    if (!choice.IsValid())
        return;
    // Drawing is suppressed only after the choice proved valid, so the early return above never
    // leaves it switched off; a new return below would have to resume it first.
    mText.SuppressDrawing();
    SetFontFormat(choice.GetDesc(), OBTxeUndoKind::kFont);
    mText.ResumeDrawing(true);
}

void OBTxeCmdHandler::AskSpaceBefore()
{
    // Only a placeholder: AskNumber fills it when it answers true, and after a cancel it is not
    // used.
    std::int32_t lines = 0;
    if (AskNumber(CoreString(kSpaceBeforeTitle), mText.SpaceBeforeLines(gSelectionRangeSpec), 0,
                  kMaxSpaceBeforeLines, lines))
        SetSpaceBefore(lines);
}

void OBTxeCmdHandler::AskFontSize()
{
    // A size of 0 would leave the text unreadable, so the smallest answer is the smallest size.
    std::int32_t size = 0;
    if (AskNumber(CoreString(kSizeTitle), SelectionFont().GetSize(), kMinFontSize, kMaxFontSize, size))
        SetFontSize(size);
}

OBFontDesc OBTxeCmdHandler::SelectionFont() const
{
    const OBGenericRange<int> selection = mText.RangeOf(gSelectionRangeSpec);
    // A selection from 0 to 25000 is sampled from 0 to 10000, and one from 5 to 40 is read whole.
    // A caret gives an empty range at its own offset, and the std::max below keeps the end from
    // falling before the start.
    const int end = std::min(selection.mEnd, selection.mStart + kFontSampleLength);
    return mText.GetFontDesc(OBRangeSpec(selection.mStart, std::max(end, selection.mStart)));
}

void OBTxeCmdHandler::AlignmentStatus(OBAlignment alignment, OBCommandUIObject& target) const
{
    const OBParagraphDesc desc = SelectionParagraph();
    // The validity test comes first because an invalid alignment may still hold some value;
    // without the test an item could be checked by chance. The spacing, leading, font, size and
    // colour rules follow the same pattern.
    SetStatus(target, true, desc.IsAlignmentValid() && desc.GetAlignment() == alignment);
}

void OBTxeCmdHandler::SpacingStatus(std::int32_t spacing, OBCommandUIObject& target) const
{
    const OBParagraphDesc desc = SelectionParagraph();
    SetStatus(target, true, desc.IsSpacingValid() && desc.GetSpacing() == spacing);
}

void OBTxeCmdHandler::LeadingStatus(std::int32_t leading, OBCommandUIObject& target) const
{
    const OBParagraphDesc desc = SelectionParagraph();
    SetStatus(target, true, desc.IsLeadingValid() && desc.GetLeading() == leading);
}

void OBTxeCmdHandler::PageBreakStatus(OBCommandUIObject& target) const
{
    SetStatus(target, true, SelectionParagraph().GetNewPage());
}

void OBTxeCmdHandler::InvisiblesStatus(OBCommandUIObject& target) const
{
    SetStatus(target, true, mText.ShowsInvisibles());
}

void OBTxeCmdHandler::StyleStatus(std::uint32_t bit, OBCommandUIObject& target) const
{
    const OBFontDesc font = SelectionFont();
    // Plain is checked only when no style is set and all styles are valid. A style of 0 alone
    // would not do, since a style present in just part of the selection shows as a bit missing
    // from the valid ones.
    const bool checked = bit != 0
                             ? (font.GetValidStyles() & bit) != 0 && font.HasStyles(bit)
                             : font.GetStyle() == 0 && font.GetValidStyles() == OBFontDesc::kAllStyles;
    SetStatus(target, !mText.IsLocked(), checked);
}

void OBTxeCmdHandler::FontNameStatus(const std::string& name, OBCommandUIObject& target) const
{
    const OBFontDesc font = SelectionFont();
    SetStatus(target, true, font.IsFontValid() && font.GetName() == name);
}

void OBTxeCmdHandler::FontSizeStatus(std::int32_t size, OBCommandUIObject& target) const
{
    const OBFontDesc font = SelectionFont();
    SetStatus(target, true, font.IsSizeValid() && font.GetSize() == size);
}

void OBTxeCmdHandler::TextColorStatus(const OBColor& color, OBCommandUIObject& target) const
{
    const OBFontDesc font = SelectionFont();
    SetStatus(target, true, font.IsTextColorValid() && font.GetTextColor() == color);
}

void OBTxeCmdHandler::HighlightColorStatus(const OBColor& color, OBCommandUIObject& target) const
{
    const OBFontDesc font = SelectionFont();
    SetStatus(target, true, font.IsBackgroundColorValid() && font.GetBackgroundColor() == color);
}

void OBTxeCmdHandler::SpaceBeforeStatus(std::int32_t lines, OBCommandUIObject& target) const
{
    target.SetEnabled(true);
    // The paragraph supplies only the validity; the number comes from the text's count in lines,
    // the same measure that the item and SetSpaceBefore use.
    target.SetMarked(SelectionParagraph().IsSpaceBeforeValid() && mText.SpaceBeforeLines(gSelectionRangeSpec) == lines);
}

void OBTxeCmdHandler::HasSelectionStatus(OBCommandUIObject& target) const
{
    // Passing false for the check suits commands that act once and have no state to show.
    SetStatus(target, HasSelection(), false);
}

void OBTxeCmdHandler::ChangeCaseStatus(OBCommandUIObject& target) const
{
    // Without a selection ChangeCase would have no letters to swap, so an unlocked text is not
    // enough.
    SetStatus(target, !mText.IsLocked() && HasSelection(), false);
}

void OBTxeCmdHandler::UnlockedStatus(OBCommandUIObject& target) const
{
    SetStatus(target, !mText.IsLocked(), false);
}

void OBTxeCmdHandler::SetParagraphFormat(const OBParagraphDesc& desc, std::int32_t undoKind)
{
    // The group has to be a named local: it lasts until the function returns, so the change below
    // falls inside it.
    const StUndoGroup group(mText, undoKind);
    mText.SetParagraphDesc(desc, gSelectionRangeSpec);
}

void OBTxeCmdHandler::SetFontFormat(const OBFontDesc& desc, std::int32_t undoKind)
{
    const StUndoGroup group(mText, undoKind);
    mText.SetFontDesc(desc, gSelectionRangeSpec, true);
}

OBParagraphDesc OBTxeCmdHandler::SelectionParagraph() const
{
    return mText.GetParagraphDesc(gSelectionRangeSpec);
}

bool OBTxeCmdHandler::HasSelection() const
{
    const OBGenericRange<int> selection = mText.RangeOf(gSelectionRangeSpec);
    // A caret has equal ends and counts as no selection.
    return selection.mEnd > selection.mStart;
}
