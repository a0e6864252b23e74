/*
 * Runs the font dialog with a scripted user and checks what it shows at first and what it writes
 * back into a font description. Steps are queued before the dialog is started, because the call
 * returns only after the dialog has closed: they look at items, change them and may send a closing
 * message. The last tests carry the result further, once onto a text with mixed styles and once
 * through the common dialog factory.
 */
#include "TxeText/Macintosh/OMFontDialog.h"

#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/FrameworkClasses.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Step = ScriptedResponder::DialogStep;

// Bold and Italic have the style bits 1 and 2, and their boxes happen to have the item numbers 1
// and 2 as well.
constexpr std::uint32_t kBold = 1;
constexpr std::uint32_t kItalic = 2;

class OMFontDialogTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        RegisterFrameworkClasses();
    }
    void TearDown() override
    {
        // Work the closed dialogs left in the run loop is finished while the engine still runs.
        RunLoop::Instance().RunUntilIdle();
        MacEngineFixture::TearDown();
    }

    static OBFontDesc Plain(const std::string& name, std::int32_t size)
    {
        OBFontDesc desc;
        desc.SetName(name);
        desc.SetSize(size);
        // Setting the style to 0 states that no style is on, unlike a description whose styles
        // were never set.
        desc.SetStyle(0);
        return desc;
    }

    ScriptedResponder mUser;
};

TEST_F(OMFontDialogTest, OKGivesTheChosenFontSizeAndStylesWithEveryStyleBitValid)
{
    const std::string family = Drawing::Font::InstalledFamilies().front();
    OBFontDesc desc = Plain("no such font", 12);
    // The high bit has no box in the dialog. The result is italic alone, so a style without a box
    // does not survive OK.
    desc.SetStyle(kBold | 0x40000000);
    mUser.ThenDialog({Step()
                          .Look([](const OBModalDialog& dialog) {
                              // A font that is not installed matches no entry, so the popup shows
                              // 0.
                              EXPECT_EQ(dialog.GetValue(OMFontDialog::kFontPopup), 0);
                              EXPECT_EQ(dialog.GetValue(OMFontDialog::kSizeField), 12);
                              EXPECT_EQ(dialog.GetValue(1), 1);
                              EXPECT_EQ(dialog.GetValue(2), 0);
                          })
                          .Text(OMFontDialog::kFontPopup, family)
                          .Value(OMFontDialog::kSizeField, 18)
                          .Value(1, 0)
                          .Value(2, 1)});
    EXPECT_TRUE(RunFontDialog(desc, false));
    EXPECT_EQ(desc.GetName(), family);
    EXPECT_EQ(desc.GetSize(), 18);
    EXPECT_EQ(desc.GetStyle(), kItalic);
    // Every box was either on or off, so the description now decides all styles, also those it
    // switches off.
    EXPECT_EQ(desc.GetValidStyles(), 0xFFFFFFFFu);
}

TEST_F(OMFontDialogTest, EachStyleBoxGivesTheStyleItsTitleNames)
{
    namespace Style = OBFontStyle;
    const std::map<std::string, std::uint32_t> named = {
        {"Bold", Style::Bold}, {"Italic", Style::Italic}, {"Underline", Style::Underline},
        {"Strikethrough", Style::Strikeout}, {"All Caps", Style::AllCaps}, {"Small Caps", Style::SmallCaps},
        {"Double Underline", Style::DoubleUnderline}, {"Word Underline", Style::WordUnderline},
        {"Dotted Underline", Style::DottedUnderline}, {"All Lowercase", Style::AllLower},
        {"Superscript", Style::SuperScript}, {"Subscript", Style::SubScript}};
    // Each round starts from a plain description and ticks one box, so the resulting style must be
    // exactly that box's bit.
    for (std::int32_t box = 1; box <= 12; ++box) {
        OBFontDesc desc = Plain("Courier Ombrel", 12);
        std::string title;
        mUser.ThenDialog({Step()
                              .Look([&title, box](const OBModalDialog& dialog) { title = dialog.GetText(box); })
                              .Value(box, 1)});
        ASSERT_TRUE(RunFontDialog(desc, false));
        // Must stop the test on an unknown title, because the lookup below would throw.
        ASSERT_EQ(named.count(title), 1u) << box << " " << title;
        EXPECT_EQ(desc.GetStyle(), named.at(title)) << title;
    }
}

