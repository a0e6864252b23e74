/*
 * Imports a plain-text script line by line, judging the element of each line from its shape and
 * its neighbours. DoStep drives three passes over the same stream: the survey measures line
 * lengths and blank lines, the statistics pass classifies the lines and gathers indentations and
 * lengths from those it is sure of, and the import pass classifies again with these figures and
 * appends the text. The later two keep a window of previous, current and next line, which is read,
 * classified and rotated in that order. Each pass rests on the results of the one before, so they
 * cannot change places.
 */
#include "Common/importers/OBTextImportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/streams/OBITextStream.h"
#include "Core/Common/strings/OBRomanCharClass.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// If no line is longer than this, the text is taken to have its paragraphs broken into lines,
// which the import joins again. One longer line is enough to treat lines as whole paragraphs.
constexpr std::int32_t kWidestFittingLine = 90;
constexpr std::int32_t kLongestShortDialogue = 60;
constexpr std::int32_t kNearDialogueAverage = 9;
constexpr std::int32_t kManyBlankLinesPercent = 39;
constexpr std::int32_t kMostTransitionWords = 6;
constexpr std::int32_t kMostCueWords = 2;
constexpr std::int32_t kMostExtendedCueWords = 4;
// The closing space keeps a longer word such as "CUTTER" from matching.
constexpr std::string_view kTransitionOpenings[] = {"FADE ", "CUT ", "JUMP ", "DISSOLVE ", "BACK "};
constexpr std::string_view kHeadingOpenings[] = {"INT", "EXT", "I/E"};
// The apostrophe and the hyphen are not among these, so "CAN'T" and "X-RAY" count as one word
// each.
constexpr unsigned char kSeparatorBytes[] = {0x09, 0x0D, 0x20, 0xA6, '"', '#', '&', '(', ')', '*', '+', ',', '.', '/',
                                             ':',  ';',  '=',  '@',  '[', ']', '^', '`', '{', '}', '|', '~'};

bool IsTransitionOpening(std::string_view text)
{
    return std::any_of(std::begin(kTransitionOpenings), std::end(kTransitionOpenings),
                       [text](std::string_view opening) { return text.starts_with(opening); });
}

bool IsHeadingOpening(std::string_view text)
{
    return std::any_of(std::begin(kHeadingOpenings), std::end(kHeadingOpenings),
                       [text](std::string_view opening) { return text.starts_with(opening); });
}

// A dash after a space or a byte outside ASCII: "INT. HOUSE - DAY".
bool HasSpacedDash(std::string_view text)
{
    // Each dash is judged by the byte before it, so the loop starts at 1 and a dash that opens the
    // line does not count. "X-RAY" fails, having a letter there.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto before = static_cast<unsigned char>(text[i - 1]);
        if (text[i] == '-' && (before < 33 || before > 127))
            return true;
    }
    return false;
}

bool IsTokenEnd(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 33 || byte > 127;
}

// The line's leading number and the blanks after it go; a line that is nothing but the number keeps it.
void DropLeadingToken(std::string& text)
{
    const auto tokenEnd = std::find_if(text.begin(), text.end(), IsTokenEnd);
    const auto restStart = std::find_if_not(tokenEnd, text.end(), IsTokenEnd);
    if (restStart != text.end())
        text.erase(text.begin(), restStart);
}

} // namespace

OBTextImportObject::OBTextImportObject(OBSPText& target, OBITextStream& input, std::string fileName)
    : OBImportObject(target, input, std::move(fileName)), mScript(target), mText(input)
{
    InitSeparatorTable();
}

void OBTextImportObject::InitSeparatorTable()
{
    mSeparators.fill(false);
    for (const unsigned char byte : kSeparatorBytes)
        mSeparators[byte] = true;
    mSeparators[static_cast<unsigned char>(OBTxeText::LineBreakCharacter())] = true;
}

std::uint32_t OBTextImportObject::GetStepCount()
{
    // The survey and the statistics pass share the first half of this range and the import fills
    // the second. For 1000 bytes the position runs to 500, then to 1000, then to 2000.
    if (mFileSize == 0)
        mFileSize = mText.GetSize();
    return 2 * static_cast<std::uint32_t>(mFileSize);
}

