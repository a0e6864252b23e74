/*
 * Merges two scripts into one coloured text by walking their common pieces and appending what lies
 * between them. Compare() cuts both into paragraphs and CompareSequences() steps through the
 * matches; AppendGap() either appends a stretch or hands it to CompareWords(), which runs the same
 * walk on words. Text goes in at the end of mResult, so the order of the AppendRun() calls is the
 * order of the result. The elements must be merged before the first run, since CarryParagraph()
 * looks them up by name, and FinishResult() must come last. A false return means cancelled and is
 * passed straight up.
 */
#include "Common/script-document/compare/OBCompareDocument.h"

#include "Common/script-document/compare/OBCommonSubsequence.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

constexpr std::int32_t kProgressTitle = 425;
constexpr std::int32_t kMatchingParagraphs = 427;
constexpr std::int32_t kMarkingChanges = 429;
constexpr std::int32_t kComparing = 430;

std::string ProgressText(std::int32_t index)
{
    return OBGetResString({"Additional Strings", index});
}

OBGenericRange<int> WholeText(const OBScript& script)
{
    return {0, script.GetText()->TextLength()};
}

// Dual dialogue taken apart into its columns' paragraphs in both scripts, as for output, while it lives.
class StDualDialogueApart {
public:
    // Both texts are held by reference and must outlive this object. Piece offsets are taken while
    // the columns are apart and mean nothing for the text in its other form, so building,
    // comparing and copying all have to happen within its lifetime.
    StDualDialogueApart(OBSPText& oldText, OBSPText& newText) : mOldText(oldText), mNewText(newText)
    {
        mOldText.BeginDualDialogueOutput();
        mNewText.BeginDualDialogueOutput();
    }
    ~StDualDialogueApart()
    {
        mNewText.EndDualDialogueOutput();
        mOldText.EndDualDialogueOutput();
    }
    StDualDialogueApart(const StDualDialogueApart&) = delete;
    StDualDialogueApart& operator=(const StDualDialogueApart&) = delete;

private:
    OBSPText& mOldText;
    OBSPText& mNewText;
};

// The result laid out as one endless page while runs are added, in pages again afterwards: paginating after every
// run cost many times the comparison itself.
class StEndlessPage {
public:
    // Notes the layout before switching it off, because the destructor must know what to restore.
    // Guards may nest: the one in CompareWords() finds page layout already off when Compare()
    // holds its own, and then does nothing at either end, so pagination does not return in the
    // middle of a comparison.
    explicit StEndlessPage(OBMultiPageText& text)
        : mText(text), mPaged(text.IsPageLayoutOn()), mPageView(text.IsPageView())
    {
        if (mPaged)
            mText.TurnPageLayoutOff();
    }
    ~StEndlessPage()
    {
        if (!mPaged)
            return;
        if (mPageView)
            mText.ShowPageView();
        else
            mText.ShowPageBreaks();
    }
    StEndlessPage(const StEndlessPage&) = delete;
    StEndlessPage& operator=(const StEndlessPage&) = delete;

private:
    OBMultiPageText& mText;
    bool mPaged;
    bool mPageView;
};

// Unchanged text gets an explicit black on white too, so colours copied from the source cannot be
// mistaken for a change. The strikeout is put in when the description is created, for removed text
// alone.
OBFontDesc Colouring(OBSequenceElement::Kind kind)
{
    using Kind = OBSequenceElement::Kind;
    OBFontDesc desc = kind == Kind::Removed ? OBFontDescAddStyle(OBFontStyle::Strikeout) : OBFontDesc();
    desc.SetBackgroundColor(OBColor::White());
    switch (kind) {
    case Kind::Removed:
        desc.SetTextColor({0xFFFF, 0, 0});
        break;
    case Kind::Added:
        desc.SetTextColor({0, 0, 0xFFFF});
        break;
    case Kind::Unchanged:
        desc.SetTextColor(OBColor::Black());
        break;
    }
    return desc;
}

// Holds views, not copies: the sequence must stay alive and unmodified while the result is in use.
template <class Element>
std::vector<std::string_view> TextsOf(const std::deque<Element>& sequence)
{
    std::vector<std::string_view> texts;
    texts.reserve(sequence.size());
    for (const Element& element : sequence)
        texts.emplace_back(element.GetText());
    return texts;
}

} // namespace

OBCompareDocument::OBCompareDocument(OBScript& oldScript, OBScript& newScript, OBSPText& result)
    : mOldScript(oldScript), mNewScript(newScript), mResult(result),
      mProgress(ProgressText(kProgressTitle), ProgressText(kComparing))
{
    mResult.MarkAsComparisonText();
}