TEST_F(OMFontDialogTest, TheFontIsFoundWhateverItsCaseAndBasicStylesOnlyDisablesTheBoxesPastThree)
{
    const std::string family = Drawing::Font::InstalledFamilies().front();
    std::string shouted = family;
    for (char& letter : shouted)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    OBFontDesc desc = Plain(shouted, 10);
    mUser.ThenDialog({Step()
                          .Look([&family](const OBModalDialog& dialog) {
                              EXPECT_EQ(dialog.GetText(OMFontDialog::kFontPopup), family);
                              // With basic styles only, boxes 1 to 3 can be used and 4 to 12 are
                              // disabled.
                              for (std::int32_t box = 1; box <= 12; ++box)
                                  EXPECT_EQ(dialog.IsEnabled(box), box <= 3) << box;
                          })
                          .Send(OBModalDialog::kOK)});
    EXPECT_TRUE(RunFontDialog(desc, true));
    // The name comes back in the installed spelling, not in the capitals it was given in.
    EXPECT_EQ(desc.GetName(), family);
}

TEST_F(OMFontDialogTest, CancelLeavesTheDescriptionAsItWas)
{
    OBFontDesc desc = Plain("Courier Ombrel", 12);
    const OBFontDesc before = desc;
    // The first step changes size and bold and leaves the dialog open, so the second cancels a
    // dialog that really holds changes.
    mUser.ThenDialog({Step().Value(OMFontDialog::kSizeField, 30).Value(1, 1).Send(4), Step().Send(OBModalDialog::kCancel)});
    EXPECT_FALSE(RunFontDialog(desc, false));
    EXPECT_EQ(desc.GetSize(), before.GetSize());
    EXPECT_EQ(desc.GetStyle(), before.GetStyle());
    EXPECT_EQ(desc.GetName(), before.GetName());
}

TEST_F(OMFontDialogTest, ABoldAndPlainSelectionShowsBoldMixedAndOKLeavesEachRunItsOwn)
{
    OBTxeText text(nullptr, nullptr);
    text.InsertText("Hello world", OBRangeSpec(0), false, false);
    // Only "Hello", offsets 0 to 4, becomes bold, so the whole text has no single answer for bold.
    text.ApplyFontDesc(OBFontDescStyle(kBold), OBRangeSpec(0, 5));
    OBFontDesc desc = text.GetFontDesc(OBRangeSpec(0, 11));
    mUser.ThenDialog({Step()
                          .Look([](const OBModalDialog& dialog) { EXPECT_EQ(dialog.GetValue(1), 2); })
                          .Value(2, 1)});
    ASSERT_TRUE(RunFontDialog(desc, false));
    // Bold was left mixed and is therefore not applied, while italic is. The first run ends up
    // bold and italic, the second only italic.
    text.ApplyFontDesc(desc, OBRangeSpec(0, 11));
    EXPECT_EQ(text.GetFontDesc(OBRangeSpec(0, 5)).GetStyle(), kBold | kItalic);
    EXPECT_EQ(text.GetFontDesc(OBRangeSpec(6, 11)).GetStyle(), kItalic);
}

TEST_F(OMFontDialogTest, TheCommonDialogFactoryRunsTheFontDialog)
{
    OBFontDesc desc = Plain("Courier Ombrel", 12);
    mUser.ThenDialog({Step().Value(OMFontDialog::kSizeField, 14)});
    // Called without the second argument; the dialog still takes the new size.
    EXPECT_TRUE(OBCommonDialogFactory::Get().RunFontDialog(desc));
    EXPECT_EQ(desc.GetSize(), 14);
}

} // namespace