bool OBTextImportObject::DoStep(std::uint32_t& position)
{
    if (mFileSize == 0)
        mFileSize = mText.GetSize();
    switch (mPass) {
    case kSurvey: {
        const bool finished = SurveyStep();
        position = static_cast<std::uint32_t>(mPosition / 2);
        if (finished)
            EndPass(kStatistics);
        break;
    }
    case kStatistics: {
        const bool finished = StatisticsStep();
        // The last statistics step settles mActLayout, so the elements are built at this one
        // point, before the import pass applies any to its lines.
        if (finished && mActLayout)
            OBSPDocument::BuildDefaultElements(mScript);
        position = static_cast<std::uint32_t>((mPosition + mFileSize) / 2);
        if (finished)
            EndPass(kImport);
        break;
    }
    case kImport: {
        const bool finished = ImportStep();
        position = static_cast<std::uint32_t>(mPosition + mFileSize);
        if (finished)
            EndPass(kDone);
        break;
    }
    case kDone:
        position = GetStepCount();
        break;
    }
    return mPass != kDone;
}

void OBTextImportObject::BeginPass()
{
    mText.Rewind();
    // The count left from the end of the pass before must not pass for blank lines ahead of the
    // first line.
    mBlankLinesAfter = 0;
    mPassBegun = true;
}

void OBTextImportObject::EndPass(Pass next)
{
    mPass = next;
    mPassBegun = false;
    mPosition = 0;
}

bool OBTextImportObject::SurveyStep()
{
    if (!mPassBegun)
        BeginPass();
    if (mText.AtEnd()) {
        mFitsNinety = mLongestLine <= kWidestFittingLine;
        // A text without lines gets 0 instead of a division by zero. The cast cuts the fraction
        // off, so 5 blank lines of 13 give 38.
        mBlankPercentage =
            mLines == 0 ? 0 : static_cast<std::int32_t>(static_cast<float>(mBlankLines) / static_cast<float>(mLines) * 100);
        return true;
    }
    std::string raw;
    std::int32_t emptyLinesAfter = 0;
    mText.ReadLine(raw, emptyLinesAfter);
    const auto start = std::find_if(raw.begin(), raw.end(), [](char c) {
        return OBStringUtil::IsRomanPrintable(c) && c != ' ';
    });
    const auto length = static_cast<std::int32_t>(raw.end() - start);
    // The empty lines the reader passed over are lines of the text too, and blank ones.
    mLines += 1 + emptyLinesAfter;
    mBlankLines += (length == 0 ? 1 : 0) + emptyLinesAfter;
    mLongestLine = std::max(mLongestLine, length);
    mPosition = mText.GetPosition();
    return false;
}

bool OBTextImportObject::StatisticsStep()
{
    if (!mPassBegun) {
        mSpacedDialogues = mTightDialogues = mCapitalActions = mMixedActions = 0;
        mCapitalActionMajority = mSpacedDialogueMajority = mActLayout = false;
        // While this is set, TypeAtIndent and CompareWithDialogue give no verdict, so
        // half-gathered figures cannot sway the very lines they are gathered from.
        mCollecting = true;
        BeginPass();
        mPrevious = OBTextImportLine();
        ReadNonEmptyLine(mCurrent, mCurrentRaw);
    }
    ReadNextLine();
    if (!mCurrent.IsPageArtifact())
        Accumulate(Classify(mCurrent, mNext, mPrevious), mCurrent, mPrevious);
    RotateLines();
    mPosition = mText.GetPosition();
    if (!mCurrentRaw.empty())
        return false;
    Summarise();
    mCollecting = false;
    return true;
}

bool OBTextImportObject::ImportStep()
{
    if (!mPassBegun) {
        BeginPass();
        mPrevious = OBTextImportLine();
        ReadNonEmptyLine(mCurrent, mCurrentRaw);
    }
    ReadNextLine();
    const bool atEnd = mText.AtEnd();
    if (!mCurrent.IsPageArtifact()) {
        Classify(mCurrent, mNext, mPrevious);
        AppendLine(mCurrentRaw, mCurrent, StartsParagraph(mCurrent, atEnd));
    }
    RotateLines();
    mPosition = mText.GetPosition();
    return mCurrentRaw.empty();
}

