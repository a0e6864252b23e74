// Making a dual dialogue from two speeches of a script, and turning one back into its paragraphs.
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBHeldParagraphData.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <optional>

namespace {

constexpr std::int32_t kDualDialogueGroup = 3;
constexpr std::int32_t kNotACueMessage = 538;
constexpr std::int32_t kNoSecondCueMessage = 539;

void ShowAlert(std::int32_t message)
{
    OBShowAlert(OBOmbrelString(message), {}, 0, OBDialogTypeCaution);
}

// The second cue's start and the block's end, with whether a paragraph follows the block; none when no second cue
// follows within Parentheticals and Dialogue.
struct Block {
    std::int32_t secondCue = -1;
    std::int32_t end = 0;
    bool notAtEnd = false;
};

std::optional<Block> FindBlock(OBSPText& owner, std::int32_t cueEnd)
{
    Block block;
    const std::int32_t length = owner.TextLength();
    for (std::int32_t start = cueEnd; start < length; start = owner.ParagraphRangeAt(start).mEnd) {
        const std::int32_t type = owner.ElementTypeAt(OBRangeSpec(start));
        const bool speech = type == OBElement::kParenthetical || type == OBElement::kDialogue;
        if (type == OBElement::kCharacter && block.secondCue < 0) {
            block.secondCue = start;
        } else if (!speech) {
            if (block.secondCue < 0)
                return std::nullopt;
            return Block{block.secondCue, start, true};
        }
    }
    if (block.secondCue < 0)
        return std::nullopt;
    block.end = length;
    return block;
}

bool IsCueWithText(OBSPText& owner, std::int32_t paragraphStart)
{
    return owner.ElementTypeAt(OBRangeSpec(paragraphStart)) == OBElement::kCharacter &&
        !owner.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(paragraphStart)))
             .IsEmpty();
}

std::optional<Block> BlockAfterCue(OBSPText& owner, const OBGenericRange<int>& cue)
{
    return cue.mEnd >= owner.TextLength() ? std::nullopt : FindBlock(owner, cue.mEnd);
}

// The element whose style the column's last paragraph has; Dialogue when none has.
const OBElement* ElementAtEnd(OBTxeText& column, OBSPText& owner)
{
    const std::int32_t end = column.TextLength();
    const OBStyleSheetID id = column.StyleSheetIDAt(OBRangeSpec(std::max(end - 1, 0), end));
    if (const OBElement* element = owner.Elements().FindByStyleSheetID(id))
        return element;
    return owner.Elements().FindByType(OBElement::kDialogue);
}

// A column copied as for the clipboard, so that its paragraphs keep the styles of their elements.
std::unique_ptr<OBTxeText> CopyColumn(OBSPText& owner, std::int32_t start, std::int32_t end)
{
    return owner.CopyToScrap(OBRangeSpec(start, end))->TakeText();
}

// The block's paragraphs' user data goes into the block; the run the holding paragraph inherited from the block's
// last paragraph keeps none of its own.
void KeepInBlock(OBSPText& owner, std::int32_t offset, std::vector<OBXMLUserDataList> lists)
{
    if (lists.empty())
        return;
    if (OBSPParagraphRun* run = OBHeldParagraphData::HoldingRun(owner, offset, true)) {
        run->SetUserData({});
        run->SetBlockUserData(std::move(lists));
    }
}

void PasteColumn(OBTxeText& column, OBSPText& owner)
{
    const std::int32_t at = owner.RangeOf(gSelectionRangeSpec).mStart;
    const OBElement* element = ElementAtEnd(column, owner);
    owner.PasteText(column, OBRangeSpec(at));
    // The column's last paragraph joined the one it was pasted into, which had the block's format.
    if (element != nullptr)
        owner.Script().ApplyParagraphFormat(*element, at + column.TextLength());
}

} // namespace

bool OBEmbeddedDualDialogue::MakeFromCharacter(OBSPText& owner, std::int32_t position)
{
    const OBGenericRange<int> cue = owner.ParagraphRangeAt(position);
    if (!IsCueWithText(owner, cue.mStart)) {
        ShowAlert(kNotACueMessage);
        return false;
    }
    const std::optional<Block> block = BlockAfterCue(owner, cue);
    if (!block) {
        ShowAlert(kNoSecondCueMessage);
        return false;
    }
    MakeFromRanges(owner, cue.mStart, block->secondCue, block->notAtEnd, block->end);
    return true;
}

