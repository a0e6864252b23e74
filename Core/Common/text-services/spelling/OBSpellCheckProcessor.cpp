/*
 * Keeps the spelling marks of a text in step with its words, working through ranges queued in the
 * base class. ProcessPending first looks for a change of the check-as-you-type option and then
 * lets the base class do the queued work. ProcessRange widens a range to whole paragraphs, and
 * either has CheckSpan mark the problems or clears the marks when the option is off. SetMark is
 * where the text is changed, and it skips ranges that already look right. The stamp holds the
 * option's value that the passes go by.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckProcessor.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpecAccessor.h"
#include "Core/Common/text-services/spelling/OBSpellCheck.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <utility>

namespace {

// Without an engine nothing is checked, so that a text can be shown before spelling is installed, or without it.
bool ChecksAsYouType()
{
    // The pointer is tested first because the second call gives a reference and so cannot report a
    // missing engine.
    return OBSpellCheckEngineImp::Instance() != nullptr && OBSpellCheckEngine::Instance().GetCheckAsYouType();
}

} // namespace

OBSpellCheckProcessor::OBSpellCheckProcessor(OBTextInterface* text, boost::shared_ptr<OBSpellCheck> spellCheck,
                                             Registration registration)
    : OBTextProcessor(text, registration),
      mSpellCheck(std::move(spellCheck)),
      mCheckAsYouTypeStamp(ChecksAsYouType())
{
    // Without a timer service the owner drives the processor itself.
    if (OBPeriodicActionFactory* factory = OBPeriodicActionFactory::Instance())
        SetInvoker(factory->CreateIdleTimerHz(*this, kIdleFrequency));
}

void OBSpellCheckProcessor::ProcessPending(int budget)
{
    // A disabled processor leaves the stamp alone, so an option changed meanwhile is still noticed
    // at the first enabled pass.
    if (IsEnabled()) {
        const bool checkAsYouType = ChecksAsYouType();
        if (checkAsYouType != mCheckAsYouTypeStamp) {
            mCheckAsYouTypeStamp = checkAsYouType;
            // Needed in both directions: switching on has to find the problems, switching off has
            // to clear the marks already set.
            Queue(DocumentRange(), Urgency::Pending);
        }
    }
    OBTextProcessor::ProcessPending(budget);
}

bool OBSpellCheckProcessor::HasPendingWork()
{
    if (!IsEnabled())
        return false;
    // Only queued ranges in view count, so work left off screen does not report itself here.
    const OBRangeRegion visible = OBRangeRegion::Clipped(QueuedWork(), VisibleRange());
    if (visible.empty())
        return false;
    // With the caret's word at 10 to 15, a queue showing just that range is no work; a second
    // visible range, or a single one with other bounds, is.
    return visible.size() > 1 || visible[0] != WordAtSelection();
}

OBGenericRange<int> OBSpellCheckProcessor::WordAtSelection() const
{
    return Text()->GetRange(OBWordRangeSpec(OBSelectionRangeSpec(), OBWordRangeSpec::kAnyCaret));
}

void OBSpellCheckProcessor::ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& requeue)
{
    auto* accessor = dynamic_cast<OBRangeSpecAccessor*>(Text());
    if (accessor == nullptr)
        return;
    using Paragraph = OBParagraphRangeSpec;
    // Whole paragraphs are checked because repeated words and sentence starts depend on the words
    // before, which a range starting in mid-sentence would lack.
    const int start = accessor->GetRange(Paragraph(Paragraph::kWithMark, OBRangeSpec(range.mStart))).mStart;
    const int end = accessor->GetRange(Paragraph(Paragraph::kWithMark, OBRangeSpec(range.mEnd))).mEnd;
    // The marks of one pass make one change of the text, redrawn later.
    const OBTextUpdateGuard update(*Text(), 0);
    if (mCheckAsYouTypeStamp)
        CheckSpan(start, end, requeue, kTypingContext);
    else
        SetMark(false, {start, end});
}

void OBSpellCheckProcessor::CheckSpan(int start, int end, std::vector<OBGenericRange<int>>& requeue, int context)
{
    // Otherwise the first word here would be judged against the last words of whichever span was
    // checked before.
    OBSpellCheck::ResetContext(context);
    // The text before clean already has its right marks, and position is where the next search
    // starts. For a span of 0 to 30 with problems at 5 to 9 and 20 to 24, and the caret elsewhere,
    // the steps are: clear 0 to 5, mark 5 to 9, clear 9 to 20, mark 20 to 24, clear 24 to 30.
    int clean = start;
    int position = start;
    while (position < end) {
        const OBSpellResult problem = mSpellCheck->FindNextProblem(OBRangeSpec(position, end), context);
        if (problem.mKind == kNoProblem)
            break;
        const OBGenericRange<int>& word = problem.mRange;
        const OBGenericRange<int> selection = SelectionRange();
        const bool caret = selection.mEnd <= selection.mStart;
        // Both ends count, so a caret at 9 still holds back a word at 5 to 9. A selection of one
        // or more characters is no caret, and a problem under it is marked.
        if (caret && word.mStart <= selection.mStart && selection.mStart <= word.mEnd) {
            // The word being typed: judged once the caret leaves it.
            const OBGenericRange<int> typed = WordAtSelection();
            if (!typed.IsEmpty()) {
                SetMark(false, typed);
                requeue.push_back(typed);
            }
            // Only the search moves on; clean stays behind, so the skipped word is cleared along
            // with the next stretch.
            position = word.mEnd;
            continue;
        }
        SetMark(false, {clean, word.mStart});
        SetMark(true, word);
        clean = position = word.mEnd;
    }
    SetMark(false, {clean, end});
}

void OBSpellCheckProcessor::SetMark(bool mark, const OBGenericRange<int>& range)
{
    // Comes up whenever a problem starts right where the last cleared or marked stretch ended.
    if (range.IsEmpty())
        return;
    const std::int32_t wanted = mark ? OBFontSpec::kMisspeltAdornment : 0;
    const OBRangeSpec spec(range);
    const OBFontDesc current = Text()->GetFontDesc(spec);
    // Leaving a right mark untouched keeps a repeated check from changing the text or reporting a
    // changed span.
    if (current.IsAdornmentStyleValid() && current.GetAdornmentStyle() == wanted)
        return;
    Text()->SetSpellingMark(spec, mark);
    AddChangedSpan(range);
}
