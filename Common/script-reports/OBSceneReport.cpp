/*
 * Builds the report in two phases. Steps first gather one entry per scene, with its speakers, from
 * the source text; the last step then finds the extremes, measures the columns and writes
 * everything into the result. Nothing is written earlier because the column widths, the sort and
 * the longest and shortest scenes depend on the full list. The steps must run in script order from
 * position 0, since mCharactersSeen carries over from scene to scene and decides which scene
 * counts as a character's first.
 */
#include "Common/script-reports/OBSceneReport.h"

#include "Common/elements/OBElement.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Common/script-text/scenes/OBSceneIterator.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBFontSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

namespace {

// The format is taken by value, so the caller's own stays as it was. A size of 0 keeps the font's
// size, and the added style bits join those already set.
OBReportLineFormat WithAddedFontStyle(OBReportLineFormat format, std::int32_t size, std::uint32_t addedStyle)
{
    OBFontSpec font = format.Font();
    if (size > 0)
        font.SetSize(size);
    font.SetStyle(font.GetStyle() | addedStyle);
    format.Element().SetFont(font);
    return format;
}

} // namespace

OBSceneReport::OBSceneReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                             OBSceneReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mScenePrefs(prefs)
{
    PrepareElements();
}

std::uint32_t OBSceneReport::GetStepCount()
{
    return static_cast<std::uint32_t>(Source().Script().GetSceneCount());
}

std::string OBSceneReport::ReportName() const
{
    return OmbrelString(100);
}

std::string OBSceneReport::ProgressTitle() const
{
    return OmbrelString(99);
}

void OBSceneReport::PrepareElements()
{
    mSummaryFormat = LineFormat(kGroupHeadingLine);
    mSceneFormat = LineFormat(kSceneLine);
    mCharacterFormat = WithAddedFontStyle(LineFormat(kDetailLine), kCharacterFontSize, OBFontStyle::AllCaps);
    mFirstAppearanceFormat = WithAddedFontStyle(LineFormat(kDetailLine), kCharacterFontSize,
                                      OBFontStyle::AllCaps | OBFontStyle::Bold | OBFontStyle::Italic);
    mHeaderFormat = LineFormat(kHeaderLine);
}

bool OBSceneReport::DoStep(std::uint32_t& position)
{
    const auto count = static_cast<std::uint32_t>(Source().Script().GetSceneCount());
    CollectScenes(position);
    // With 25 scenes the position is 10, 20 and 25 after the three calls, and the third writes the
    // report. With no scenes the first call collects the lead-in and writes at once.
    if (position == count)
        WriteReport();
    return position != count;
}

void OBSceneReport::CollectScenes(std::uint32_t& position)
{
    const std::int32_t count = Source().Script().GetSceneCount();
    // The lead-in is collected before scene 0, so that it is the first entry and its speakers are
    // counted as seen before those of any scene.
    if (position == 0)
        CollectLeadIn();
    for (std::int32_t step = 0; step < kScenesPerStep && static_cast<std::int32_t>(position) < count; ++step)
        CollectScene(static_cast<std::int32_t>(position++));
    // FindExtremes comes first because the width of the length column is measured from mLongest.
    if (static_cast<std::int32_t>(position) == count) {
        FindExtremes();
        ComputeColumnWidths();
    }
}

void OBSceneReport::CollectLeadIn()
{
    OBScript& script = Source().Script();
    const OBGenericRange<int> leadIn = script.LeadInRange();
    // An empty lead-in is left out when there are scenes. A script without scenes gets the entry
    // even for an empty range, so the report still has one entry to write.
    if (script.GetSceneCount() > 0 && leadIn.mEnd == 0)
        return;
    OBSceneEntry entry;
    entry.mNumber = "0";
    entry.mLength = ScenePageLength(leadIn, Source());
    entry.mLengthText = script.LeadInLengthText();
    entry.mPageLabel = PageLabelOf(0);
    // The entry has to be in mEntries before its cues are counted, since CountCue adds to the last
    // entry there. CollectScene keeps the same order.
    mEntries.push_back(std::move(entry));
    CountCues(leadIn);
}

void OBSceneReport::CollectScene(std::int32_t index)
{
    const OBParagraphRef scene = Source().Script().GetScene(index);
    OBSceneEntry entry;
    entry.mHeading = scene.Text();
    entry.mNumber = scene.SceneNumberText();
    entry.mLength = scene.PageLength();
    entry.mLengthText = scene.LengthText();
    entry.mPageLabel = PageLabelOf(scene.Offset());
    mEntries.push_back(std::move(entry));
    OBScript& script = Source().Script();
    for (OBSceneIterator paragraph = OBSceneIterator::Begin(script, index); paragraph != OBSceneIterator::End(script);
         paragraph.Next()) {
        if (paragraph.GetElementType() == OBElement::kCharacter)
            CountCue(paragraph.GetRange());
    }
}

