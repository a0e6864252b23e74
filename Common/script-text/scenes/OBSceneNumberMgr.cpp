/*
 * Reads, writes, searches and hands out the marks kept in a text's paragraph runs, above all scene
 * numbers. Positions become offsets and then runs; a scene's number is held by the run of its
 * heading, which is found by walking back from the position. New numbers are worked out from the
 * numbered paragraphs around them, so numbering has to go from front to back. SetText comes first,
 * since the text and its run manager are reached through the pointers it stores.
 */
#include "Common/script-text/scenes/OBSceneNumberMgr.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberText.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/text/OBTxeConversions.h"

#include <algorithm>

namespace {

void SetRunMark(OBSPParagraphRun& run, OBParagraphMarkKind kind, const std::string& text)
{
    switch (kind) {
    case OBParagraphMarkKind::Number: run.SetNumber(text); break;
    case OBParagraphMarkKind::Label: run.SetLabel(text); break;
    case OBParagraphMarkKind::Bookmark: run.SetBookmark(text); break;
    case OBParagraphMarkKind::SceneSummary: run.SetSceneSummary(text); break;
    }
}

} // namespace

OBSceneNumberMgr::OBSceneNumberMgr()
    : mFontSpec(OBFontSpec::DefaultFontName(), 12, 0, OBColor::Black(), OBColor::White(), 0, 0)
{
}

void OBSceneNumberMgr::SetText(OBSPText& text)
{
    // Both pointers are borrowed and set together; most methods test only mText before they use
    // either, so one must never be set without the other.
    mText = &text;
    mParagraphDataMgr = &text.ParagraphDataMgr();
}

void OBSceneNumberMgr::Read(OBIStream& stream)
{
    // The order and widths here must match Write field by field, or the values after the first
    // difference are misread.
    stream.ReadObject(mFontSpec);
    stream.ReadBool(mShowNumbersOnLeft);
    stream.ReadBool(mShowNumbersOnRight);
    stream.ReadLong(mLeftLocation);
    stream.ReadLong(mRightLocation);
    mFontSpec.SetName(OBTxeMappedFontName(mFontSpec.GetName()));
}

void OBSceneNumberMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(mFontSpec);
    stream.WriteBool(mShowNumbersOnLeft);
    stream.WriteBool(mShowNumbersOnRight);
    stream.WriteLong(mLeftLocation);
    stream.WriteLong(mRightLocation);
}

void OBSceneNumberMgr::SetFontSpec(const OBFontSpec& spec)
{
    mFontSpec = spec;
    // Only the name is replaced; size, style and colors of the given spec stay.
    if (!OBFontTable::Instance().Contains(mFontSpec.GetName()))
        mFontSpec.SetName(OBFontMappingMgr::kFallbackFont);
}

std::int32_t OBSceneNumberMgr::SceneHeadingAt(const OBTextPosition& position)
{
    if (mText == nullptr)
        return -1;
    // An empty heading may open the text, so the paragraph at 0 is asked too.
    for (std::int32_t offset = Offset(position); offset >= 0;) {
        const std::int32_t start = ParagraphAt(offset).mStart;
        if (mText->ElementTypeAt(OBRangeSpec(start)) == OBElement::kSceneHeading)
            return start;
        // One before the start lies in the preceding paragraph; at start 0 it gives -1 and ends
        // the loop. From 95 in a paragraph 80-100, the walk asks 80, then 79, whose paragraph may
        // start at 40.
        offset = start - 1;
    }
    return -1;
}

std::string OBSceneNumberMgr::GetRunMark(const OBSPParagraphRun& run, OBParagraphMarkKind kind)
{
    switch (kind) {
    case OBParagraphMarkKind::Number: return run.GetNumber();
    case OBParagraphMarkKind::Label: return run.GetLabel();
    case OBParagraphMarkKind::Bookmark: return run.GetBookmark();
    case OBParagraphMarkKind::SceneSummary: return run.GetSceneSummary();
    }
    return {};
}

std::string OBSceneNumberMgr::GetParagraphMark(OBParagraphMarkKind kind, const OBTextPosition& position)
{
    const OBSPParagraphRun* run = mText ? RunHolding(Offset(position)) : nullptr;
    return run ? GetRunMark(*run, kind) : std::string();
}

std::string OBSceneNumberMgr::GetSceneNumberTextAt(const OBTextPosition& position)
{
    const std::int32_t heading = SceneHeadingAt(position);
    return heading < 0 ? std::string() : GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(heading));
}

void OBSceneNumberMgr::SetParagraphMark(OBParagraphMarkKind kind, const std::string& text,
                                        const OBTextPosition& position)
{
    if (mText == nullptr)
        return;
    const std::int32_t offset = Offset(position);
    OBSPParagraphRun* run = RunHolding(offset);
    if (run == nullptr) {
        // An empty text on an existing run does go on and clears the mark; the run stays, as it
        // may hold other marks.
        if (text.empty())
            return;
        run = dynamic_cast<OBSPParagraphRun*>(mParagraphDataMgr->InsertRunAt(offset));
        if (run == nullptr)
            return;
    }
    // The range is set anew each time, so the run covers the whole paragraph, mark included,
    // wherever in it the position was.
    run->SetRange(ParagraphAt(offset));
    SetRunMark(*run, kind, text);
}

