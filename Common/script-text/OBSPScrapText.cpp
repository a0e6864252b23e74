/*
 * Copies part of a script with what a plain text scrap lacks, and makes room for it in the script
 * it is pasted into. Fill records the elements, style ids, speaker and scene runs once the base
 * scrap holds the text; Read and Write carry elements, speaker and runs through a stream.
 * PrepareTarget picks a rule by the element at the paste offset and the scrap's first and last
 * elements, and the rule answers where to paste. The rules change the target, and some the scrap's
 * own text, so preparing twice is not the same as preparing once.
 */
#include "Common/script-text/OBSPScrapText.h"

#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBScriptRange.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

void Insert(OBSPText& target, const std::string& text, std::int32_t offset)
{
    // The two flags leave out drawing and keeping the format.
    target.InsertText(text, OBRangeSpec(offset), false, false);
}

} // namespace

OBSPScrapText::OBSPScrapText()
{
    SetKind(OBFourCharCode(kScreenplayKind));
}

void OBSPScrapText::Read(OBIStream& stream)
{
    OBTxeScrapText::Read(stream);
    std::vector<OBElement> elements;
    OBStreamObjectVector<OBElement> elementVector(elements);
    stream.ReadObject(elementVector);
    std::string speaker;
    stream.ReadString(speaker);
    std::uint32_t count = 0;
    stream.ReadCount(count);
    // Everything is read into locals and checked before the members below change, so a bad run
    // throws with them untouched; the base scrap's fields have been replaced by then.
    std::vector<OBSPParagraphRun> runs(count);
    const std::int32_t length = Text()->TextLength();
    for (OBSPParagraphRun& run : runs) {
        stream.ReadObject(run);
        const OBGenericRange<int> range = run.GetRange();
        // Empty ranges pass: in a scrap of 50 characters 50 to 50 is accepted, 50 to 51 is not.
        if (range.mStart < 0 || range.mEnd < range.mStart || range.mEnd > length)
            OBThrowCorruptedFile();
    }
    mElements = OBElementList();
    mElements.GetElements() = std::move(elements);
    mSpeakerName = std::move(speaker);
    mSceneRuns = std::move(runs);
}

void OBSPScrapText::Write(OBOStream& stream) const
{
    OBTxeScrapText::Write(stream);
    stream.WriteObject(OBStreamObjectVector<OBElement>(mElements.GetElements()));
    stream.WriteString(mSpeakerName);
    // The count goes before the runs, as Read sizes its vector from it.
    stream.WriteULong(static_cast<std::uint32_t>(mSceneRuns.size()));
    for (const OBSPParagraphRun& run : mSceneRuns)
        stream.WriteObject(run);
}

void OBSPScrapText::Fill(const OBRangeSpec& spec, OBScript& script)
{
    // The recording steps below are conditional, and the runs are appended: without clearing, a
    // copy with no speech or heading would keep the previous copy's.
    ClearScrapExtras();
    OBSPText& text = *script.GetText();
    const OBScriptRange copied(script, spec);
    const OBGenericRange<int> range = copied.GetRange();
    // The element list and the ids set by KeepElementIds belong together: First and Last find a
    // paragraph's element by looking up its style sheet id in this list.
    mElements = script.GetElements();
    KeepElementIds(text, range);
    if (IsDialogueBlock(copied))
        RecordSpeaker(text, range);
    if (copied.ContainsSceneHeading())
        RecordSceneRuns(text, range);
}

void OBSPScrapText::ClearScrapExtras()
{
    mSpeakerName.clear();
    mSceneRuns.clear();
}

void OBSPScrapText::RecordSpeaker(OBSPText& text, const OBGenericRange<int>& range)
{
    std::string name;
    bool crossedAction = false;
    bool crossedHeading = false;
    // Nothing precedes a copy that starts at 0. Otherwise the search starts at the character
    // before the range, and a negative answer means no speaker was found.
    if (range.mStart > 0 &&
        text.FindSpeakerOfParagraph(name, OBTextPosition(range.mStart - 1), crossedAction, crossedHeading, true) >= 0 &&
        !crossedAction && !crossedHeading)
        mSpeakerName = name;
}

