/*
 * Walks the front script paragraph by paragraph and stops at the first one that breaks an enabled
 * rule. FindNextProblem selects each paragraph in turn, and CheckParagraph records its range, a
 * copy of its text, its element type and the broken rule in members. GetFixText, Fix and Ignore
 * then work from that record, after asking Changed and giving up if another display has come to
 * the front. Fix clears the record, so a new search must come before the next correction.
 */
#include "Common/proofreading/OBProofreader.h"

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/elements/OBElement.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/graphics/OBWaitCursor.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>

namespace {

using Rule = OBProofreader::Rule;

struct RuleTexts {
    const char* name;
    std::int32_t problem;
    std::int32_t correction;
};

// By rule, in the order of the enumeration. A rule without a correction offers the no-correction text.
constexpr std::int32_t kNoCorrectionText = 507;
// TextsOf indexes this table by the rule's value, so a new rule needs its entry at the matching
// place. The name is also the key under which exceptions are stored and looked up.
constexpr RuleTexts kRules[] = {
    {"noEmptyElement", 501, 502}, {"noInitialSpace", 499, 500}, {"charPrecedeDlg", 506, kNoCorrectionText},
    {"charHaveDlg", 503, 504},    {"noConsecDlg", 505, kNoCorrectionText},
};
constexpr std::int32_t kRoundDoneText = 508;
constexpr std::int32_t kNoProblemText = 509;

const RuleTexts& TextsOf(Rule rule)
{
    return kRules[static_cast<std::size_t>(rule)];
}

std::string WithoutMark(std::string text)
{
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

} // namespace

OBProofreader::OBProofreader(Mode mode) : mMode(mode)
{
    // A batch run holds this BeginChanges until the destructor's EndChanges; the pair inside
    // FindNextProblem nests within it.
    if (mMode == Mode::Batch)
        BeginChanges();
}

OBProofreader::~OBProofreader()
{
    Reset();
    if (mMode == Mode::Batch)
        EndChanges();
}

std::string OBProofreader::RuleName(Rule rule)
{
    return TextsOf(rule).name;
}

std::string OBProofreader::FindNextProblem(Direction direction)
{
    const OBWaitCursor busy;
    // Called for its effect, not its answer: the front display has to be taken up before
    // BeginChanges, so that the search and EndChanges work on the same one.
    Changed();
    if (!HasDocument()) {
        mRoundDone = false;
        return OBOmbrelString(kNoProblemText);
    }
    BeginChanges();
    std::optional<OBGenericRange<int>> first;
    bool roundDone = false;
    for (;;) {
        Reset();
        const OBGenericRange<int> paragraph = SelectAdjacentParagraph(direction);
        // The round ends when the first paragraph visited comes up again. With three paragraphs
        // and the selection in the second, a forward search visits 3, 1, 2 and stops on meeting 3.
        // The empty optional equals no range, so the first turn cannot match.
        if (first == paragraph) {
            roundDone = true;
            mParagraphRange = paragraph;
            mMessage = OBOmbrelString(kRoundDoneText);
            break;
        }
        first = first.value_or(paragraph);
        CheckParagraph();
        if (IsStoppingProblem())
            break;
    }
    EndChanges();
    mRoundDone = roundDone;
    return mMessage;
}

void OBProofreader::CheckParagraph()
{
    mMessage.clear();
    mProblem.reset();
    if (GetTxeText() != nullptr) {
        mParagraphRange = SelectedParagraph();
        mParagraphCopy = CopyParagraph();
        mElementType = ElementTypeOf(mParagraphRange);
    }
    // The order decides which problem is reported when several apply: a paragraph of spaces alone
    // counts as empty before it counts as starting with a space. If the first rule is disabled or
    // excepted, the later ones still get their turn.
    for (const Rule rule :
         {Rule::NoEmptyElement, Rule::NoInitialSpace, Rule::CharPrecedeDlg, Rule::CharHaveDlg, Rule::NoConsecDlg}) {
        if (Breaks(rule)) {
            mProblem = rule;
            mMessage = OBOmbrelString(TextsOf(rule).problem);
            return;
        }
    }
    mMessage = OBOmbrelString(kNoProblemText);
}

bool OBProofreader::Breaks(Rule rule)
{
    return mEnabled[Index(rule)] && !IsExcepted(RuleName(rule), mParagraphRange) && BreaksRule(rule);
}

bool OBProofreader::BreaksRule(Rule rule)
{
    switch (rule) {
    case Rule::NoEmptyElement: return IsBlank();
    case Rule::NoInitialSpace: return HasInitialSpace();
    case Rule::CharPrecedeDlg: return mElementType == OBElement::kDialogue && LacksSpeakerBefore();
    case Rule::CharHaveDlg: return mElementType == OBElement::kCharacter && LacksDialogueAfter();
    case Rule::NoConsecDlg: return mElementType == OBElement::kCharacter && RepeatsSpeaker();
    }
    return false;
}

bool OBProofreader::IsBlank() const
{
    // The copy includes the paragraph mark, so the mark counts as blank too. CopyParagraph gives
    // null for an empty last paragraph, which is therefore not reported.
    return mParagraphCopy != nullptr && CopyText().find_first_not_of(" \t\r") == std::string::npos;
}

bool OBProofreader::HasInitialSpace() const
{
    return mParagraphCopy != nullptr && CopyText().starts_with(' ');
}

std::optional<OBGenericRange<int>> OBProofreader::Neighbour(const OBGenericRange<int>& paragraph,
                                                         Direction direction) const
{
    // The first paragraph has none before it and the last none after it: wrapping would let a cue answer itself.
    const bool atEdge = direction == Direction::Backward ? paragraph.mStart == 0 : paragraph.mEnd >= TextLength();
    if (atEdge)
        return std::nullopt;
    return AdjacentParagraph(paragraph, direction);
}

std::int32_t OBProofreader::TypeOf(const std::optional<OBGenericRange<int>>& paragraph) const
{
    return paragraph ? ElementTypeOf(*paragraph) : 0;
}

bool OBProofreader::LacksSpeakerBefore() const
{
    // A dialogue that opens the script has no neighbour, gets type 0 and so breaks the rule. A
    // parenthetical directly before is enough; what precedes it is not examined.
    const std::int32_t before = TypeOf(Neighbour(mParagraphRange, Direction::Backward));
    return before != OBElement::kCharacter && before != OBElement::kParenthetical;
}

bool OBProofreader::LacksDialogueAfter() const
{
    std::optional<OBGenericRange<int>> next = Neighbour(mParagraphRange, Direction::Forward);
    // TypeOf gives 0 for no paragraph, so a match here means next holds a range and may be
    // dereferenced; this needs kParenthetical to differ from 0. One parenthetical is skipped: cue,
    // parenthetical, dialogue passes, while a cue at the end of the script breaks the rule.
    if (TypeOf(next) == OBElement::kParenthetical)
        next = Neighbour(*next, Direction::Forward);
    return TypeOf(next) != OBElement::kDialogue;
}

// Steps back from this cue over one dialogue and at most one parenthetical to the cue before. Any
// other sequence, such as an action between the two speeches, answers false.
bool OBProofreader::RepeatsSpeaker() const
{
    if (mParagraphCopy == nullptr)
        return false;
    std::optional<OBGenericRange<int>> speaker = Neighbour(mParagraphRange, Direction::Backward);
    if (TypeOf(speaker) != OBElement::kDialogue)
        return false;
    speaker = Neighbour(*speaker, Direction::Backward);
    if (TypeOf(speaker) == OBElement::kParenthetical)
        speaker = Neighbour(*speaker, Direction::Backward);
    if (TypeOf(speaker) != OBElement::kCharacter)
        return false;
    // Marks are removed before the extensions, and case is ignored, so "ANNA" and "Anna" are the
    // same speaker.
    return OBStringUtil::CompareNoCase(OBStripCharacterExtension(ParagraphText(*speaker)),
                                       OBStripCharacterExtension(WithoutMark(CopyText()))) == 0;
}

std::string OBProofreader::ParagraphText(const OBGenericRange<int>& paragraph) const
{
    return WithoutMark(GetTxeText()->GetText(OBRangeSpec(paragraph), false, true));
}

std::string OBProofreader::CopyText() const
{
    // Callers must have checked that the copy exists.
    return mParagraphCopy->GetText(OBRangeSpec(0, mParagraphCopy->TextLength()), false, true);
}

std::string OBProofreader::GetFixText()
{
    if (Changed() || !mProblem)
        return {};
    return OBOmbrelString(TextsOf(*mProblem).correction);
}

void OBProofreader::Fix()
{
    // Changed answers false when no display is left, hence the separate HasDocument test, which
    // must come after it to see the refreshed display.
    if (Changed() || !HasDocument() || !mProblem)
        return;
    switch (*mProblem) {
    case Rule::NoEmptyElement:
    // For a cue without dialogue the correction removes the cue itself. DeleteParagraph works on
    // the selection, which the search left on the offending paragraph.
    case Rule::CharHaveDlg: DeleteParagraph(); break;
    case Rule::NoInitialSpace: RemoveInitialSpaces(); break;
    // No correction exists for these; the assistant offers none.
    case Rule::CharPrecedeDlg:
    case Rule::NoConsecDlg: break;
    }
    Reset();
}

void OBProofreader::RemoveInitialSpaces()
{
    if (mParagraphCopy == nullptr)
        return;
    const std::string text = CopyText();
    // When the text is nothing but spaces the search gives npos, which min cuts to the text's
    // size. Two spaces before "Hello" give 2; tabs are not counted. The copy is edited first, so
    // the script sees a single replacement and a single undo step.
    const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
    mParagraphCopy->DeleteRange(OBRangeSpec(0, static_cast<std::int32_t>(spaces)));
    ReplaceParagraph(*mParagraphCopy);
}

void OBProofreader::Ignore()
{
    if (Changed() || !mProblem)
        return;
    // Only this rule is excepted for the range; the other rules still apply to the paragraph.
    AddException(RuleName(*mProblem), mParagraphRange);
}

bool OBProofreader::HasFix() const
{
    return mProblem && TextsOf(*mProblem).correction != kNoCorrectionText;
}

bool OBProofreader::IsStoppingProblem() const
{
    return mProblem.has_value() && mEnabled[Index(*mProblem)];
}

void OBProofreader::Reset()
{
    mParagraphCopy.reset();
    mMessage.clear();
    mProblem.reset();
    // -1 stands for no paragraph checked, apart from the 0 that ElementTypeOf gives without a
    // script.
    mElementType = -1;
    mParagraphRange = OBGenericRange<int>::None();
}
