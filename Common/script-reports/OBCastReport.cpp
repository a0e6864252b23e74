/*
 * Counts speeches, speaking scenes and scenes for the listed characters, then writes the table in
 * one go. DoStep drives it: the step at offset 0 builds the cast, each step reads a batch of
 * paragraphs, and the one that reaches the end of the text writes the report. The pending speaker
 * and the current scene are members, so a cue read at the end of one step still meets its dialogue
 * in the next. Names and action text are both put in capitals before they are compared.
 */
#include "Common/script-reports/OBCastReport.h"

#include "Common/elements/OBElement.h"
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Without the blanks and marks around its words.
std::string NameAsWholeWords(const std::string& name)
{
    const auto isWord = [](char c) { return !OBStringUtil::IsWordSeparator(c); };
    const auto first = std::find_if(name.begin(), name.end(), isWord);
    // The base of the reverse search lies one past the last word character, so " BOB " gives 1 and
    // 4 and yields "BOB". A name of separators alone yields an empty string.
    const auto last = std::find_if(name.rbegin(), name.rend(), isWord).base();
    return first < last ? std::string(first, last) : std::string();
}

// From the start of the word holding the first character to the end of the word holding the last.
std::pair<std::size_t, std::size_t> WholeWordsAround(const std::string& text, std::size_t start, std::size_t end)
{
    while (start > 0 && !OBStringUtil::IsWordSeparator(text[start - 1]))
        --start;
    while (end < text.size() && !OBStringUtil::IsWordSeparator(text[end]))
        ++end;
    return {start, end};
}

} // namespace

OBCastReport::OBCastReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                           OBCastReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mCastPrefs(prefs),
      mHeadingFormat(LineFormat(kTitleLine)),
      mColumnFormat(LineFormat(kSecondHeadingLine)),
      mMemberFormat(LineFormat(kCastLine)),
      mHeaderFormat(LineFormat(kHeaderLine))
{
}

std::uint32_t OBCastReport::GetStepCount()
{
    return static_cast<std::uint32_t>(Source().TextLength());
}

std::string OBCastReport::ReportName() const
{
    return OmbrelString(113);
}

std::string OBCastReport::ProgressTitle() const
{
    return OmbrelString(112);
}

bool OBCastReport::DoStep(std::uint32_t& position)
{
    // An empty script has position and length both 0, so this one step builds the cast, reads
    // nothing and writes the report.
    if (position == 0)
        BuildCastList();
    ScanParagraphs(position);
    const auto length = static_cast<std::uint32_t>(Source().TextLength());
    if (position == length)
        WriteReport();
    return position != length;
}

void OBCastReport::BuildCastList()
{
    for (const std::string& character : OBSmartTypeLists::ScriptCharacters(Source())) {
        const std::string name = UpperCase(character);
        if (FindMember(name) == nullptr)
            mCast.push_back({name, 0, {}, {}});
    }
}

OBCastMember* OBCastReport::FindMember(const std::string& name)
{
    // The pointer answered leads into mCast and holds only until the vector grows or is reordered;
    // counting starts after BuildCastList has finished.
    const auto found = std::find_if(mCast.begin(), mCast.end(), [&name](const OBCastMember& member) {
        return OBStringUtil::CompareNoCase(member.mName, name) == 0;
    });
    return found == mCast.end() ? nullptr : &*found;
}

void OBCastReport::ScanParagraphs(std::uint32_t& position)
{
    auto offset = static_cast<std::int32_t>(position);
    const std::int32_t length = Source().TextLength();
    for (std::int32_t count = 0; count < kParagraphsPerStep && offset < length; ++count) {
        const OBGenericRange<int> paragraph = Source().ParagraphRangeAt(offset);
        ReadParagraph(paragraph);
        // A last paragraph without a mark ends the text.
        offset = paragraph.mEnd > offset ? paragraph.mEnd : length;
    }
    position = static_cast<std::uint32_t>(offset);
}

void OBCastReport::ReadParagraph(const OBGenericRange<int>& paragraph)
{
    // A cue sets the pending speaker and dialogue uses it up. A parenthetical leaves it, so cue,
    // parenthetical, dialogue still counts as one speech; action and unlisted types drop it, so
    // later dialogue without a cue is credited to nobody.
    switch (Source().ElementTypeAt(OBRangeSpec(paragraph.mStart))) {
    case OBElement::kSceneHeading: mScenePosition = paragraph.mStart; break;
    case OBElement::kCharacter:
        mSpeaker = UpperCase(OBCharacterElement::NameFromCue(
            Source().GetText(OBRangeSpec(Source().ParagraphWithoutReturn(paragraph.mStart)), false, true), true));
        break;
    case OBElement::kDialogue: CountSpeech(); break;
    case OBElement::kAction:
        SearchNames(paragraph);
        mSpeaker.clear();
        break;
    case OBElement::kParenthetical: break;
    default: mSpeaker.clear(); break;
    }
}