bool OBCompareDocument::Compare()
{
    // Locals are released in reverse order, also on the early return: dual dialogue is put back
    // first, then the page layout, and the update guard goes last, so it spans both.
    const OBTextUpdateGuard update(mResult, 1);
    const StEndlessPage endless(mResult);
    MergeElements(mOldScript.GetElements(), mNewScript.GetElements());
    const StDualDialogueApart apart(*mOldScript.GetText(), *mNewScript.GetText());
    Sequence<OBParagraphElement> oldParagraphs;
    Sequence<OBParagraphElement> newParagraphs;
    if (!Build(oldParagraphs, mOldScript, Kind::Removed, WholeText(mOldScript)) ||
        !Build(newParagraphs, mNewScript, Kind::Added, WholeText(mNewScript)) ||
        !CompareSequences(Level::Paragraphs, oldParagraphs, newParagraphs))
        return false;
    FinishResult();
    return true;
}

// The tests run left to right and stop at the first false, so after a cancel no further words are
// cut or compared.
bool OBCompareDocument::CompareWords(const OBGenericRange<int>& oldRange, const OBGenericRange<int>& newRange)
{
    const StEndlessPage endless(mResult);
    Sequence<OBWordElement> oldWords;
    Sequence<OBWordElement> newWords;
    return !mProgress.WasCancelled() && Build(oldWords, mOldScript, Kind::Removed, oldRange) &&
           Build(newWords, mNewScript, Kind::Added, newRange) && CompareSequences(Level::Words, oldWords, newWords);
}

void OBCompareDocument::MergeElements(const OBElementList& oldElements, const OBElementList& newElements)
{
    std::vector<OBElement> merged = oldElements.GetElements();
    for (const OBElement& element : newElements.GetElements()) {
        // On equal names the old definition wins. Testing against the growing list also drops a
        // name repeated within the new one: old A, B with new B, C, C gives A, B, C.
        const auto sameName = [&](const OBElement& other) { return other.GetName() == element.GetName(); };
        if (std::none_of(merged.begin(), merged.end(), sameName)) {
            merged.push_back(element);
            // Its style sheets are numbered in the new script's text: in the result they get numbers of their own.
            merged.back().GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
        }
    }
    OBScript& result = mResult.Script();
    result.SetElements(std::move(merged));
    result.ApplyElementDefinitions();
}

template <class Element>
bool OBCompareDocument::Build(Sequence<Element>& sequence, OBScript& script, Kind kind,
                              const OBGenericRange<int>& range)
{
    // Each piece starts where the last one ended, so a piece must end past its offset or the loop
    // would not advance. For a range 0 to 10, a first piece 0 to 4 puts the next at 4, and a piece
    // ending at 10 stops the loop. An empty range gives an empty sequence.
    for (std::int32_t offset = range.mStart; offset < range.mEnd; offset = sequence.back().GetRange().mEnd) {
        if constexpr (std::is_same_v<Element, OBWordElement>)
            sequence.emplace_back(script, kind, offset, range.mEnd);
        else
            sequence.emplace_back(script, kind, offset);
    }
    // The flag belongs to the piece that reaches the end of the whole text, not just of the range;
    // AppendRun() adds a paragraph mark after it.
    if (!sequence.empty() && range.mEnd == script.GetText()->TextLength())
        sequence.back().SetAtDocumentEnd();
    return !mProgress.WasCancelled();
}

// The cursors stand just past the last match on each side, and unchanged marks the first match not
// yet copied. With old A B C and new A X C the common positions are 0 and 2: A moves both cursors
// to 1; at C both matches lie at 2, so A is copied, B and X go to AppendGap(), and unchanged moves
// to C, which is copied after the loop.
template <class Element>
bool OBCompareDocument::CompareSequences(Level level, const Sequence<Element>& oldSequence,
                                         const Sequence<Element>& newSequence)
{
    mProgress.SetText(level == Level::Paragraphs ? ProgressText(kMatchingParagraphs) : std::string());
    const std::vector<std::int32_t> common = OBLongestCommonSubsequence(TextsOf(oldSequence), TextsOf(newSequence));
    // With no paragraph in common the two whole texts are compared by words. At the word level an
    // empty result goes on instead: the loop does not run, and the last gap takes all old words as
    // removed and all new ones as added.
    if (common.empty() && level == Level::Paragraphs)
        return CompareWords(WholeText(mOldScript), WholeText(mNewScript));
    // Matches with nothing between them are copied as one run.
    auto unchanged = oldSequence.begin();
    auto oldCursor = oldSequence.begin();
    auto newCursor = newSequence.begin();
    for (const std::int32_t position : common) {
        const auto oldMatch = oldSequence.begin() + position;
        // The subsequence gives old positions only, so the partner is the first equal element from
        // newCursor on. Element equality must agree with equality of GetText(), on which the
        // subsequence was found; otherwise the search could reach the end, and stepping past it is
        // undefined.
        const auto newMatch = std::find(newCursor, newSequence.end(), *oldMatch);
        if (oldMatch != oldCursor || newMatch != newCursor) {
            AppendRun<Element>(unchanged, oldCursor, Kind::Unchanged);
            if (!AppendGap<Element>(level, oldCursor, oldMatch, newCursor, newMatch))
                return false;
            unchanged = oldMatch;
        }
        oldCursor = std::next(oldMatch);
        newCursor = std::next(newMatch);
    }
    AppendRun<Element>(unchanged, oldCursor, Kind::Unchanged);
    return AppendGap<Element>(level, oldCursor, oldSequence.end(), newCursor, newSequence.end());
}

