/*
 * Drives the page layout sheet through its tabs and checks when its values reach the text. Leaving
 * a panel writes that panel's values into the text, and a colour goes in as soon as it is picked,
 * so Cancel has to restore what the text held when the sheet opened. OK can instead refuse the
 * margins and keep the sheet open. The same sheet also serves texts other than the script, so some
 * tests open it on the title page or from a text document's own command.
 */
#include "Common/rich-text/OBRTText.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "tests/Macintosh/SheetFixture.h"

#include <QAbstractButton>

namespace {

constexpr PaneIDT kTopMargin = 6;
constexpr PaneIDT kBottomMargin = 8;
// Pane IDs are unique only within one panel: 2 is the header margin on the first and the sentence
// box on the second. PanelControl() therefore needs the panel's number too.
constexpr PaneIDT kHeaderMargin = 2;
constexpr PaneIDT kSplitsAtSentences = 2;
constexpr PaneIDT kSmartQuotes = 3;
constexpr PaneIDT kAutoCastList = FourCC("CAST");
constexpr PaneIDT kBackground = FourCC("BacK");

class OMPageLayoutSheetTest : public SheetFixture {
protected:
    std::unique_ptr<OMPageLayoutSheet> Open(OBMultiPageText& text)
    {
        return std::make_unique<OMPageLayoutSheet>(text, *mDocument, *mWindow);
    }
    static LControlPane& PanelControl(OMPageLayoutSheet& sheet, UInt16 panel, PaneIDT paneID)
    {
        // Searches the given panel only. The cast to a reference throws if the pane is of another
        // type, so a wrong ID fails the test at once.
        return dynamic_cast<LControlPane&>(*sheet.GetPanels().GetPanel(panel)->FindPaneByID(paneID));
    }
    // As the user does, through the tabs.
    static void ShowPanel(OMPageLayoutSheet& sheet, UInt16 panel) { Control(sheet, OMPageLayoutSheet::kTabsID).SetValue(panel); }
};

TEST_F(OMPageLayoutSheetTest, APanelShowsTheTextsValuesAndGivesThemBackWhenLeft)
{
    // Set before Open(), because the first panel is filled from the text when the sheet opens.
    Text().PageData().mTopMargin = 90;
    auto sheet = Open(Text());
    EXPECT_TRUE(IsWindowVisible(sheet->GetMacWindow()));
    EXPECT_TRUE(PanelControl(*sheet, 1, kTopMargin).GetWidget()->isVisible());
    EXPECT_EQ(PanelControl(*sheet, 1, kTopMargin).GetValue(), 90);
    PanelControl(*sheet, 1, kBottomMargin).SetValue(60);
    // Switching tabs makes the first panel hand over its values: the edited bottom margin becomes
    // 60, and the untouched top margin must come back as the same 90.
    ShowPanel(*sheet, 2);
    EXPECT_EQ(Text().PageData().mTopMargin, 90);
    EXPECT_EQ(Text().PageData().mBottomMargin, 60);
}

TEST_F(OMPageLayoutSheetTest, CancelPutsBackEveryValueTheTextHadAlsoTheHeaderOffset)
{
    const std::int32_t header = Text().PageData().mHeaderMargin;
    const std::int32_t top = Text().PageData().mTopMargin;
    const OBGenericRect<int> pageArea = Text().PageAreaBounds();
    auto sheet = Open(Text());
    PanelControl(*sheet, 1, kHeaderMargin).SetValue(header + 20);
    PanelControl(*sheet, 1, kTopMargin).SetValue(top + 10);
    // Leaving the panel puts the new margins into the text, and the ASSERT below confirms it;
    // otherwise Cancel would have nothing to put back.
    ShowPanel(*sheet, 2);
    ASSERT_EQ(Text().PageData().mHeaderMargin, header + 20);
    Click(*sheet, msg_Cancel);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_FALSE(IsWindowVisible(sheet->GetMacWindow()));
    EXPECT_EQ(Text().PageData().mHeaderMargin, header);
    EXPECT_EQ(Text().PageData().mTopMargin, top);
    // The page area is laid out from the margins, so it has to be restored along with them.
    EXPECT_EQ(Text().PageAreaBounds(), pageArea);
}

TEST_F(OMPageLayoutSheetTest, MarginsThatLeaveNoRoomForTextAreRefusedAndTheSheetStaysOpen)
{
    const std::int32_t top = Text().PageData().mTopMargin;
    const std::int32_t bottom = Text().PageData().mBottomMargin;
    auto sheet = Open(Text());
    // The two margins together take 800 of the page's height, which leaves too little for text.
    PanelControl(*sheet, 1, kTopMargin).SetValue(400);
    PanelControl(*sheet, 1, kBottomMargin).SetValue(400);
    // The alert comes up during the click on OK, so its answer has to be waiting.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(*sheet, msg_OK);
    EXPECT_EQ(mUser.Asked().size(), 1u);
    EXPECT_TRUE(sheet->IsOpen());
    // After a refusal the text still has its old margins, although the sheet stays open with the
    // rejected ones.
    EXPECT_EQ(Text().PageData().mTopMargin, top);
    EXPECT_EQ(Text().PageData().mBottomMargin, bottom);
    EXPECT_FALSE(mPlatform.mModified);
}

TEST_F(OMPageLayoutSheetTest, AnotherTextHasTheScriptOptionsDisabledAndKeepsNoScriptValue)
{
    const bool splits = Text().SplitsAtSentences();
    // The title page is not the script's text, so options that belong to the script do not apply
    // to it.
    auto sheet = Open(mDocument->GetTitlePage());
    ShowPanel(*sheet, 2);
    EXPECT_FALSE(PanelControl(*sheet, 2, kSplitsAtSentences).IsEnabled());
    EXPECT_FALSE(PanelControl(*sheet, 2, kAutoCastList).IsEnabled());
    // The pane and its Qt widget each have an enabled state, and the user sees only the widget's.
    EXPECT_FALSE(PanelControl(*sheet, 2, kAutoCastList).GetWidget()->isEnabled());
    EXPECT_TRUE(PanelControl(*sheet, 2, kSmartQuotes).IsEnabled());
    // A disabled box can still be set from code. This makes it differ from the script, so that OK
    // would change the script if it stored the box regardless.
    PanelControl(*sheet, 2, kSplitsAtSentences).SetValue(!splits);
    Click(*sheet, msg_OK);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Text().SplitsAtSentences(), splits);
}

