/*
 * Writes the counted statistics of a script into the result text as a formatted report. DoStep
 * runs one stage a call: heading, content, page setup. WriteContent takes the record from mGetter,
 * which must have finished counting by then, and hands it to a writer for each section. The
 * writers choose a line format with ApplyElement and then insert text, so the order of those calls
 * decides how each line looks.
 */
#include "Common/script-reports/OBStatisticsReport.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

constexpr std::int32_t kLeftTab = 1;
constexpr std::int32_t kFirstColumn = 252;
constexpr std::int32_t kSecondColumn = 324;
constexpr std::int32_t kNoticeSize = 9;
// The head of the elements' share of the words.
constexpr std::int32_t kWordsHeading = 544;

// The separator goes before an item once there is text: "A" and "B" give "A, B", and no items give
// an empty string.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

// The getter counts the same text the report is made from, which WriteElements relies on when it
// matches counts to elements by index.
OBStatisticsReport::OBStatisticsReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                                       OBStatisticsReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mStatisticsPrefs(prefs),
      mGetter(source)
{
}

std::string OBStatisticsReport::ReportName() const
{
    return OmbrelString(370);
}

std::string OBStatisticsReport::ProgressTitle() const
{
    return OmbrelString(275);
}

std::string OBStatisticsReport::TitleSuffix() const
{
    return OmbrelString(276);
}

bool OBStatisticsReport::DoStep(std::uint32_t& position)
{
    // The position is a stage number here, not an offset into the text. Calls at 0, 1 and 2 do
    // work and answer true; the call at 3 writes nothing and answers false.
    switch (position) {
    case 0:
        WriteHeading();
        break;
    case 1:
        WriteContent();
        break;
    case 2:
        SetUpPages();
        break;
    default:
        ++position;
        return false;
    }
    ++position;
    return true;
}

void OBStatisticsReport::WriteContent()
{
    // A copy, taken once and passed on by reference, so all sections print the same figures.
    const OBScriptStatistics statistics = mGetter.GetStatistics();
    WriteTotals(statistics);
    WriteElements(statistics);
    if (mStatisticsPrefs.GetIncludeCharacters())
        WriteCharacters(statistics);
    if (mStatisticsPrefs.GetIncludeScenes())
        WriteScenes(statistics);
    // Left out when nothing was found, even if asked for; the character and scene sections depend
    // on their settings alone.
    if (mStatisticsPrefs.GetIncludeSwearWords() && !statistics.mSwearWords.empty())
        WriteSwearWords(statistics);
}

void OBStatisticsReport::WriteSectionHeading(std::int32_t string)
{
    // The format is applied first, so that the heading is inserted in it.
    ApplyElement(LineFormat(kGroupHeadingLine));
    Insert("\r" + OmbrelString(string) + "\r");
}

void OBStatisticsReport::WriteTotals(const OBScriptStatistics& statistics)
{
    WriteSectionHeading(278);
    Insert("\r");
    ApplyElement(LineFormat(kDetailLine, 1));
    Insert(
        OBStringUtil::FormatText(OmbrelString(279) + " %s\r", {OBStringUtil::IntToGroupedString(statistics.mWords)}));
    Insert(OBStringUtil::FormatText(OmbrelString(280) + " %s\r\r",
                                    {OBStringUtil::IntToGroupedString(statistics.mParagraphs)}));
}

void OBStatisticsReport::WriteElements(const OBScriptStatistics& statistics)
{
    WriteSectionHeading(281);
    Insert("\r");
    // Two tab stops for the count and the percentage; the tabs in the head line and the rows below
    // move to them.
    Result().SetTab(OBValueTriple(kFirstColumn, kLeftTab, 1), OBSelectionRangeSpec());
    Result().SetTab(OBValueTriple(kSecondColumn, kLeftTab, 1), OBSelectionRangeSpec());
    ApplyElement(LineFormat(kSecondHeadingLine, 1));
    Insert(OmbrelString(282) + "\t" + OmbrelString(283) + "\t" + OmbrelString(kWordsHeading) + "\r\r");
    ApplyElement(LineFormat(kDetailLine, 1));
    const std::vector<OBElement>& elements = Source().Elements().GetElements();
    // Finish fills the counts in the order of the script's element list, so one index serves both.
    // The second test keeps the loop inside the counts if the list is longer.
    for (std::size_t index = 0; index < elements.size() && index < statistics.mElementParagraphs.size(); ++index) {
        Insert(elements[index].GetDisplayName() + "\t" + std::to_string(statistics.mElementParagraphs[index]) + "\t" +
               std::to_string(statistics.mElementWordPercentages[index]) + "%\r");
    }
    Insert("\r");
}

void OBStatisticsReport::WriteCharacters(const OBScriptStatistics& statistics)
{
    WriteSectionHeading(284);
    for (const OBCharacterStatistics& character : statistics.mCharacters)
        WriteCharacter(character);
    Insert("\r");
}