void OBSceneReport::CountCues(const OBGenericRange<int>& range)
{
    // Goes from paragraph to paragraph. If a paragraph's end does not lie past the offset, the
    // offset jumps to the end of the range, as the loop would otherwise stand still.
    for (std::int32_t offset = range.mStart; offset < range.mEnd;) {
        const OBGenericRange<int> paragraph = Source().ParagraphRangeAt(offset);
        if (Source().ElementTypeAt(OBRangeSpec(offset)) == OBElement::kCharacter)
            CountCue(paragraph);
        // A last paragraph without a mark ends the text.
        offset = paragraph.mEnd > offset ? paragraph.mEnd : range.mEnd;
    }
}

void OBSceneReport::CountCue(const OBGenericRange<int>& paragraph)
{
    const std::string name = OBCharacterElement::NameFromCue(
        Source().GetText(OBRangeSpec(Source().ParagraphWithoutReturn(paragraph.mStart)), false, true), true);
    std::vector<OBSceneCharacter>& characters = mEntries.back().mCharacters;
    // Case is ignored, so cues "Anna" and "ANNA" in one scene make a single entry with two cues,
    // under the spelling met first.
    const auto found = std::find_if(characters.begin(), characters.end(), [&name](const OBSceneCharacter& character) {
        return OBStringUtil::CompareNoCase(character.mName, name) == 0;
    });
    if (found != characters.end()) {
        ++found->mCues;
        return;
    }
    // The insert reports true just when the capitalised name was not in the set yet. A character
    // speaking in scenes 1 and 3 is thus marked in scene 1 and not in scene 3, and later cues in
    // the same scene return above without changing the mark.
    characters.push_back({name, 1, mCharactersSeen.insert(UpperCase(name)).second});
}

// In script order, so that of equally long scenes the earliest is shown whatever the sort.
void OBSceneReport::FindExtremes()
{
    if (mEntries.empty())
        return;
    // Both algorithms return the first of equal elements, which is why this must run before
    // SortEntries.
    const auto longest = std::max_element(mEntries.begin(), mEntries.end(),
                                          [](const auto& a, const auto& b) { return a.mLength < b.mLength; });
    const auto shortest = std::min_element(mEntries.begin(), mEntries.end(),
                                           [](const auto& a, const auto& b) { return a.mLength < b.mLength; });
    // Copies, because sorting moves the entries about and an iterator would then point at another
    // scene. The cues are already counted, so the copies hold their characters too.
    mLongest = *longest;
    mShortest = *shortest;
}

void OBSceneReport::ComputeColumnWidths()
{
    const OBFontSpec& font = mSceneFormat.Font();
    const std::int32_t eighth = PaperHeight() / 8;
    // The longest length in whole eighths of the paper height. With a height of 800 an eighth is
    // 100, a length of 1650 gives 16, and as 16 % 8 is 0 the sample gets an extra "0". The test
    // keeps a height below 8 from causing a division by zero.
    const std::int32_t pages = eighth > 0 ? static_cast<std::int32_t>(mLongest.mLength) / eighth : 0;
    const std::string sample = mLongest.mLengthText + (pages % 8 == 0 ? "0" : "");
    mLengthWidth = std::max(TextWidth(sample, font), TextWidth(OmbrelString(kLengthHeading), font)) + kColumnMargin;
    mPageWidth = TextWidth(OmbrelString(kPageHeading), font) + kColumnMargin;
    // Decides whether there is a number column at all. Without one its width is 0, and neither the
    // headings nor the entries write a number or its tab.
    mHasSceneNumbers = Source().Data().Data().mSceneNumberMgr.HasAnyMark(OBParagraphMarkKind::Number);
    // Room for the head, in either font, and for every number, with a margin: a tab stop that the text before it
    // reaches is passed over for the next one, which would push each later column one stop on.
    std::int32_t widestNumber = std::max(TextWidth(OmbrelString(kNumberHeading), font),
                                         TextWidth(OmbrelString(kNumberHeading), mHeaderFormat.Font()));
    for (const OBSceneEntry& entry : mEntries)
        widestNumber = std::max(widestNumber, TextWidth(entry.mNumber, font));
    mNumberWidth = mHasSceneNumbers ? widestNumber + kColumnMargin : 0;
    // The heading gets what the other columns leave. With indents at 0 and 540 and widths of 40
    // for the number, 60 for the length and 50 for the page, that is 390.
    mHeadingWidth =
        mSceneFormat.RightIndent() - mNumberWidth - mSceneFormat.LeftIndent() - mLengthWidth - mPageWidth;
    // Has to follow the line that sets mNumberWidth, which shifts the character lines.
    AdjustElements();
}

void OBSceneReport::AdjustElements()
{
    mSummaryFormat = WithAddedFontStyle(mSummaryFormat, 0, OBFontStyle::Underline);
    // Each pass adds to the indents already in the format, so a second call would push the
    // character lines in further. The right indent is a position like the left one, so subtracting
    // narrows the line: 540 becomes 432.
    for (OBReportLineFormat* format : {&mCharacterFormat, &mFirstAppearanceFormat}) {
        format->Element().MergeParagraphDesc(OBParagraphDescLeftIndent(kIndentStep + format->LeftIndent() + mNumberWidth));
        format->Element().MergeParagraphDesc(OBParagraphDescRightIndent(format->RightIndent() - kCharacterRightInset));
    }
}