void OBSceneNumberMgr::SetSceneNumberAt(const std::string& text, const OBTextPosition& position)
{
    const std::int32_t heading = SceneHeadingAt(position);
    if (heading >= 0)
        SetParagraphMark(OBParagraphMarkKind::Number, text, OBTextPosition(heading));
}

void OBSceneNumberMgr::ChangeSceneNumberAt(const std::string& text, const OBTextPosition& position)
{
    if (mText == nullptr)
        return;
    constexpr std::uint32_t kContentChanged = 1;
    SetSceneNumberAt(text, position);
    mText->NotifyChanged(kContentChanged, false);
    // The margins are drawn beside the lines, which the text itself sees no reason to draw again.
    mText->InvalidateAll();
    PostChanged();
}

void OBSceneNumberMgr::SetNumberOfRun(OBSPParagraphRun* run, OBGenericRange<std::int32_t> paragraph,
                                      const std::string& number)
{
    // Unlike SetParagraphMark, this makes a run even for an empty number.
    if (run == nullptr && mParagraphDataMgr != nullptr)
        run = dynamic_cast<OBSPParagraphRun*>(mParagraphDataMgr->InsertRunAt(paragraph.mStart));
    if (run == nullptr)
        return;
    run->SetRange(paragraph);
    run->SetNumber(number);
}

bool OBSceneNumberMgr::HasAnyMark(OBParagraphMarkKind kind)
{
    // Counting up ends at the first null from RunAtIndex; the other loops over all runs end the
    // same way.
    for (std::int32_t index = 0; const OBSPParagraphRun* run = RunAtIndex(index); ++index)
        if (!GetRunMark(*run, kind).empty())
            return true;
    return false;
}

OBParDataInfo OBSceneNumberMgr::FindMarkedParagraph(OBParagraphMarkKind kind, const OBTextPosition& position,
                                                    OBSearchDirection direction, const OBElement* element)
{
    if (mText == nullptr)
        return {};
    const bool forward = direction == OBSearchDirection::Forward;
    const std::int32_t step = forward ? 1 : -1;
    // The index may step off either end, to -1 when going backward, and the search relies on
    // getting a null run there.
    for (std::int32_t index = mParagraphDataMgr->FindRunIndex(Offset(position), forward);
         const OBSPParagraphRun* run = RunAtIndex(index); index += step) {
        const std::string mark = GetRunMark(*run, kind);
        const std::int32_t start = run->GetRange().mStart;
        if (!mark.empty() && IsOfElement(start, element))
            return {start, mark};
    }
    return {};
}

std::int32_t OBSceneNumberMgr::FindParagraphByMark(OBParagraphMarkKind kind, const std::string& text)
{
    const std::string_view wanted = OBSceneNumberText::WithoutDecimals(text);
    for (std::int32_t index = 0; const OBSPParagraphRun* run = RunAtIndex(index); ++index) {
        const std::int32_t start = run->GetRange().mStart;
        // A run whose range is unset starts at -1, which would read as "none found", so it is
        // passed over. Of several matches the first in run order wins.
        if (start != -1 && OBSceneNumberText::WithoutDecimals(GetRunMark(*run, kind)) == wanted)
            return start;
    }
    return -1;
}

std::string OBSceneNumberMgr::NextSceneNumber(const OBTextPosition& position, const OBElement& element)
{
    const std::int32_t offset = mText ? Offset(position) : 0;
    // Nothing can precede offset 0, and NumberBefore would search from -1. A manager without a
    // text ends here too.
    if (offset == 0)
        return {};
    return OBSceneNumberText::Next(NumberBefore(offset, element));
}

std::string OBSceneNumberMgr::InsertedSceneNumber(std::int32_t lastNumbered, const OBTextPosition& position,
                                                  const OBElement& element)
{
    const std::int32_t offset = mText ? Offset(position) : 0;
    if (offset == 0)
        return {};
    // At or behind the last numbered scene there is no later number to stay below, so plain
    // counting on will do.
    if (offset >= lastNumbered)
        return NextSceneNumber(position, element);
    const std::string next =
        FindMarkedParagraph(OBParagraphMarkKind::Number, position, OBSearchDirection::Forward, &element).mText;
    // When no number fits between the two neighbors, the number after the preceding one is taken.
    if (std::optional<std::string> between = OBSceneNumberText::Between(NumberBefore(offset, element), next))
        return *between;
    return NextSceneNumber(position, element);
}