void OBStatisticsReport::WriteCharacter(const OBCharacterStatistics& character)
{
    ApplyElement(LineFormat(kSecondHeadingLine, 1));
    Insert("\r" + character.mName + "\r");
    // Kept in a variable because the lines below return to it after passages in other formats.
    const OBReportLineFormat detail = LineFormat(kDetailLine, 2);
    ApplyElement(detail);
    // The values go in as cues, their share, dialogue words and their share; the string's
    // placeholders must follow that order.
    Insert(OBStringUtil::FormatText(OmbrelString(285), {OBStringUtil::IntToGroupedString(character.mCues),
                                                        std::to_string(character.mCuePercentage),
                                                        OBStringUtil::IntToGroupedString(character.mDialogueWords),
                                                        std::to_string(character.mDialoguePercentage)}) +
           "\r");
    Insert(OmbrelString(286));
    // The partner's name gets its own format in the middle of a line: the label before it and the
    // return after it are in the detail format. Without a partner the label stands alone.
    ApplyElement(LineFormat(kSceneLine, 2));
    Insert(character.mMainPartner);
    ApplyElement(detail);
    Insert("\r");
    // The label and the page list go together, so a character without long speeches gets neither.
    if (!character.mLongSpeechPages.empty()) {
        Insert(OmbrelString(287) + "\r");
        ApplyElement(LineFormat(kDetailLine, 3));
        Insert(PageList(character.mLongSpeechPages) + "\r");
    }
    ApplyElement(detail);
    Insert(OmbrelString(288) + "\r");
    ApplyElement(LineFormat(kDetailLine, 3));
    for (const OBCharacterSceneStatistics& scene : character.mScenes) {
        // One string serves a single cue and the other the remaining counts; both receive the same
        // three values in the same order.
        Insert(OBStringUtil::FormatText(AdditionalString(scene.mCues == 1 ? 147 : 146),
                                        {scene.mHeading, PageLabel(scene.mPage), std::to_string(scene.mCues)}) +
               "\r");
    }
}

void OBStatisticsReport::WriteScenes(const OBScriptStatistics& statistics)
{
    WriteSectionHeading(289);
    // The script's total goes along because a scene's record holds its words but not its share.
    for (const OBSceneStatistics& scene : statistics.mScenes)
        WriteScene(scene, statistics.mWords);
}

void OBStatisticsReport::WriteScene(const OBSceneStatistics& scene, std::int32_t totalWords)
{
    ApplyElement(LineFormat(kSecondHeadingLine, 1));
    Insert("\r" + scene.mHeading + "\r");
    ApplyElement(LineFormat(kDetailLine, 2));
    // The share is worked out here: 150 words of 2,000 are 7.5 percent and print as 7.
    Insert(OmbrelString(18) + " #" + PageLabel(scene.mPage) + "   " + std::to_string(scene.mWords) + OmbrelString(290) +
           std::to_string(OBStatisticsGetter::Percentage(scene.mWords, totalWords)) + "%)\r");
    // A detail format made italic for the two labels below. The font is a copy, so it has to be
    // set back into the element; adding the style with "or" keeps the styles already there.
    OBReportLineFormat italic = LineFormat(kDetailLine, 2);
    OBFontSpec font = italic.Font();
    font.SetStyle(font.GetStyle() | OBFontStyle::Italic);
    italic.Element().SetFont(font);
    // Label and list are written together, so a scene without cues shows no empty list.
    if (!scene.mCharacters.empty()) {
        ApplyElement(italic);
        Insert(OmbrelString(69) + "\r");
        ApplyElement(LineFormat(kSceneLine, 3));
        Insert(Joined(scene.mCharacters) + "\r");
    }
    if (!scene.mSameLocation.empty()) {
        ApplyElement(italic);
        Insert(OmbrelString(291) + "\r");
        ApplyElement(LineFormat(kDetailLine, 3));
        for (const std::string& line : scene.mSameLocation)
            Insert(line + "\r");
    }
}

void OBStatisticsReport::WriteSwearWords(const OBScriptStatistics& statistics)
{
    WriteSectionHeading(292);
    // The notice has no line format of its own: style, size and alignment are set directly on the
    // selection, after the section heading is written and before the notice is inserted.
    Result().SetFontDesc(OBFontDescStyle(OBFontStyle::Italic), OBSelectionRangeSpec(), false);
    Result().SetFontDesc(OBFontDescSize(kNoticeSize), OBSelectionRangeSpec(), false);
    Result().SetParagraphDesc(OBParagraphDescAlignment(OBAlignment::Full), OBSelectionRangeSpec());
    Insert(OmbrelString(293) + OmbrelString(294) + OmbrelString(295) + "\r\r");
    for (const OBSwearWordStatistics& word : statistics.mSwearWords)
        WriteSwearWord(word);
}

void OBStatisticsReport::WriteSwearWord(const OBSwearWordStatistics& word)
{
    ApplyElement(LineFormat(kSecondHeadingLine, 1));
    Insert("\"" + word.mWord + "\" " + OBStringUtil::FormatText(AdditionalString(148), {std::to_string(word.mCount)}) +
           "\r");
    ApplyElement(LineFormat(kDetailLine, 2));
    Insert(OmbrelString(296) + "\r");
    ApplyElement(LineFormat(kDetailLine, 3));
    // Copied from the set into the vector PageList takes; the pages come out in ascending order
    // without repeats.
    Insert(PageList(std::vector<std::int32_t>(word.mPages.begin(), word.mPages.end())) + "\r");
    // A word found outside speech alone has no speakers, so their label and list are skipped.
    if (word.mSpeakers.empty())
        return;
    ApplyElement(LineFormat(kDetailLine, 2));
    Insert(OmbrelString(297) + "\r");
    ApplyElement(LineFormat(kSceneLine, 3));
    Insert(Joined(std::vector<std::string>(word.mSpeakers.begin(), word.mSpeakers.end())) + "\r\r");
}

// Prints page labels rather than indices and keeps order and repeats: indices 4, 4 and 7 give
// three labels, the first two alike.
std::string OBStatisticsReport::PageList(const std::vector<std::int32_t>& pages)
{
    std::vector<std::string> labels;
    for (const std::int32_t page : pages)
        labels.push_back(PageLabel(page));
    return Joined(labels);
}