void OBSceneReport::WriteReport()
{
    WriteHeading();
    ApplyElement(mHeaderFormat);
    WriteColumnHeadings(Result(), mHeaderFormat);
    WriteScenes();
    // The headings go after whatever the page header already holds, on a new line. The function
    // reads the column widths, so the pages are set up after ComputeColumnWidths.
    SetUpPages([this](OBTxeText& header) {
        header.SetSelection(OBRangeSpec(header.TextLength()), 0);
        header.InsertText("\r", OBSelectionRangeSpec(), false, false);
        WriteColumnHeadings(header, mHeaderFormat);
    });
}

// Serves both the report's body and the page header, so it inserts through the given text and not
// through Insert. Its tab stops must match those in WriteEntry, or the headings would not stand
// over their columns.
void OBSceneReport::WriteColumnHeadings(OBTxeText& text, const OBReportLineFormat& format)
{
    std::string prefix;
    if (mHasSceneNumbers) {
        SetTab(text, format.LeftIndent() + mNumberWidth, kLeftTab);
        prefix = OmbrelString(kNumberHeading) + "\t";
    }
    // The length ends at the right margin and the page one length column before it. With a right
    // indent of 540 and a length width of 60 the stops are at 539 and 480.
    SetTab(text, format.RightIndent() - 1, kRightTab);
    SetTab(text, format.RightIndent() - mLengthWidth, kRightTab);
    text.InsertText("\r" + prefix + OmbrelString(kHeadingHeading) + "\t" + OmbrelString(kPageHeading) + "\t" +
                        OmbrelString(kLengthHeading) + "\r",
                    OBSelectionRangeSpec(), false, false);
}

void OBSceneReport::WriteScenes()
{
    if (mEntries.empty())
        return;
    // Read before the sort, while the back entry is still the last scene of the script.
    const std::string lastPage = mEntries.back().mPageLabel;
    SortEntries();
    for (const OBSceneEntry& entry : mEntries)
        WriteEntry(entry);
    WriteSummaryLabel(kLongestLabel);
    WriteEntry(mLongest);
    WriteSummaryLabel(kShortestLabel);
    WriteEntry(mShortest);
    ApplyElement(mSummaryFormat);
    Insert("\r" + OmbrelString(kLastPageLabel) + lastPage);
}

// Stable, so that scenes of equal keys keep script order.
void OBSceneReport::SortEntries()
{
    // A choice that matches none of the three cases leaves the entries in script order.
    switch (ChoiceIndex(mScenePrefs.GetSortChoice(), kByHeading, kLongestFirst)) {
    case kByHeading:
        // Capitals make headings that differ just in case equal. The lead-in's empty heading sorts
        // before any other.
        std::stable_sort(mEntries.begin(), mEntries.end(),
                         [](const auto& a, const auto& b) { return UpperCase(a.mHeading) < UpperCase(b.mHeading); });
        break;
    case kShortestFirst:
        std::stable_sort(mEntries.begin(), mEntries.end(),
                         [](const auto& a, const auto& b) { return a.mLength < b.mLength; });
        break;
    case kLongestFirst:
        std::stable_sort(mEntries.begin(), mEntries.end(),
                         [](const auto& a, const auto& b) { return a.mLength > b.mLength; });
        break;
    default: break;
    }
}

void OBSceneReport::WriteEntry(const OBSceneEntry& entry)
{
    ApplyElement(mSceneFormat);
    std::string number;
    if (mHasSceneNumbers) {
        SetTab(Result(), mSceneFormat.LeftIndent() + mNumberWidth, kLeftTab);
        number = entry.mNumber + "\t";
    }
    SetTab(Result(), mSceneFormat.RightIndent() - 1, kRightTab);
    SetTab(Result(), mSceneFormat.RightIndent() - mLengthWidth, kRightTab);
    // The heading is cut to its column, since one that reached the page's tab stop would push the
    // page and the length along.
    Insert("\r" + number + Truncate(entry.mHeading, mHeadingWidth, mSceneFormat.Font()) + "\t" + entry.mPageLabel +
           "\t" + entry.mLengthText + "\r");
    // The character lines that follow must not keep the scene line's tab stops.
    ClearTabs(Result());
    for (std::size_t index = 0; index < entry.mCharacters.size(); ++index) {
        const OBSceneCharacter& character = entry.mCharacters[index];
        // The format is set anew for each character, as marked and unmarked names can alternate
        // within one line.
        ApplyElement(character.mFirstAppearance ? mFirstAppearanceFormat : mCharacterFormat);
        // Gives a line such as "Anna (3), Ben (1)", ended by a return after the last name. A scene
        // without speakers gets no such line.
        Insert(character.mName + " (" + std::to_string(character.mCues) + ")" +
               (index + 1 < entry.mCharacters.size() ? ", " : "\r"));
    }
}

void OBSceneReport::WriteSummaryLabel(std::int32_t label)
{
    ApplyElement(mSummaryFormat);
    Insert("\r" + OmbrelString(label) + "\r");
}