void OBSPScrapText::KeepElementIds(OBSPText& text, const OBGenericRange<int>& range)
{
    OBTxeText& copy = *Text();
    // The copy is shown nowhere: giving its paragraphs their sheets lays them out but draws nothing.
    const OBTextUpdateGuard quiet(copy, 0);
    const std::int32_t sourceLength = text.TextLength();
    // Walks the copy and the script in step, by paragraph length. A copy of "AB", a return and
    // "CD" taken from offset 10 pairs copy 0 with source 10, then copy 3 with source 13. A copy
    // that starts inside a paragraph stays aligned, since the length counted is that of the copied
    // part.
    for (std::int32_t copied = 0, source = range.mStart; copied <= copy.TextLength() && source < sourceLength;) {
        const OBGenericRange<int> paragraph =
            copy.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(copied)));
        copy.SetStyleSheetID(text.GetStyleSheetID(OBRangeSpec(source, source + 1)), OBRangeSpec(paragraph));
        const std::int32_t length = paragraph.mEnd - copied;
        // At the copy's end a paragraph adds no length, and without this the loop would stand
        // still.
        if (length <= 0)
            break;
        copied += length;
        source += length;
    }
}

bool OBSPScrapText::IsDialogueBlock(const OBScriptRange& range) const
{
    const OBGenericRange<int> offsets = range.GetRange();
    if (offsets.IsEmpty())
        return false;
    const std::int32_t first = OBElement::GetTypeCode(range.ElementAtStart());
    const std::int32_t last = OBElement::GetTypeCode(range.ElementAtEnd());
    const auto isSpeech = [](std::int32_t type) {
        return type == OBElement::kDialogue || type == OBElement::kParenthetical;
    };
    OBSPText& text = *range.GetScript().GetText();
    const bool sameParagraph =
        text.ParagraphWithoutReturn(offsets.mStart).mStart == text.ParagraphWithoutReturn(range.LastOffset()).mStart;
    const bool withinOneParagraph = SmartPasteOption2() && SmartPasteOption3() && sameParagraph;
    if (first == OBElement::kCharacter && isSpeech(last))
        return true;
    // Part of one speech paragraph counts only as the last rule allows.
    if (isSpeech(first) && isSpeech(last) && !sameParagraph && range.IsDialogueRun())
        return true;
    // In this case both ends lie in one paragraph, so the type of the first speaks for the last.
    return isSpeech(first) && withinOneParagraph;
}

void OBSPScrapText::RecordSceneRuns(OBSPText& text, const OBGenericRange<int>& range)
{
    OBAbstractParagraphDataMgr& runs = text.ParagraphDataMgr();
    std::int32_t position = range.mStart;
    do {
        const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(position);
        const bool whole = range.mStart <= paragraph.mStart && paragraph.mEnd <= range.mEnd;
        if (whole && text.ElementTypeAt(OBRangeSpec(paragraph.mStart)) == OBElement::kSceneHeading) {
            if (const auto* run = dynamic_cast<const OBSPParagraphRun*>(runs.FindRunAt(paragraph.mStart))) {
                OBSPParagraphRun copy(*run);
                // Ranges are counted from the copy's start: in a copy of 100 to 200 a heading at
                // 120 to 140 is kept as 20 to 40. Read checks them against the scrap's own length.
                copy.SetRange({paragraph.mStart - range.mStart, paragraph.mEnd - range.mStart});
                mSceneRuns.push_back(std::move(copy));
            }
        }
        // Steps over the return, so the position grows even where the paragraph is empty.
        position = paragraph.mEnd + 1;
    } while (position < range.mEnd);
}

bool OBSPScrapText::ParagraphHasElementType(std::int32_t type, std::int32_t position)
{
    const OBElement* element = mElements.FindByStyleSheetID(Text()->GetStyleSheetID(OBRangeSpec(position)));
    return element != nullptr && OBElement::GetTypeCode(element) == type;
}