void OBSceneNumberMgr::NumberScenes(const OBElement& element, bool keepExisting, const std::string& startText,
                                    const OBTextPosition& start)
{
    if (mText == nullptr)
        return;
    std::int32_t offset = Offset(start);
    // A start equal to the selection's start moves back to the heading of its scene, or to the
    // text's start when no heading precedes it.
    if (offset == mText->GetRange(OBSelectionRangeSpec()).mStart)
        offset = std::max(SceneHeadingAt(start), 0);
    // Looked up once, before any number is given. It stays usable throughout the loop because
    // numbers are kept in runs and don't shift the text's offsets.
    const std::int32_t lastNumbered =
        FindMarkedParagraph(OBParagraphMarkKind::Number, OBTextPosition(mText->TextLength()),
                            OBSearchDirection::Backward, &element)
            .mPosition;
    const std::int32_t type = OBElement::GetTypeCode(&element);
    const OBStyleSheetID styleSheet = element.GetParagraphSpec().GetStyleSheetID();
    // The flag stays set until a paragraph really gets its number, so skipped paragraphs don't use
    // up the start text. Each continue still moves on to the next paragraph with the style sheet;
    // -1 ends the search.
    for (bool first = true; offset != -1;
         offset = mText->FindNextParagraphWithStyleSheet(styleSheet, true, OBStyleSheetID(), nullptr,
                                                         OBTextPosition(offset))) {
        // The search goes by style sheet, which doesn't prove the element, and the first offset
        // wasn't searched for at all, so the type is checked for each.
        if (mText->ElementTypeAt(OBRangeSpec(offset)) != type)
            continue;
        const OBGenericRange<std::int32_t> paragraph = ParagraphAt(offset);
        OBSPParagraphRun* run = RunHolding(paragraph.mStart);
        std::string number;
        if (keepExisting) {
            if (run != nullptr && !run->GetNumber().empty())
                continue;
            // With numbers 1 at 0 and 2 at 300, lastNumbered is 300: an unnumbered scene at 150
            // gets a number between 1 and 2, one at 500 gets the number after 2.
            number = InsertedSceneNumber(lastNumbered, OBTextPosition(offset), element);
            // Here the start text is only a stand-by for when no number could be worked out, as
            // for a heading at offset 0.
            if (first && number.empty())
                number = startText;
        } else {
            // Each number follows the one just written in front of it; old numbers further on are
            // not looked at and get replaced in their turn.
            number = first ? startText : NextSceneNumber(OBTextPosition(offset), element);
        }
        SetNumberOfRun(run, paragraph, number);
        first = false;
    }
    // Posted once for the whole pass, not for each number.
    PostChanged();
}

void OBSceneNumberMgr::ClearMarks(OBParagraphMarkKind kind, const OBElement* element)
{
    // Only the texts are emptied and no run is removed, so the indices hold during the loop.
    // Nothing is announced here; ClearSceneNumbers does that for numbers.
    for (std::int32_t index = 0; OBSPParagraphRun* run = RunAtIndex(index); ++index)
        if (IsOfElement(run->GetRange().mStart, element))
            SetRunMark(*run, kind, "");
}

void OBSceneNumberMgr::ClearSceneNumbers(const OBElement* element)
{
    ClearMarks(OBParagraphMarkKind::Number, element);
    PostChanged();
}

OBSPParagraphRun* OBSceneNumberMgr::RunAtIndex(std::int32_t index) const
{
    // A run of another type gives null as well, which the loops take for the end.
    return mParagraphDataMgr ? dynamic_cast<OBSPParagraphRun*>(mParagraphDataMgr->RunAt(index)) : nullptr;
}

OBSPParagraphRun* OBSceneNumberMgr::RunHolding(std::int32_t offset) const
{
    // Unlike RunAtIndex, this doesn't test the manager, so callers check for a text first; Offset
    // and ParagraphAt need the same.
    return dynamic_cast<OBSPParagraphRun*>(mParagraphDataMgr->FindRunAt(offset));
}

bool OBSceneNumberMgr::IsOfElement(std::int32_t offset, const OBElement* element) const
{
    return element == nullptr || mText->ElementAt(OBRangeSpec(offset)) == *element;
}

std::int32_t OBSceneNumberMgr::Offset(const OBTextPosition& position) const
{
    return mText->GetOffset(position);
}

OBGenericRange<std::int32_t> OBSceneNumberMgr::ParagraphAt(std::int32_t offset) const
{
    return mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
}

std::string OBSceneNumberMgr::NumberBefore(std::int32_t offset, const OBElement& element)
{
    // Starting one before the offset keeps a paragraph's own old number out of the search when
    // scenes are renumbered. The offset must be at least 1.
    return FindMarkedParagraph(OBParagraphMarkKind::Number, OBTextPosition(offset - 1), OBSearchDirection::Backward,
                               &element)
        .mText;
}

void OBSceneNumberMgr::PostChanged() const
{
    // The sender is the text's OBTextInterface pointer, whose address may differ from that of the
    // OBSPText.
    const OBTextInterface* sender = mText;
    OBNotificationCenter::Instance().Post(kSceneNumbersChanged, sender);
}
