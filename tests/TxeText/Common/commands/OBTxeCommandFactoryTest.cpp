/*
 * Runs format commands against a real text and reads the result back from the text, so the whole
 * path from menu number and item text to changed formatting is covered. The fixture makes one
 * selected five-character text per test, and a factory subclass supplies fixed colour answers in
 * place of asking a user. Percentages are also tried directly on the scale function.
 */
#include "TxeText/Common/commands/OBTxeCommandFactory.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/commands/OBTxeCommand.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// "Other" stands for a colour the user was asked for and declined.
class NamedColors : public OBTxeCommandFactory {
protected:
    std::optional<OBColor> ColorNamed(const std::string& itemText) const override
    {
        if (itemText == "Other")
            return std::nullopt;
        // A name other than Red falls back to black, so red read back from the text shows that the
        // item's own name arrived here.
        return itemText == "Red" ? OBColor(0xFFFF, 0, 0) : OBColor::Black();
    }
};

class OBTxeCommandFactoryTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(nullptr, nullptr);
        mText->InsertString("Hello", OBRangeSpec(0, 0));
        // The commands are given no range, so the characters they should change are selected here;
        // Font() reads the same range, 0 to 5.
        mText->SetSelection(OBRangeSpec(0, 5), 0);
    }
    void TearDown() override
    {
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    bool Run(std::int32_t menu, const std::string& item)
    {
        return NamedColors().MakeCommand(menu, mText.get(), item)->Execute();
    }
    OBFontDesc Font() { return mText->GetFontDesc(OBRangeSpec(0, 5)); }

    std::unique_ptr<OBTxeText> mText;
};

TEST_F(OBTxeCommandFactoryTest, EachFormatMenuMakesTheCommandOfItsItem)
{
    EXPECT_TRUE(Run(OBFormatMenu::kFonts, "Times"));
    EXPECT_EQ(Font().GetName(), "Times");
    EXPECT_TRUE(Run(OBFormatMenu::kSizes, "18"));
    EXPECT_EQ(Font().GetSize(), 18);
    EXPECT_TRUE(Run(OBFormatMenu::kTextColors, "Red"));
    EXPECT_EQ(Font().GetTextColor(), OBColor(0xFFFF, 0, 0));
    EXPECT_TRUE(Run(OBFormatMenu::kHighlightColors, "Red"));
    EXPECT_EQ(Font().GetBackgroundColor(), OBColor(0xFFFF, 0, 0));
    EXPECT_TRUE(Run(OBFormatMenu::kScaling, "150%"));
    EXPECT_EQ(mText->ScaleThousandths(), 1571);
}

TEST_F(OBTxeCommandFactoryTest, ADeclinedColourIsTakenAndChangesNothing)
{
    EXPECT_TRUE(Run(OBFormatMenu::kTextColors, "Red"));
    EXPECT_TRUE(Run(OBFormatMenu::kHighlightColors, "Red"));
    // A declined colour still counts as handled, so Execute answers true. The red set beforehand
    // would be lost if a fallback colour were applied instead.
    EXPECT_TRUE(Run(OBFormatMenu::kTextColors, "Other"));
    EXPECT_TRUE(Run(OBFormatMenu::kHighlightColors, "Other"));
    EXPECT_EQ(Font().GetTextColor(), OBColor(0xFFFF, 0, 0));
    EXPECT_EQ(Font().GetBackgroundColor(), OBColor(0xFFFF, 0, 0));
}

TEST(OBScaleOfPercentTest, APercentageTakesTheScaleOfItsBand)
{
    // The scale steps up between 79 and 80, from 714 to 857, while 114 still gives the 1000 of
    // 100%. The percent sign is optional, and text without a number gets the lowest scale, 714.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"75%", 714}, {"79", 714},   {"80", 857},    {"100%", 1000}, {"114", 1000}, {"125%", 1285},
        {"150%", 1571}, {"175%", 1857}, {"200%", 2000}, {"250%", 2429}, {"263", 2429}, {"300%", 2857},
        {"abc", 714},
    };
    for (const auto& [text, scale] : cases)
        EXPECT_EQ(OBScaleOfPercent(text), scale) << text;
}

TEST_F(OBTxeCommandFactoryTest, AnUnknownMenuOrATextOfAnotherKindIsNotHandled)
{
    const std::unique_ptr<OBCommandImp> command = NamedColors().MakeCommand(150, mText.get(), "Times");
    ASSERT_NE(dynamic_cast<OBNotHandledCommand*>(command.get()), nullptr);
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ(OBNotHandledCommand::kErrorCode, -99);

    EXPECT_FALSE(NamedColors().MakeCommand(OBFormatMenu::kFonts, nullptr, "Times")->Execute());
}

} // namespace