template <class Element>
bool OBCompareDocument::AppendGap(Level level, Cursor<Element> oldFirst, Cursor<Element> oldLast,
                                  Cursor<Element> newFirst, Cursor<Element> newLast)
{
    const bool removed = oldFirst != oldLast;
    const bool added = newFirst != newLast;
    // This goes one level deep at most, since the word level does not come here. A stretch present
    // on one side only has nothing to be matched with and is appended whole.
    if (level == Level::Paragraphs && removed && added)
        return CompareWords({oldFirst->GetRange().mStart, std::prev(oldLast)->GetRange().mEnd},
                            {newFirst->GetRange().mStart, std::prev(newLast)->GetRange().mEnd});
    if (level == Level::Words && (removed || added))
        mProgress.SetText(ProgressText(kMarkingChanges));
    AppendRun<Element>(oldFirst, oldLast, Kind::Removed);
    AppendRun<Element>(newFirst, newLast, Kind::Added);
    return true;
}

template <class Element>
void OBCompareDocument::AppendRun(Cursor<Element> first, Cursor<Element> last, Kind kind)
{
    // Turns the half-open pair into first and last element; an empty run has neither, and
    // dereferencing its cursors would be invalid.
    if (first != last)
        AppendRun(*first, *std::prev(last), kind);
}

void OBCompareDocument::AppendRun(const OBSequenceElement& first, const OBSequenceElement& last, Kind kind)
{
    // Unchanged text is the old script's.
    OBSPText& source = *first.GetScript().GetText();
    const std::unique_ptr<OBTxeText> copy =
        source.CopyToNewText(OBRangeSpec(first.GetRange().mStart, last.GetRange().mEnd));
    // Taken before the insertion: the old length is where the copy begins, and the new length
    // afterwards is where it ends.
    const std::int32_t start = mResult.TextLength();
    mResult.InsertDocument(*copy, OBRangeSpec(start));
    CarryParagraphs(first.GetScript(), first.GetRange().mStart, {start, mResult.TextLength()});
    mResult.SetFontDesc(Colouring(kind), OBRangeSpec(start, mResult.TextLength()), false);
    // The last paragraph of a text has no mark of its own, yet more may follow it here.
    if (last.IsAtDocumentEnd())
        mResult.InsertString("\r", OBRangeSpec(mResult.TextLength()));
}

void OBCompareDocument::CarryParagraphs(OBScript& source, std::int32_t sourceStart,
                                        const OBGenericRange<int>& inserted)
{
    // Offsets map by their distance from the start of the run. With sourceStart 120 and a run
    // inserted at 300, the paragraph starting at 310 takes its data from 120 + 310 - 300 = 130.
    // The step of 1 passes the paragraph mark, and the minimum below keeps a last paragraph
    // without one inside the run.
    for (std::int32_t offset = inserted.mStart; offset < inserted.mEnd;) {
        const OBGenericRange<int> paragraph = mResult.ParagraphWithoutReturn(offset);
        offset = paragraph.mEnd + 1;
        // A paragraph begun by an earlier run is that run's.
        if (paragraph.mStart < inserted.mStart)
            continue;
        CarryParagraph(source, sourceStart + paragraph.mStart - inserted.mStart,
                       {paragraph.mStart, std::min(offset, inserted.mEnd)});
    }
}

void OBCompareDocument::CarryParagraph(OBScript& source, std::int32_t sourceOffset,
                                       const OBGenericRange<int>& paragraph)
{
    OBElementList& elements = mResult.Script().GetElements();
    // Style sheet numbers differ between texts, so the element is found again by name in the
    // result. Without an element or a match the copied style stays, and without a run at the
    // source offset the paragraph data stays as it is.
    const OBElement* element = source.GetElementOfParagraph(OBTextPosition(sourceOffset));
    if (const OBElement* same = element != nullptr ? elements.FindByName(element->GetName()) : nullptr)
        mResult.SetStyleSheetID(same->GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(paragraph));
    if (const OBAbstractParagraphRun* run = source.GetText()->ParagraphDataMgr().FindRunAt(sourceOffset))
        mResult.ParagraphDataMgr().SetRunAt(*run, paragraph.mStart);
}

void OBCompareDocument::FinishResult()
{
    // The last run ends at a document end, so AppendRun() has put a mark after it; with a length
    // of 120 the character from 119 to 120 goes. Length 0 means no run was appended at all.
    const std::int32_t length = mResult.TextLength();
    if (length > 0)
        mResult.DeleteRange(OBRangeSpec(length - 1, length));
    else
        // Two empty scripts: the one paragraph is still the old script's.
        CarryParagraph(mOldScript, 0, {0, 0});
    mResult.SetFontDesc(OBFontDescCustomStyle(0), OBRangeSpec(0, mResult.TextLength()), false);
    mResult.SetSelection(OBRangeSpec(0), 0);
    mResult.Script().SetMoreContinued(mOldScript.GetMoreContinued());
}