bool OBSPScrapText::First(std::int32_t type)
{
    return ParagraphHasElementType(type, 0);
}

bool OBSPScrapText::Last(std::int32_t type)
{
    return ParagraphHasElementType(type, Text()->TextLength());
}

std::int32_t OBSPScrapText::Base(OBSPText& target, std::int32_t offset)
{
    return OBTxeScrapText::PrepareTarget(target, offset);
}

std::int32_t OBSPScrapText::PrepareTarget(OBTxeText& targetText, std::int32_t offset)
{
    auto* target = dynamic_cast<OBSPText*>(&targetText);
    if (target == nullptr)
        return OBTxeScrapText::PrepareTarget(targetText, offset);
    // This option drops the scrap's last character, and is cleared at once so that preparing again
    // does not take another.
    if (SmartPasteOption7()) {
        const std::int32_t length = Text()->TextLength();
        Text()->DeleteText(OBRangeSpec(length - 1, length));
        ClearSmartPasteOption7();
    }
    const OBGenericRange<int> paragraph = target->ParagraphWithoutReturn(offset);
    // The target's element is asked first. Inside a cue, speech or parenthetical its own rule
    // decides; the recorded speaker matters elsewhere, or where CharacterRule turns to
    // SpeakerRule.
    switch (target->ElementTypeAt(OBRangeSpec(offset))) {
    case OBElement::kParenthetical:
        return ParentheticalRule(*target, offset, paragraph);
    case OBElement::kDialogue:
        return DialogueRule(*target, offset, paragraph);
    case OBElement::kCharacter:
        return CharacterRule(*target, offset, paragraph);
    default:
        break;
    }
    if (!mSpeakerName.empty())
        return SpeakerRule(*target, offset, paragraph);
    if (!SmartPasteOption3() && Last(OBElement::kDialogue))
        return DialogueEndRule(*target, offset);
    // Action pasted into action joins the paragraph without a break, unless both options are on.
    if (First(OBElement::kAction) && target->ElementTypeAt(OBRangeSpec(offset)) == OBElement::kAction &&
        (!SmartPasteOption2() || !SmartPasteOption3()))
        return offset;
    return Base(*target, offset);
}

std::int32_t OBSPScrapText::SpeakerRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph)
{
    const OBElement* character = target.Elements().GetCharacter();
    const auto nameLength = static_cast<std::int32_t>(mSpeakerName.size());
    // A script without a character element still gets the name, just without an element set on it.
    auto cueAt = [&](std::int32_t position) {
        Insert(target, mSpeakerName, position);
        if (character != nullptr)
            target.SetElement(*character, OBRangeSpec(position), false);
    };
    if (SmartPasteOption6()) {
        Insert(target, "\r\r", offset);
        cueAt(offset + 1);
        return offset + nameLength + 1;
    }
    if (First(OBElement::kCharacter)) {
        const std::int32_t firstEnd = Text()->ParagraphWithoutReturn(0).mEnd;
        // The recorded name takes the place of the scrap's own cue, which goes with its return.
        // The minimum covers a scrap that is the cue alone: 4 characters give min(5, 4) = 4.
        Text()->DeleteText(OBRangeSpec(0, std::min(firstEnd + 1, Text()->TextLength())));
    }
    Base(target, offset);
    Insert(target, "\r", offset);
    // At a paragraph's start the cue goes before the return just inserted, not after it. Offset 30
    // with a 4-letter name becomes 29: the cue fills 30 to 34, the return sits at 34, and the
    // answer is 29 + 4 + 2 = 35, just past it.
    if (offset == paragraph.mStart)
        --offset;
    cueAt(offset + 1);
    return offset + nameLength + 2;
}