void OBTextImportObject::ReadNonEmptyLine(OBTextImportLine& line, std::string& raw)
{
    std::int32_t blankBefore = 0;
    do {
        // The blank lines before a line are those the reader passed over after the last one, so
        // the count is saved before ReadLine overwrites it.
        blankBefore = mBlankLinesAfter;
        mText.ReadLine(raw, mBlankLinesAfter);
        // A form feed only starts a new page: left in, it would hide the page number after it.
        raw = WithoutControlBytes(std::move(raw));
    } while (raw.empty() && !mText.AtEnd());
    line.Analyse(raw, blankBefore, mSeparators);
}

void OBTextImportObject::ReadNextLine()
{
    mNextRaw.clear();
    // Past the last line the next one is the empty line. It counts as all capitals, so the rules
    // that want mixed case below a cue do not hold there.
    if (mText.AtEnd())
        mNext.Analyse(mNextRaw, 0, mSeparators);
    else
        ReadNonEmptyLine(mNext, mNextRaw);
}

void OBTextImportObject::RotateLines()
{
    mPrevious = mCurrent;
    mCurrent = mNext;
    mCurrentRaw = mNextRaw;
}

bool OBTextImportObject::Classify(OBTextImportLine& current, const OBTextImportLine& next,
                                  const OBTextImportLine& previous)
{
    // The line after a cue is speech whatever its capitals, so shouted dialogue is not taken for a
    // heading.
    if (previous.elementType == OBElement::kCharacter) {
        current.elementType = current.IsParenthetical() ? OBElement::kParenthetical : OBElement::kDialogue;
        return true;
    }
    // When "(looking at" is followed by "the door)", the closing bracket ties the second line to
    // the first.
    if (previous.elementType == OBElement::kParenthetical &&
        (current.hasClosing || TypeAtIndent(current.indentation) == OBElement::kParenthetical)) {
        current.elementType = OBElement::kParenthetical;
        return true;
    }
    return current.allCapitals ? ClassifyCapitals(current, next, previous) : ClassifyMixedCase(current, previous);
}

bool OBTextImportObject::ClassifyCapitals(OBTextImportLine& current, const OBTextImportLine& next,
                                          const OBTextImportLine& previous)
{
    const auto decide = [&current](std::int32_t type, bool certain) {
        current.elementType = type;
        return certain;
    };
    const std::string& text = current.text;
    if (current.startsWithDigit || current.numberAtBothEnds)
        return decide(OBElement::kSceneHeading, false);
    if (current.words >= 1 && current.words <= kMostTransitionWords) {
        if (text.back() == ':')
            return decide(OBElement::kTransition, true);
        if (IsTransitionOpening(text))
            return decide(OBElement::kTransition, false);
    }
    // The fifth byte decides: "INT. HOUSE" has a space there and passes, "INTERNAL" has an "R" and
    // does not.
    if (IsHeadingOpening(text) && (text.size() <= 4 || mSeparators[static_cast<unsigned char>(text[4])]))
        return decide(OBElement::kSceneHeading, true);
    if (HasSpacedDash(text))
        return decide(OBElement::kSceneHeading, false);
    if (mActLayout && text.starts_with("ACT "))
        return decide(OBElement::kAct, true);
    if (!current.endsSentence) {
        // An empty optional means that no cue rule applied. A false inside it is still a decision,
        // only an uncertain one.
        if (const std::optional<bool> cue = ClassifyCue(current, next))
            return *cue;
    }
    if (previous.elementType == OBElement::kAction && previous.endsWithCapital && !previous.endsSentence)
        return decide(OBElement::kAction, false);
    // One or two capital words above mixed case suggest a cue, unless the line below is longer
    // than the longest dialogue measured, which makes this one action.
    if (!next.allCapitals && current.words <= kMostCueWords && previous.elementType != OBElement::kTransition) {
        if (!next.letterToCapital && CompareWithDialogue(next.Length()) == 2)
            return decide(OBElement::kAction, false);
        if (!current.endsSentence)
            return decide(OBElement::kCharacter, false);
    }
    // During the statistics pass mCapitalActionMajority is still false, so capital lines left over
    // here become headings there.
    return decide(mCapitalActionMajority ? OBElement::kAction : OBElement::kSceneHeading, false);
}