TEST_F(OMPageLayoutSheetTest, OKWithSmartQuotesChangedMakesThemTheApplicationsDefault)
{
    const bool smart = Text().UsesSmartQuotes();
    // The preference starts equal to the text's setting, so the opposite value after OK can come
    // only from the sheet.
    OBAppPrefs::Instance().mSmartQuotes = smart;
    auto sheet = Open(Text());
    ShowPanel(*sheet, 2);
    PanelControl(*sheet, 2, kSmartQuotes).SetValue(!smart);
    Click(*sheet, msg_OK);
    EXPECT_EQ(Text().UsesSmartQuotes(), !smart);
    EXPECT_EQ(OBAppPrefs::Instance().mSmartQuotes, !smart);
    EXPECT_TRUE(mPlatform.mModified);
    // The preferences are shared by the whole process, so the old value goes back for the tests
    // that follow.
    OBAppPrefs::Instance().mSmartQuotes = smart;
}

TEST_F(OMPageLayoutSheetTest, BreakingAtSentencesFollowsTheBoxEachTimeThePanelIsLeft)
{
    // Starting from true, the box is turned off and left through tab 1, then turned on and left
    // through tab 3. Both directions are needed, since a setting that was stored only once would
    // pass the first check alone.
    Text().SetSplitsAtSentences(true);
    auto sheet = Open(Text());
    ShowPanel(*sheet, 2);
    PanelControl(*sheet, 2, kSplitsAtSentences).SetValue(0);
    ShowPanel(*sheet, 1);
    EXPECT_FALSE(Text().SplitsAtSentences());
    ShowPanel(*sheet, 2);
    PanelControl(*sheet, 2, kSplitsAtSentences).SetValue(1);
    ShowPanel(*sheet, 3);
    EXPECT_TRUE(Text().SplitsAtSentences());
}

TEST_F(OMPageLayoutSheetTest, AColourPickedGoesIntoTheTextAtOnceAndCancelTakesItBack)
{
    const OBColor before = static_cast<const OBTxeText&>(Text()).BackgroundColor();
    const OBColor picked(0x1111, 0x2222, 0x3333);
    auto sheet = Open(Text());
    ShowPanel(*sheet, 3);
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mColor = picked;
    // The colour question is asked during the click on the swatch, so the answer is queued before
    // it.
    mUser.Then(OBQuestion::Kind::ChooseColor, answer);
    auto& swatch = dynamic_cast<LColorSwatch&>(PanelControl(*sheet, 3, kBackground));
    static_cast<QAbstractButton*>(swatch.GetWidget())->click();
    // Checked with the panel still showing and before any OK, which proves that the colour does
    // not wait for either.
    EXPECT_EQ(static_cast<const OBTxeText&>(Text()).BackgroundColor(), picked);
    Click(*sheet, msg_Cancel);
    EXPECT_EQ(static_cast<const OBTxeText&>(Text()).BackgroundColor(), before);
}

TEST_F(OMPageLayoutSheetTest, ATextDocumentsPageLayoutCommandOpensTheSheetOnItsWindow)
{
    // This test builds a text document with a window of its own, so the classes of that window's
    // panes must be registered before the document is made.
    OMSinglePanelWindow::RegisterClasses();
    URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
    auto* document = new OMRTDocument(nullptr);
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
    // The command has to be reported as enabled for this document as well as obeyed, because the
    // menu goes by the status.
    document->FindCommandStatus(kCmdPageLayout, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(document->ObeyCommand(kCmdPageLayout, nullptr));
    OMPageLayoutSheet* sheet = document->GetPageLayoutSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet must hang on the text document's own window and not on the fixture's script
    // window.
    EXPECT_EQ(&sheet->GetParentWindow(), document->GetRTWindow());
    EXPECT_TRUE(IsWindowVisible(sheet->GetMacWindow()));
    document->Close();
}

} // namespace
