// The statistics sheet and the three sort sheets (location, cast, scene), driven as the user drives them: what their
// controls show at opening, what OK stores and what Cancel keeps, and the report that runs with what OK stored.
#include "tests/Macintosh/report-sheets/ReportSheetFixture.h"

#include "Common/elements/OBElement.h"
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Macintosh/report-sheets/OMCastReportSheet.h"
#include "Macintosh/report-sheets/OMLocationReportSheet.h"
#include "Macintosh/report-sheets/OMSceneReportSheet.h"
#include "Macintosh/report-sheets/OMStatReportSheet.h"
#include "platform/drawing/DrawingFont.h"

namespace {

using StoredBytes = std::vector<std::uint8_t>;

// Takes the highest byte first: for size 4 the shifts are 24, 16, 8 and 0, so 5 becomes 0, 0, 0,
// 5. The size may be at most 4, because shifting a 32-bit value by 32 or more is undefined. The
// shift is signed so that it can drop below 0 and end the loop.
StoredBytes BigEndianBytes(std::uint32_t value, int size)
{
    StoredBytes bytes;
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

// Puts a four-byte length in front of the body. The length does not count itself: {1, 2} becomes
// 0, 0, 0, 2, 1, 2.
StoredBytes FramedBytes(const StoredBytes& body)
{
    StoredBytes framed = BigEndianBytes(static_cast<std::uint32_t>(body.size()), 4);
    framed.insert(framed.end(), body.begin(), body.end());
    return framed;
}

// Expected texts come from the string resources by number, so the comparisons hold whatever the
// wording of an entry is.
std::string OmbrelEntry(std::int32_t entry)
{
    return OBGetResString({"Ombrel", entry});
}

// The tests follow one path: store a record if the case needs one, build a sheet from it, act
// inside Run or Command, then read the record back through new prefs objects or as raw bytes. A
// sheet has to be built after the record it should show.
class OMReportSheetTest : public ReportSheetFixture {
protected:
    static constexpr PaneIDT kOK = OMReportSheet::kDefaultButton;
    static constexpr PaneIDT kCancel = OMReportSheet::msg_Dismiss;
    static constexpr PaneIDT kFont = OMReportSheet::kFontPopup;
    static constexpr PaneIDT kSort = OMSortedReportSheet::kSortPopup;
};

TEST_F(OMReportSheetTest, UntickingEveryStatisticsSectionDisablesOKAndTickingOneEnablesIt)
{
    OMStatReportSheet sheet(Window());
    const std::int32_t result = Run(sheet, [&] {
        EXPECT_TRUE(IsEnabled(sheet, kOK));
        // Characters and scenes are the sections ticked at opening, so these two clicks leave
        // none. Swear words starts unticked, and one click on it is enough to enable OK again.
        Click(sheet, OMStatReportSheet::kCharacters);
        Click(sheet, OMStatReportSheet::kScenes);
        EXPECT_FALSE(IsEnabled(sheet, kOK));
        // This click must do nothing: if it confirmed the sheet, the section ticked next would
        // come too late.
        Click(sheet, kOK);
        Click(sheet, OMStatReportSheet::kSwearWords);
        EXPECT_TRUE(IsEnabled(sheet, kOK));
        Click(sheet, kOK);
    });
    EXPECT_EQ(result, OMReportSheet::kConfirmed);
}

TEST_F(OMReportSheetTest, OKStoresTheThreeSectionsAndTheChosenFont)
{
    // Declared outside the block because the expected bytes are built from it once the sheet is
    // gone.
    std::string font;
    {
        OMStatReportSheet sheet(Window());
        Run(sheet, [&] {
            Click(sheet, OMStatReportSheet::kCharacters);
            Click(sheet, OMStatReportSheet::kSwearWords);
            Choose(sheet, kFont, 2);
            font = ItemText(sheet, kFont, 2);
            Click(sheet, kOK);
        });
        EXPECT_EQ(sheet.GetPrefs()->ElementPrefs().GetFontName(), font);
    }
    // An empty name would mean the pop-up gave no text for item 2, and the byte comparison below
    // would then prove nothing about the font.
    ASSERT_FALSE(font.empty());
    StoredBytes body = {0, 0, 0, 1, 0, 1};
    StoredBytes name = BigEndianBytes(static_cast<std::uint32_t>(font.size()), 4);
    name.insert(name.end(), font.begin(), font.end());
    // The name is framed twice, once as a string and once as the element part, and the whole body
    // a third time. A six-letter font gives 10 bytes, then 14, then a body of 20 and a record of
    // 24.
    const StoredBytes elements = FramedBytes(name);
    body.insert(body.end(), elements.begin(), elements.end());
    EXPECT_EQ(Stored(OBStatisticsReportPrefs::kStoreKey), FramedBytes(body));
}

TEST_F(OMReportSheetTest, CancelAfterChangesKeepsWhatTheSheetOpenedWith)
{
    {
        OBStatisticsReportPrefs stored;
        stored.SetIncludeSwearWords(true);
        // The pop-up cannot show this font and shows another family instead. A Cancel that stored
        // what the controls show would therefore change the bytes, even if the user had touched
        // nothing.
        stored.ElementPrefs().SetFontName("No Such Font");
    }
    const StoredBytes before = Stored(OBStatisticsReportPrefs::kStoreKey);
    {
        OMStatReportSheet sheet(Window());
        const std::int32_t result = Run(sheet, [&] {
            Click(sheet, OMStatReportSheet::kCharacters);
            Click(sheet, OMStatReportSheet::kSwearWords);
            Choose(sheet, kFont, 3);
            Click(sheet, kCancel);
        });
        EXPECT_EQ(result, OMReportSheet::kCancelled);
    }
    EXPECT_EQ(Stored(OBStatisticsReportPrefs::kStoreKey), before);
}

// A font that is not installed is drawn in the script family: the pop-up shows that one, and OK stores it.
TEST_F(OMReportSheetTest, AStoredFontThatIsNotInstalledShowsTheFamilyTheReportIsDrawnIn)
{
    OBLocationReportPrefs().ElementPrefs().SetFontName("No Such Font");
    {
        OMLocationReportSheet sheet(Window());
        // Items count from 1 and 0 means none is chosen, so the item's text can be asked for only
        // after this check.
        ASSERT_NE(Value(sheet, kFont), 0);
        EXPECT_EQ(ItemText(sheet, kFont, Value(sheet, kFont)), Drawing::Font::kScriptFamily);
        Run(sheet, [&] { Click(sheet, kOK); });
    }
    EXPECT_EQ(OBLocationReportPrefs().ElementPrefs().GetFontName(), Drawing::Font::kScriptFamily);
}

TEST_F(OMReportSheetTest, TheCastSortListsItsEntriesInItsOwnOrder)
{
    OMCastReportSheet sheet(Window());
    std::vector<std::string> items;
    for (SInt32 item = 1; item <= sheet.GetPane<LPopupButton>(kSort).GetMenuItemCount(); ++item)
        items.push_back(ItemText(sheet, kSort, item));
    // The entries do not run in the order of their numbers: 114 stands third, after 115 and 116. A
    // position in the pop-up therefore cannot be worked out from the entry number.
    EXPECT_EQ(items, (std::vector<std::string>{OmbrelEntry(115), OmbrelEntry(116), OmbrelEntry(114), OmbrelEntry(117), OmbrelEntry(118), OmbrelEntry(119)}));
    EXPECT_EQ(Value(sheet, kSort), 1);
}

TEST_F(OMReportSheetTest, TheScenesFirstUseChoosesScriptOrderAndOKStoresItsText)
{
    {
        OMSceneReportSheet sheet(Window());
        EXPECT_EQ(Value(sheet, kSort), 1);
        Run(sheet, [&] { Click(sheet, kOK); });
    }
    // The record holds the item's text and not its position, which is why a choice has to be
    // matched against the items when a sheet opens.
    EXPECT_EQ(OBSceneReportPrefs().GetSortChoice(), OmbrelEntry(101));
}

// A choice in other wording (another language's strings) is none of the items: the sheet shows the report's default,
// so OK never stores a choice the report cannot sort by. Letter case alone does not make a choice another.
TEST_F(OMReportSheetTest, AStoredChoiceNoItemHasSelectsTheDefault)
{
    OBLocationReportPrefs().SetSortChoice("Nach Ort");
    OBCastReportPrefs().SetSortChoice("Nach Name");
    OBSceneReportPrefs().SetSortChoice("Nach Länge");
    {
        OMLocationReportSheet location(Window());
        OMCastReportSheet cast(Window());
        OMSceneReportSheet scene(Window());
        EXPECT_EQ(ItemText(location, kSort, Value(location, kSort)), OmbrelEntry(88));
        EXPECT_EQ(ItemText(cast, kSort, Value(cast, kSort)), OmbrelEntry(115));
        EXPECT_EQ(ItemText(scene, kSort, Value(scene, kSort)), OmbrelEntry(101));
        // Only the location sheet is confirmed, so only its record is checked for the default
        // replacing the unknown choice.
        Run(location, [&] { Click(location, kOK); });
    }
    EXPECT_EQ(OBLocationReportPrefs().GetSortChoice(), OmbrelEntry(88));
    std::string lower = OmbrelEntry(91);
    // The lowered text must still find its item, and the pop-up then shows the entry in its own
    // letter case.
    OBStringUtil::ToLower(lower);
    OBLocationReportPrefs().SetSortChoice(lower);
    OMLocationReportSheet sheet(Window());
    EXPECT_EQ(ItemText(sheet, kSort, Value(sheet, kSort)), OmbrelEntry(91));
}

TEST_F(OMReportSheetTest, TheCastBoxesGoThroughTheStoredRecordAndBack)
{
    {
        OMCastReportSheet sheet(Window());
        EXPECT_EQ(Value(sheet, OMCastReportSheet::kLines), 1);
        Run(sheet, [&] {
            // Lines and dialogue both open ticked, so one click each turns them off; appearances
            // is left alone and must stay on.
            Click(sheet, OMCastReportSheet::kLines);
            Click(sheet, OMCastReportSheet::kDialogue);
            // Item 3 of the cast sort is entry 114, the text expected in the record below.
            Choose(sheet, kSort, 3);
            Click(sheet, kOK);
        });
    }
    const OBCastReportPrefs stored;
    EXPECT_TRUE(stored.GetAppearances());
    EXPECT_FALSE(stored.GetLines());
    EXPECT_FALSE(stored.GetDialogue());
    EXPECT_EQ(stored.GetSortChoice(), OmbrelEntry(114));
    OMCastReportSheet again(Window());
    EXPECT_EQ(Value(again, OMCastReportSheet::kAppearances), 1);
    EXPECT_EQ(Value(again, OMCastReportSheet::kLines), 0);
    EXPECT_EQ(Value(again, OMCastReportSheet::kDialogue), 0);
    // The stored text leads back to the same position, 3, in a newly built sheet.
    EXPECT_EQ(Value(again, kSort), 3);
}

TEST_F(OMReportSheetTest, TheCastReportAfterOKLeavesOutTheColumnTheUserUnticked)
{
    Paragraphs({{OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
                {OBElement::kCharacter, "MARY"},
                {OBElement::kDialogue, "Hello."}});
    Text().Data().Data().mSmartTypeCharacters = {OBCharacter("MARY")};
    Command<OMCastReportSheet>(OBReportImp::kCastReport, [](OMCastReportSheet& sheet) {
        // Unticking this box takes out the column headed "Speaking Scenes". The check for
        // "Speeches" makes sure that the other columns are not lost with it.
        Click(sheet, OMCastReportSheet::kLines);
        Click(sheet, kOK);
    });
    ASSERT_EQ(mFactory->mOpened.size(), 1u);
    const std::string report = LastResultText();
    EXPECT_NE(report.find("MARY"), std::string::npos);
    EXPECT_NE(report.find("Speeches"), std::string::npos);
    EXPECT_EQ(report.find("Speaking Scenes"), std::string::npos);
}

TEST_F(OMReportSheetTest, TheLocationReportOnSceneIntroGroupsByIntro)
{
    Paragraphs({{OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
                {OBElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
                {OBElement::kSceneHeading, "INT. HALL - DAY"}});
    Command<OMLocationReportSheet>(OBReportImp::kLocationReport, [](OMLocationReportSheet& sheet) {
        // Item 5 is the scene intro, stored as the text of entry 91.
        Choose(sheet, kSort, 5);
        Click(sheet, kOK);
    });
    ASSERT_EQ(mFactory->mOpened.size(), 1u);
    const std::string report = LastResultText();
    // Two headings start with INT and one with EXT, so the counts are 2 and 1, the latter in the
    // singular. The returns on both sides make the match a whole line; the order of the groups is
    // left open.
    EXPECT_NE(report.find("\rINT (2 scenes)\r"), std::string::npos);
    EXPECT_NE(report.find("\rEXT (1 scene)\r"), std::string::npos);
    EXPECT_EQ(OBLocationReportPrefs().GetSortChoice(), OmbrelEntry(91));
}

TEST_F(OMReportSheetTest, CancellingTheSheetMakesNoReport)
{
    Command<OMSceneReportSheet>(OBReportImp::kSceneReport, [](OMSceneReportSheet& sheet) { Click(sheet, kCancel); });
    EXPECT_TRUE(mFactory->mOpened.empty());
}

} // namespace