std::optional<bool> OBTextImportObject::ClassifyCue(OBTextImportLine& current, const OBTextImportLine& next)
{
    const auto decide = [&current](std::int32_t type, bool certain) {
        current.elementType = type;
        return certain;
    };
    if (OBSmartTypeMgr::Get().IsKnownCharacter(mScript, current.text)) {
        if (!next.letterToCapital && CompareWithDialogue(next.Length()) == 2)
            return decide(OBElement::kAction, false);
        return decide(OBElement::kCharacter, true);
    }
    if (!next.allCapitals) {
        if (next.IsParenthetical())
            return decide(OBElement::kCharacter, true);
        // Four words leave room for "OLD MAN (V.O.)", which counts as OLD, MAN, V and O.
        if (current.words <= kMostExtendedCueWords && current.hasOpening && !current.startsWithOpening &&
            current.endsWithClosing)
            return decide(OBElement::kCharacter, true);
        if (TypeAtIndent(current.indentation) == OBElement::kCharacter)
            return decide(OBElement::kCharacter, true);
    }
    return std::nullopt;
}

bool OBTextImportObject::ClassifyMixedCase(OBTextImportLine& current, const OBTextImportLine& previous)
{
    const auto decide = [&current](std::int32_t type, bool certain) {
        current.elementType = type;
        return certain;
    };
    switch (previous.elementType) {
    case OBElement::kSceneHeading:
    case OBElement::kTransition:
        return decide(OBElement::kAction, true);
    case OBElement::kDialogue:
        if (current.IsParenthetical())
            return decide(OBElement::kParenthetical, true);
        // The speech is taken to be over when lines are whole paragraphs, when a blank line comes
        // between, when the previous line fell well short of the average dialogue line, or when
        // this one is longer than the longest.
        if ((!mFitsNinety && !mShortDialogue) || current.blankLinesBefore > 0 ||
            CompareWithDialogue(previous.Length()) == 1 || CompareWithDialogue(current.Length()) == 2)
            return decide(OBElement::kAction, false);
        return decide(OBElement::kDialogue, false);
    case OBElement::kParenthetical:
        if (current.IsParenthetical())
            return decide(OBElement::kParenthetical, true);
        // A parenthetical without its ")" is still open, so the line carries on with it.
        if (previous.hasClosing)
            return decide(OBElement::kDialogue, false);
        return decide(OBElement::kParenthetical, true);
    default:
        return decide(OBElement::kAction, false);
    }
}

void OBTextImportObject::Accumulate(bool certain, const OBTextImportLine& current, const OBTextImportLine& previous)
{
    const std::int32_t type = current.elementType;
    if (!certain) {
        // After a heading, a line that is no cue shows how the script writes its action, whatever
        // type it got. The type alone would not tell, as leftover capital lines are headings in
        // this pass.
        if (previous.elementType == OBElement::kSceneHeading && type != OBElement::kCharacter)
            ++(current.allCapitals ? mCapitalActions : mMixedActions);
        return;
    }
    if (current.indentation > 0 &&
        (type == OBElement::kCharacter || type == OBElement::kDialogue || type == OBElement::kParenthetical)) {
        const auto found = std::find_if(mIndents.begin(), mIndents.end(), [&](const IndentRecord& record) {
            return record.indentation == current.indentation && record.elementType == type;
        });
        if (found != mIndents.end())
            ++found->count;
        else
            mIndents.push_back({1, current.indentation, type});
    }
    const std::int32_t length = current.Length();
    if (TypeRecord* record = FindTypeRecord(type)) {
        ++record->count;
        record->total += length;
        record->longest = std::max(record->longest, length);
    } else {
        mTypes.push_back({1, length, length, 0, type});
    }
    // Dialogue is certain only directly after a cue, so this tells whether a blank line parts cue
    // and speech, and the dialogue record above holds the lengths of such first lines only.
    if (type == OBElement::kDialogue)
        ++(current.blankLinesBefore > 0 ? mSpacedDialogues : mTightDialogues);
    if (type == OBElement::kAction)
        ++(current.allCapitals ? mCapitalActions : mMixedActions);
}