std::int32_t OBSPScrapText::DialogueEndRule(OBSPText& target, std::int32_t offset)
{
    const bool firstIsCue = First(OBElement::kCharacter);
    if (SmartPasteOption2() && firstIsCue) {
        // The answer lies between the two returns, so the pasted text is parted from what stands
        // on either side.
        Insert(target, "\r\r", offset);
        return offset + 1;
    }
    if (!SmartPasteOption2() && !firstIsCue) {
        // Pasting at the same offset pushes this return behind the pasted text, which then follows
        // directly on what precedes the offset.
        Insert(target, "\r", offset);
        return offset;
    }
    return Base(target, offset);
}

std::int32_t OBSPScrapText::DialogueRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph)
{
    // Speech pasted into speech joins the paragraph where it lands, with no break.
    if (First(OBElement::kDialogue))
        return offset;
    const std::int32_t result = Base(target, offset);
    if (First(OBElement::kParenthetical) || First(OBElement::kCharacter))
        return result;
    if (offset != paragraph.mEnd || target.ElementTypeAt(OBRangeSpec(paragraph.mEnd + 2)) == OBElement::kParenthetical) {
        Insert(target, "\r", result);
        // The paragraph's offsets are those from before any insertion. For 20 to 40, a result of
        // 30 gets two returns, one of 20 or 40 a single one.
        if (paragraph.mStart < result && result < paragraph.mEnd)
            Insert(target, "\r", result);
        target.ContinueDialogueAt(result);
    }
    return result;
}

std::int32_t OBSPScrapText::CharacterRule(OBSPText& target, std::int32_t offset, const OBGenericRange<int>& paragraph)
{
    const std::int32_t next = paragraph.mEnd + 1;
    const std::int32_t nextType = target.ElementTypeAt(OBRangeSpec(next));
    if (First(OBElement::kParenthetical) || First(OBElement::kDialogue) || First(OBElement::kCharacter)) {
        // An offset inside the cue or at its end is moved past the cue's return, so the name is
        // not split.
        if (offset != paragraph.mStart) {
            if (!(First(OBElement::kDialogue) && nextType == OBElement::kDialogue))
                Base(target, paragraph.mEnd);
            return next;
        }
        if (!First(OBElement::kCharacter))
            return SpeakerRule(target, offset, paragraph);
        Base(target, offset);
        return offset;
    }
    if (nextType != OBElement::kDialogue && nextType != OBElement::kParenthetical) {
        // The return at the cue's end opens an empty paragraph, and next is its start: for a cue
        // at 10 to 14 the return goes in at 14 and the paste at 15.
        Insert(target, "\r", paragraph.mEnd);
        return next;
    }
    if (offset != paragraph.mStart) {
        // The cue's speech follows, so the paste comes between the two. The returns must be in
        // before ContinueDialogueAt is given the offset.
        Insert(target, "\r\r", next);
        target.ContinueDialogueAt(next);
        return next;
    }
    Base(target, offset);
    return offset;
}

std::int32_t OBSPScrapText::ParentheticalRule(OBSPText& target, std::int32_t offset,
                                              const OBGenericRange<int>& paragraph)
{
    const bool speechFirst = First(OBElement::kDialogue) || First(OBElement::kParenthetical);
    // At its start the parenthetical gets the paste before it; any further in, the paste goes
    // after the whole paragraph, which stays in one piece.
    if (offset <= paragraph.mStart) {
        const std::int32_t result = Base(target, offset);
        if (speechFirst)
            return result;
        const std::int32_t selection = target.GetSelectionRange().mStart;
        if (selection == target.ParagraphWithoutReturn(selection).mStart && First(OBElement::kCharacter))
            return result;
        Insert(target, "\r", selection);
        target.ContinueDialogueAt(result);
        return result;
    }
    const std::int32_t next = paragraph.mEnd + 1;
    if (target.ElementTypeAt(OBRangeSpec(next)) == OBElement::kDialogue && !speechFirst &&
        !First(OBElement::kCharacter)) {
        Insert(target, "\r\r", next);
        target.ContinueDialogueAt(next);
        return next;
    }
    // Pasted dialogue gets no return and runs into the paragraph that follows; anything else gets
    // an empty paragraph of its own.
    if (!First(OBElement::kDialogue))
        Insert(target, "\r", paragraph.mEnd);
    return next;
}