void OBCastReport::CountSpeech()
{
    if (mSpeaker.empty())
        return;
    if (OBCastMember* member = FindMember(mSpeaker)) {
        // The sets keep a heading offset once, so three speeches in one scene raise mSpeeches by 3
        // but each scene count by 1.
        ++member->mSpeeches;
        member->mSpeakingScenes.insert(mScenePosition);
        member->mScenes.insert(mScenePosition);
    }
    // Cleared after the first dialogue paragraph, so a second one under the same cue adds no
    // second speech.
    mSpeaker.clear();
}

void OBCastReport::SearchNames(const OBGenericRange<int>& paragraph)
{
    // Embedded objects keep their characters, so that the text's offsets and the paragraph's agree.
    const std::string text =
        UpperCase(Source().GetText(OBRangeSpec(Source().ParagraphWithoutReturn(paragraph.mStart)), false, false));
    for (OBCastMember& member : mCast) {
        // An empty name would match at every offset, so it is passed over.
        if (!member.mName.empty() && NamesMember(text, member))
            member.mScenes.insert(mScenePosition);
    }
}

bool OBCastReport::NamesMember(const std::string& paragraph, const OBCastMember& member) const
{
    // Longer names that contain this one, such as "BOB SMITH" for "BOB"; a hit inside one of them
    // belongs to that member.
    std::vector<const std::string*> longer;
    for (const OBCastMember& other : mCast) {
        if (other.mName != member.mName && other.mName.find(member.mName) != std::string::npos)
            longer.push_back(&other.mName);
    }
    const std::string words = NameAsWholeWords(member.mName);
    for (std::size_t at = paragraph.find(member.mName); at != std::string::npos;
         at = paragraph.find(member.mName, at + 1)) {
        // The hit is widened before it is compared: for "BOB" in "BOBBY RUNS" the words found are
        // "BOBBY", which differ from "BOB", and the search goes on one character later.
        const auto [foundStart, foundEnd] = WholeWordsAround(paragraph, at, at + words.size());
        const std::string found = paragraph.substr(foundStart, foundEnd - foundStart);
        // A structured binding is captured by copy: not every compiler captures one by reference.
        const bool partOfLonger =
            std::any_of(longer.begin(), longer.end(), [&, start = foundStart](const std::string* name) {
                // k is where the found words lie in the longer name, so that name would start k
                // characters before them. In "THE BIG BOB" the member "BOB" is found at 8; for
                // "BIG BOB" k is 4, the text at 4 matches, and the hit is not counted for "BOB".
                const std::size_t k = name->find(found);
                // A longer name would have to start before the paragraph.
                return name->size() > found.size() && k != std::string::npos && k <= start &&
                       paragraph.compare(start - k, name->size(), *name) == 0;
            });
        if (!partOfLonger && OBStringUtil::EqualNoCase(found, words))
            return true;
    }
    return false;
}

void OBCastReport::WriteReport()
{
    // Speaking scenes are entered in mScenes too, so an empty set means neither speaking nor named
    // in action. The widths come next because the tab stops and the cut of long names depend on
    // them.
    std::erase_if(mCast, [](const OBCastMember& member) { return member.mScenes.empty(); });
    ComputeColumnWidths();
    WriteHeading();
    WriteColumnHeadings();
    SetUpPages([this](OBTxeText& header) { ExtendHeader(header); });
    SortMembers();
    ApplyElement(mMemberFormat);
    for (const OBCastMember& member : mCast)
        WriteMember(member);
}

void OBCastReport::ComputeColumnWidths()
{
    // A hidden column takes no width, and the name gets what the shown ones leave: with 400
    // between the indents and columns of 74 and 64, that is 262.
    const auto width = [this](bool shown, std::int32_t heading) {
        return shown ? TextWidth(OmbrelString(heading), mColumnFormat.Font()) + kColumnMargin : 0;
    };
    mSpeechesWidth = width(mCastPrefs.GetDialogue(), kSpeechesHeading);
    mSpeakingScenesWidth = width(mCastPrefs.GetLines(), kSpeakingScenesHeading);
    mScenesWidth = width(mCastPrefs.GetAppearances(), kScenesHeading);
    mNameWidth = mColumnFormat.RightIndent() - mColumnFormat.LeftIndent() - mSpeechesWidth - mSpeakingScenesWidth -
                 mScenesWidth;
}

