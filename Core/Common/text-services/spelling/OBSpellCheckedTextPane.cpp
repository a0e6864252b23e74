/*
 * Builds the spelling items of a text pane's context menu and passes the spelling commands on to
 * the text's checker. BuildContextMenu finds the problem at the caret, keeps its range as the
 * context range and adds the items that suit its kind. The range must be kept before the items are
 * made, since the suggestions are looked up for the text it covers. Learn, IgnoreAll and
 * IgnoreWord take their range from the caller and do not read the stored one.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"

#include <algorithm>

namespace {

constexpr int kSeparatorCommand = 0;

OBContextMenuItem Separator()
{
    return {"-", kSeparatorCommand, true, false};
}

OBContextMenuItem Item(std::int32_t string, int command, bool enabled = true)
{
    return {OBStringResource(string).GetString(), command, enabled, false};
}

OBGenericRange<int> ParagraphAt(OBTextInterface& text, int offset)
{
    return text.GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
}

// Both ends count, so a caret just before or just after a word still finds its problem.
bool Holds(const OBSpellResult& result, int offset)
{
    return result.mRange.mStart <= offset && offset <= result.mRange.mEnd;
}

} // namespace

OBSpellCheckedTextPane::~OBSpellCheckedTextPane() = default;

std::unique_ptr<OBIgnoreUncapPolicy> OBSpellCheckedTextPane::NewIgnoreUncapPolicy()
{
    return std::make_unique<OBIgnoreUncapPolicy>();
}

std::string OBSpellCheckedTextPane::SuggestionText(const std::string& suggestion, int)
{
    return suggestion;
}

void OBSpellCheckedTextPane::SetTarget(std::shared_ptr<OBAutoSpellChecker> checker)
{
    // The pane shares ownership of the checker; passing null switches the spelling items and
    // commands off.
    mChecker = std::move(checker);
}

void OBSpellCheckedTextPane::RecheckRange(const OBGenericRange<int>& range)
{
    // Only queues the range; the marks change when the checker next works through its queue.
    if (mChecker)
        mChecker->Queue(range, OBTextProcessor::Urgency::Pending);
}

void OBSpellCheckedTextPane::Learn(const OBGenericRange<int>& range)
{
    if (mChecker)
        mChecker->LearnAt(range);
}

void OBSpellCheckedTextPane::IgnoreAll(const OBGenericRange<int>& range)
{
    if (mChecker)
        mChecker->IgnoreAllAt(range);
}

void OBSpellCheckedTextPane::IgnoreWord(const OBGenericRange<int>& range)
{
    if (mChecker)
        mChecker->IgnoreOccurrence(range);
}

std::vector<OBContextMenuItem> OBSpellCheckedTextPane::BuildContextMenu(OBTextInterface& text)
{
    std::vector<OBContextMenuItem> items;
    if (!mChecker)
        return items;
    items.push_back(Separator());
    // Without a speller no word is wrong, so the menu says why it offers nothing.
    if (!IsSpellingAvailable()) {
        // Drops the range of an earlier click, so that GetWordRange does not go on giving a word
        // this menu says nothing about.
        mContextRange = OBSpellResult::None().mRange;
        items.push_back(Item(kUnavailableString, kCmdNoSpellingProblem, false));
        return items;
    }
    mChecker->ResetCheck(0);
    const OBSpellResult problem = ProblemAtCaret(text, text.GetOffset(gSelectionStartPosition));
    mContextRange = problem.mRange;
    AppendItemsFor(problem.mKind, text, items);
    return items;
}

bool OBSpellCheckedTextPane::IsSpellingAvailable()
{
    // A null engine means that none is installed, which the menu treats the same as an engine
    // without a speller.
    const OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    return engine != nullptr && engine->IsSpellingAvailable();
}

OBSpellResult OBSpellCheckedTextPane::ProblemAtCaret(OBTextInterface& text, int offset)
{
    // An offset of 250 starts the search at the paragraph holding 150; an offset of 40 starts it
    // at the beginning of the text. The search ends with the caret's own paragraph.
    OBGenericRange<int> search(ParagraphAt(text, std::max(offset - kLookBehind, 0)).mStart,
                               ParagraphAt(text, offset).mEnd);
    OBSpellResult problem = mChecker->ProblemAt(search);
    // A problem always moves the search on, but an empty one must not hold it in place.
    while (problem.mKind != kNoProblem && !Holds(problem, offset) && problem.mRange.mEnd > search.mStart) {
        // Each miss restarts the search at the end of the problem found. With the caret at 42 and
        // problems at 10 to 15 and 40 to 45, the first is passed over, the search resumes at 15
        // and the second is returned.
        search.mStart = problem.mRange.mEnd;
        problem = mChecker->ProblemAt(search);
    }
    // The loop can also stop at an empty problem away from the caret, which must not be reported
    // as the caret's.
    return Holds(problem, offset) ? problem : OBSpellResult::None();
}

void OBSpellCheckedTextPane::AppendItemsFor(int kind, OBTextInterface& text, std::vector<OBContextMenuItem>& items)
{
    switch (kind) {
    case kMisspelledWord:
        // Only a misspelt word can be learned, ignored everywhere or replaced by a suggestion; the
        // other two kinds concern where a word stands, so they offer a single correction.
        items.push_back(Item(kIgnoreWordString, kCmdIgnoreWord));
        items.push_back(Item(kLearnString, kCmdLearnWord));
        items.push_back(Item(kIgnoreAllString, kCmdIgnoreAllWords));
        items.push_back(Separator());
        AppendSuggestions(text, items);
        break;
    case kRepeatedWord:
        items.push_back(Item(kIgnoreWordString, kCmdIgnoreWord));
        items.push_back(Item(kDeleteRepeatedString, kCmdDeleteRepeatedWord));
        break;
    case kCapitalization:
        items.push_back(Item(kIgnoreWordString, kCmdIgnoreWord));
        items.push_back(Item(kCapitalizeWordString, kCmdCapitalizeWord));
        break;
    // Takes kNoProblem and any unknown kind, so the menu never ends at the bare separator.
    default: items.push_back(Item(kNoProblemString, kCmdNoSpellingProblem, false));
    }
}

void OBSpellCheckedTextPane::AppendSuggestions(OBTextInterface& text, std::vector<OBContextMenuItem>& items)
{
    const std::string word = text.GetText(OBRangeSpec(mContextRange), false, true);
    const std::vector<std::string> suggestions = OBSpellCheckEngine::Instance().GetSuggestions(word);
    // Caps the list at kMostSuggestions: twelve suggestions give nine items, and none leaves the
    // menu ending at the separator.
    const std::size_t count = std::min(suggestions.size(), kMostSuggestions);
    for (std::size_t index = 0; index < count; ++index) {
        const int number = static_cast<int>(index);
        // The command carries the suggestion's place in the engine's list, from
        // kCmdFirstSuggestion for the first to eight more for the ninth. SuggestionText changes
        // only the label, so an override that decorates it does not affect the number.
        items.emplace_back(SuggestionText(suggestions[index], number),
                           kCmdFirstSuggestion + number, true, false);
    }
}