bool OBEmbeddedDualDialogue::CanMakeFromCharacter(OBSPText& owner, std::int32_t position)
{
    if (position < 0 || position > owner.TextLength())
        return false;
    const OBGenericRange<int> cue = owner.ParagraphRangeAt(position);
    return IsCueWithText(owner, cue.mStart) && BlockAfterCue(owner, cue).has_value();
}

bool OBEmbeddedDualDialogue::MakeFromExpanded(OBSPText& owner, std::int32_t position)
{
    if (position < 0 || position >= owner.TextLength())
        return false;
    const OBGenericRange<int> cue = owner.ParagraphRangeAt(position);
    if (cue.mStart != position || !IsCueWithText(owner, position))
        return false;
    const std::optional<Block> block = BlockAfterCue(owner, cue);
    if (!block)
        return false;
    MakeFromRanges(owner, cue.mStart, block->secondCue, block->notAtEnd, block->end);
    return true;
}

void OBEmbeddedDualDialogue::MakeFromRanges(OBSPText& owner, std::int32_t firstCue, std::int32_t secondCue,
                                            bool notAtEnd, std::int32_t end)
{
    const OBTextUpdateGuard guard(owner, 1);
    const StUndoGroup group(owner, kDualDialogueGroup);
    // The paragraph mark before what follows the block stays in the script.
    const std::int32_t blockEnd = notAtEnd ? end - 1 : end;
    OBEmbeddedDualDialogue dual(owner, CopyColumn(owner, firstCue, secondCue - 1),
                                CopyColumn(owner, secondCue, blockEnd));
    std::vector<OBXMLUserDataList> kept = OBParagraphUserData::KeptByParagraphs(owner, firstCue, blockEnd);
    owner.DeleteText(OBRangeSpec(firstCue, blockEnd));
    owner.SetSelectionRange(OBRangeSpec(firstCue), 0);
    owner.InsertEmbeddedRef(dual, firstCue, true);
    OBElementList& elements = owner.Elements();
    // The block spans the General element's indents; the paragraph left holding it had the last speech's.
    if (const OBElement* general = elements.FindByType(OBElement::kGeneral))
        owner.Script().ApplyParagraphFormat(*general, firstCue);
    if (const OBElement* character = elements.FindByType(OBElement::kCharacter))
        owner.SetSpaceBeforeLines(character->GetParagraphSpec().GetSpaceBefore(), OBTextPosition(firstCue));
    KeepInBlock(owner, firstCue, std::move(kept));
    owner.SetSelectionRange(OBRangeSpec(firstCue, firstCue + 2), 0);
}

void OBEmbeddedDualDialogue::Expand(OBSPText& owner, std::int32_t offset)
{
    const OBTextUpdateGuard guard(owner, 1);
    const StUndoGroup group(owner, kDualDialogueGroup);
    const OBEmbeddedDualDialogue dual(&owner, owner.EmbeddedRefAt(offset).Item());
    const std::vector<OBXMLUserDataList> kept = OBHeldParagraphData::Take(owner, offset);
    owner.DeleteText(OBRangeSpec(offset, std::min(offset + 2, owner.TextLength())));
    const std::int32_t lengthWithout = owner.TextLength();
    owner.SetSelectionRange(OBRangeSpec(offset), 0);
    PasteColumn(*dual.mLeft, owner);
    if (dual.mRight->TextLength() > 0) {
        const std::int32_t at = owner.RangeOf(gSelectionRangeSpec).mStart;
        owner.InsertText("\r", OBRangeSpec(at), false, false);
        owner.SetSelectionRange(OBRangeSpec(at + 1), 0);
        PasteColumn(*dual.mRight, owner);
    }
    // Each paragraph takes back its own; the holding paragraph's are gone with it.
    OBParagraphUserData::GiveToParagraphs(owner, offset, offset + owner.TextLength() - lengthWithout, kept);
    owner.SetSelectionRange(OBRangeSpec(offset), 0);
}