void OBTextImportObject::Summarise()
{
    for (TypeRecord& record : mTypes)
        record.average = record.total / record.count;
    mCapitalActionMajority = mCapitalActions > mMixedActions;
    mSpacedDialogueMajority = mSpacedDialogues > mTightDialogues;
    mActLayout = mCapitalActionMajority && mSpacedDialogueMajority;
    const TypeRecord* dialogue = FindTypeRecord(OBElement::kDialogue);
    mShortDialogue = dialogue != nullptr && dialogue->longest <= kLongestShortDialogue;
}

OBTextImportObject::TypeRecord* OBTextImportObject::FindTypeRecord(std::int32_t elementType)
{
    const auto found = std::find_if(mTypes.begin(), mTypes.end(),
                                    [elementType](const TypeRecord& record) { return record.elementType == elementType; });
    return found != mTypes.end() ? &*found : nullptr;
}

const OBTextImportObject::TypeRecord* OBTextImportObject::FindTypeRecord(std::int32_t elementType) const
{
    return const_cast<OBTextImportObject*>(this)->FindTypeRecord(elementType);
}

std::int32_t OBTextImportObject::CompareWithDialogue(std::int32_t length) const
{
    if (mCollecting || (!mFitsNinety && !mShortDialogue))
        return -1;
    const TypeRecord* dialogue = FindTypeRecord(OBElement::kDialogue);
    if (dialogue == nullptr)
        return -1;
    // With an average of 35 and a longest of 48, a length of 40 gives 0, 20 gives 1 and 55 gives
    // 2, while 46 gives -1, being neither near the average nor beyond the longest.
    if (std::abs(length - dialogue->average) <= kNearDialogueAverage)
        return 0;
    if (dialogue->average > length)
        return 1;
    return length > dialogue->longest ? 2 : -1;
}

std::int32_t OBTextImportObject::TypeAtIndent(std::int32_t indentation) const
{
    if (mCollecting)
        return 0;
    // Where two types share an indentation, the one recorded first answers.
    const auto found = std::find_if(mIndents.begin(), mIndents.end(),
                                    [indentation](const IndentRecord& record) { return record.indentation == indentation; });
    return found != mIndents.end() ? found->elementType : 0;
}

bool OBTextImportObject::StartsParagraph(const OBTextImportLine& line, bool atEnd) const
{
    const std::int32_t type = line.elementType;
    // When the text has wider lines, each line is a paragraph of its own and none are joined, save
    // dialogue lines if the dialogue measured was short.
    if (atEnd || (!mFitsNinety && (!mShortDialogue || type != OBElement::kDialogue)))
        return true;
    if (type != mPrevious.elementType || type == OBElement::kSceneHeading || type == OBElement::kTransition)
        return true;
    // When more than 39 percent of the lines are blank, a single blank line is taken for line
    // spacing, and it takes two to part action paragraphs.
    if (type == OBElement::kAction)
        return line.blankLinesBefore > (mBlankPercentage > kManyBlankLinesPercent ? 1 : 0);
    return false;
}

void OBTextImportObject::AppendLine(const std::string& raw, const OBTextImportLine& line, bool newParagraph)
{
    const bool firstLine = mScript.TextLength() == 0;
    if (!firstLine) {
        mScript.InsertString(newParagraph ? "\r" : " ", gDocumentEndSpec);
        // Taken after the return and before the text, this is the offset of the paragraph's first
        // character. A line joined with a space leaves it at the paragraph it continues.
        if (newParagraph)
            mParagraphStart = mScript.TextLength();
    }
    std::string text = raw;
    OBStringUtil::TrimLeftWhite(text);
    if (line.startsWithDigit)
        DropLeadingToken(text);
    OBStringUtil::TrimRightWhite(text);
    OBSmartTypeMgr::Get().LearnParagraph(text, mScript, line.elementType);
    if (!text.empty())
        mScript.InsertString(text, gDocumentEndSpec);
    // A joined line takes the element of the paragraph it runs on in.
    if (newParagraph || firstLine)
        ApplyElementType(line.elementType, mParagraphStart);
    if (line.startsWithDigit)
        mScript.Data().Data().mSceneNumberMgr.SetSceneNumberAt(line.sceneNumber, OBTextPosition(mParagraphStart));
}