void OBCastReport::WriteColumnHeadings()
{
    ApplyElement(mColumnFormat);
    ClearTabs(Result());
    // Stops are set from the right edge inward. With a right indent of 500 and widths of 60 for
    // scenes, 80 for speaking scenes and 70 for speeches they fall at 499, 439, 359 and 289. The
    // name's own tab goes to 289 and each heading ends at its column's stop, so this order has to
    // mirror the order of the columns in the line.
    std::int32_t stop = mHeaderFormat.RightIndent() - 1;
    SetTab(Result(), stop, kRightTab);
    if (mCastPrefs.GetAppearances())
        SetTab(Result(), stop -= mScenesWidth, kRightTab);
    if (mCastPrefs.GetLines())
        SetTab(Result(), stop -= mSpeakingScenesWidth, kRightTab);
    if (mCastPrefs.GetDialogue())
        SetTab(Result(), stop - mSpeechesWidth, kRightTab);
    std::string line = OmbrelString(kNameHeading) + "\t";
    if (mCastPrefs.GetDialogue())
        line += "\t" + OmbrelString(kSpeechesHeading);
    if (mCastPrefs.GetLines())
        line += "\t" + OmbrelString(kSpeakingScenesHeading);
    if (mCastPrefs.GetAppearances())
        line += "\t" + OmbrelString(kScenesHeading);
    Insert(line + "\r\r");
}

// The name, speaking-scenes and scenes headings again on every page after the first.
void OBCastReport::ExtendHeader(OBTxeText& header)
{
    const bool speaking = mCastPrefs.GetLines();
    const bool scenes = mCastPrefs.GetAppearances();
    header.SetSelection(OBRangeSpec(header.TextLength()), 0);
    header.InsertText("\r", OBSelectionRangeSpec(), false, false);
    ClearTabs(header);
    if (speaking || scenes)
        SetTab(header, mHeaderFormat.RightIndent() - 1, kRightTab);
    // With both columns the first tab needs a nearer stop; with one alone its heading ends at the
    // right edge.
    if (speaking && scenes)
        SetTab(header, mHeaderFormat.RightIndent() - 1 - mScenesWidth, kRightTab);
    ApplyElement(header, mColumnFormat);
    std::string line = "\r" + OmbrelString(kNameHeading);
    if (speaking)
        line += "\t" + OmbrelString(kSpeakingScenesHeading);
    if (scenes)
        line += "\t" + OmbrelString(kScenesHeading);
    header.InsertText(line + "\r", OBSelectionRangeSpec(), false, false);
}

// Stable, so that members of equal counts keep the order of the character list.
void OBCastReport::SortMembers()
{
    using Key = std::function<bool(const OBCastMember&, const OBCastMember&)>;
    Key less;
    // Any other answer, kAsInList among them, leaves the cast in list order.
    switch (ChoiceIndex(mCastPrefs.GetSortChoice(), kAsInList, kFewestSpeakingScenesFirst)) {
    case kByName: less = [](const auto& a, const auto& b) { return a.mName < b.mName; }; break;
    case kMostScenesFirst: less = [](const auto& a, const auto& b) { return a.mScenes.size() > b.mScenes.size(); }; break;
    case kFewestScenesFirst:
        less = [](const auto& a, const auto& b) { return a.mScenes.size() < b.mScenes.size(); };
        break;
    case kMostSpeakingScenesFirst:
        less = [](const auto& a, const auto& b) { return a.mSpeakingScenes.size() > b.mSpeakingScenes.size(); };
        break;
    case kFewestSpeakingScenesFirst:
        less = [](const auto& a, const auto& b) { return a.mSpeakingScenes.size() < b.mSpeakingScenes.size(); };
        break;
    default: return;
    }
    std::stable_sort(mCast.begin(), mCast.end(), less);
}

void OBCastReport::WriteMember(const OBCastMember& member)
{
    // Cut to the width left for names, so that a long one does not run into the counts; the tabs
    // match those of WriteColumnHeadings.
    std::string line = Truncate(member.mName, mNameWidth, mMemberFormat.Font()) + "\t";
    if (mCastPrefs.GetDialogue())
        line += "\t" + std::to_string(member.mSpeeches);
    if (mCastPrefs.GetLines())
        line += "\t" + std::to_string(member.mSpeakingScenes.size());
    if (mCastPrefs.GetAppearances())
        line += "\t" + std::to_string(member.mScenes.size());
    Insert(line + "\r");
}
