/*
 * Drives the header and footer sheet and compares its working text and boxes with what the
 * document's OBHeaderMgr holds. The tests that depend on certain manager values set them before
 * Open(), because the sheet takes its starting values from there, then bring a panel forward with
 * Show() and work its controls by ID. Edits stay inside the sheet until OK, after which the
 * manager is read again. Cancel has to leave both the manager and the platform's modified flag as
 * they were.
 */
#include "Common/script-text/OBSPText.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "Macintosh/sheets-dialogs/OMDocumentHeaderSheet.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/embedded/OBEmbeddedRefMsgHandler.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "tests/Macintosh/SheetFixture.h"

namespace {

constexpr UInt16 kHeaderPanel = 1;
constexpr UInt16 kOptionsPanel = 3;
// A message sent by a click, not a panel number, although it equals kOptionsPanel.
constexpr MessageT kPageNumberField = 3;

class OMHeaderSheetTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // The sheet's text panes are created by class ID, so the class must be registered before
        // Open().
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
    }

    std::unique_ptr<OMDocumentHeaderSheet> Open()
    {
        return std::make_unique<OMDocumentHeaderSheet>(*mWindow, mDocument.get(), Text());
    }
    OBHeaderMgr& Manager() { return Text().HeaderMgr(); }
    static void Show(OMHeaderSheet& sheet, UInt16 panel) { sheet.GetPanels()->SwitchToPanel(panel); }
};

TEST_F(OMHeaderSheetTest, EachFirstPageBoxIsEnabledOnlyWhileItsPartIsShown)
{
    Manager().SetHeaderVisible(true);
    Manager().SetFooterVisible(false);
    auto sheet = Open();
    Show(*sheet, kOptionsPanel);
    EXPECT_TRUE(Control(*sheet, OMHeaderSheet::kHeaderFirstPage).IsEnabled());
    EXPECT_FALSE(Control(*sheet, OMHeaderSheet::kFooterFirstPage).IsEnabled());
    // Swapping the two parts must switch the first-page boxes at once, before OK is clicked.
    Control(*sheet, OMHeaderSheet::kHeaderVisible).SetValue(0);
    Control(*sheet, OMHeaderSheet::kFooterVisible).SetValue(1);
    EXPECT_FALSE(Control(*sheet, OMHeaderSheet::kHeaderFirstPage).IsEnabled());
    EXPECT_TRUE(Control(*sheet, OMHeaderSheet::kFooterFirstPage).IsEnabled());
    Click(*sheet, msg_OK);
    EXPECT_FALSE(Manager().IsHeaderVisible());
    EXPECT_TRUE(Manager().IsFooterVisible());
}

TEST_F(OMHeaderSheetTest, TheStartingPageIsShownAsCountedAndStoredLessOne)
{
    Manager().SetPageNumberOffset(0);
    auto sheet = Open();
    Show(*sheet, kOptionsPanel);
    // The manager stores an offset: 0 is shown as page 1, and the 5 entered below comes back as 4.
    EXPECT_EQ(Control(*sheet, OMHeaderSheet::kStartingPage).GetValue(), 1);
    Control(*sheet, OMHeaderSheet::kStartingPage).SetValue(5);
    Click(*sheet, msg_OK);
    EXPECT_EQ(Manager().PageNumberOffset(), 4);
}

TEST_F(OMHeaderSheetTest, AFieldIsUndoneInOneStepInTheSheetAloneAndNoTextPanelTakesNone)
{
    auto sheet = Open();
    Show(*sheet, kHeaderPanel);
    OBTxeText& header = *sheet->GetHeaderText();
    const int before = header.TextLength();
    Click(*sheet, kPageNumberField);
    EXPECT_GT(header.TextLength(), before);
    EXPECT_TRUE(sheet->ObeyCommand(kCmdUndo, nullptr));
    EXPECT_EQ(header.TextLength(), before);
    // The insertion was undone by the sheet itself, so the document's own undo list must have
    // nothing in it.
    EXPECT_FALSE(mDocument->GetUndoMgr()->CanUndo());

    Show(*sheet, kOptionsPanel);
    // The options panel has no text to take a field, so this click must not reach the header that
    // was shown earlier.
    Click(*sheet, kPageNumberField + 1);
    EXPECT_EQ(header.TextLength(), before);
}

TEST_F(OMHeaderSheetTest, CancelLeavesTheDocumentAloneAndOKGivesItTheFieldsAndMarksItModified)
{
    const int stored = Manager().HeaderText().TextLength();
    {
        auto sheet = Open();
        Show(*sheet, kHeaderPanel);
        Click(*sheet, kPageNumberField);
        Click(*sheet, msg_Cancel);
        EXPECT_FALSE(sheet->IsOpen());
    }
    EXPECT_EQ(Manager().HeaderText().TextLength(), stored);
    EXPECT_FALSE(mPlatform.mModified);

    auto sheet = Open();
    Show(*sheet, kHeaderPanel);
    Click(*sheet, kPageNumberField);
    // Read while the sheet is open, to be compared with the manager's header after OK.
    const int withField = sheet->GetHeaderText()->TextLength();
    EXPECT_GT(withField, stored);
    // A field is an embedded object, and a text can draw it only if its handler knows that kind,
    // so the length alone would not prove the header usable.
    const auto drawsFields = [](OBTxeText& text) {
        return text.EmbeddedMsgHandler()->HandlesKind(OBEmbeddedHeaderObject::kType);
    };
    EXPECT_TRUE(drawsFields(*sheet->GetHeaderText())) << "the sheet draws its fields";
    Click(*sheet, msg_OK);
    EXPECT_EQ(Manager().HeaderText().TextLength(), withField);
    EXPECT_TRUE(drawsFields(Manager().HeaderText())) << "and so does the header it becomes";
    EXPECT_TRUE(mPlatform.mModified);
}

} // namespace
