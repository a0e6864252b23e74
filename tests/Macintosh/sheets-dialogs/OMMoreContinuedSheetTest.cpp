/*
 * Works the sheet for the marks at page breaks and reads the outcome from the script's
 * OBMoreContinued. Open() builds the sheet over the fixture's document, and Settings() asks the
 * script afresh, so a check after OK or Cancel sees what was really stored. One test goes further
 * and follows the switches into the page's effective margins, since the marks take up room there.
 */
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/sheets-dialogs/OMMoreContinuedSheet.h"
#include "TxeText/Macintosh/OMFontDialog.h"
#include "platform/drawing/DrawingFont.h"
#include "tests/Macintosh/SheetFixture.h"

namespace {

constexpr PaneIDT kSwitches[] = {FourCC("BOPG"), 2, 5, 6};
constexpr PaneIDT kDialogueBottom = 3;
constexpr PaneIDT kFontDescription = FourCC("FTXT");

class OMMoreContinuedSheetTest : public SheetFixture {
protected:
    std::unique_ptr<OMMoreContinuedSheet> Open() { return std::make_unique<OMMoreContinuedSheet>(*mDocument, *mWindow); }
    const OBMoreContinued& Settings() const { return mDocument->GetScript().GetMoreContinued(); }
};

TEST_F(OMMoreContinuedSheetTest, CancelAfterAFontWasChosenLeavesTheScriptsFont)
{
    // Copied as a string, so a change to the script's font cannot alter the expected value too.
    const std::string font = Settings().GetFont().GetName();
    auto sheet = Open();
    const std::string family = Drawing::Font::InstalledFamilies().front();
    // The font dialog runs inside the click on its button, so its answers must be queued first.
    // The family comes from the installed list so that the popup has it.
    mUser.ThenDialog({ScriptedResponder::DialogStep()
                          .Text(OMFontDialog::kFontPopup, family)
                          .Value(OMFontDialog::kSizeField, 14)});
    Click(*sheet, OMMoreContinuedSheet::msg_Font);
    EXPECT_EQ(Control(*sheet, kFontDescription).GetDescriptor(), family + " 14");
    Click(*sheet, msg_Cancel);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Settings().GetFont().GetName(), font);
}

TEST_F(OMMoreContinuedSheetTest, OKWithEverySwitchOffRemovesTheMarksAndTheirRoom)
{
    // Margins so small that the marks' bands need room beyond them.
    Text().PageData().mTopMargin = 10;
    Text().PageData().mBottomMargin = 10;
    // Taken while all four switches are on, which the loop below confirms, to give the later
    // comparison its starting point.
    const std::int32_t topWithMarks = Text().EffectiveTopMargin();
    const std::int32_t bottomWithMarks = Text().EffectiveBottomMargin();
    auto sheet = Open();
    for (const PaneIDT box : kSwitches) {
        EXPECT_EQ(Control(*sheet, box).GetValue(), 1);
        Control(*sheet, box).SetValue(0);
    }
    Click(*sheet, msg_OK);
    EXPECT_FALSE(sheet->IsOpen());
    for (std::int32_t index = 0; index < 4; ++index)
        EXPECT_EQ(Settings().GetSwitch(index), 0) << index;
    const auto [header, footer] = Text().HeaderFooterHeights();
    EXPECT_LT(Text().EffectiveTopMargin(), topWithMarks);
    EXPECT_LT(Text().EffectiveBottomMargin(), bottomWithMarks);
    // Without marks, the greater of the page margin and the header's height plus its offset wins:
    // a height of 12 and an offset of 36 would give 48, while 0 and 4 would give 10.
    EXPECT_EQ(Text().EffectiveTopMargin(), std::max(10, header + Text().PageData().mHeaderMargin));
    EXPECT_EQ(Text().EffectiveBottomMargin(), std::max(10, footer + Text().PageData().mFooterMargin));
    EXPECT_TRUE(mPlatform.mModified);
}

TEST_F(OMMoreContinuedSheetTest, AMarkLongerThanTheOldFieldsHeldSurvivesOKWhole)
{
    OBMoreContinued settings = Settings();
    // A length of 300 is beyond the 255 that a length byte can count, so a cut on the way through
    // the field would show.
    const std::string mark(300, 'M');
    settings.SetDialogueBottom(mark);
    mDocument->GetScript().SetMoreContinued(settings);
    auto sheet = Open();
    EXPECT_EQ(Control(*sheet, kDialogueBottom).GetDescriptor(), mark);
    Click(*sheet, msg_OK);
    EXPECT_EQ(Settings().DialogueBottom(), mark);
}

TEST_F(OMMoreContinuedSheetTest, TypedMarksAndTheAutomaticSwitchReachTheScript)
{
    auto sheet = Open();
    Type(*sheet, kDialogueBottom, "(MORE TO COME)");
    Control(*sheet, FourCC("AUTO")).SetValue(0);
    Click(*sheet, msg_OK);
    EXPECT_EQ(Settings().DialogueBottom(), "(MORE TO COME)");
    EXPECT_EQ(Settings().GetAutomaticCharacterContinueds(), 0);
}

} // namespace
