/*
 * Tests pop-up buttons whose last item, Other, asks the user for a value that the list may not
 * have. One template fixture builds the size, spacing and colour buttons from a JSON item list,
 * records the item numbers they broadcast and answers their questions from a script. Answers are
 * used in the order they were queued, so they must be in place before the choice that asks. The
 * checks keep two things apart: the item shown, and the value or colour behind it, which the item
 * number alone does not give once Other is showing.
 */
#include "Macintosh/controls/OMOtherPopupButton.h"

#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace {

// Items count from 1, so this is the place of Other, the last of the 17 entries in kColors.
constexpr SInt32 kColorOther = 17;

QJsonObject PopupWith(const QJsonArray& items)
{
    return {{"id", 5}, {"frame", QJsonArray{0, 0, 80, 20}}, {"items", items}};
}

// The dividing line "(-" takes up an item number too, which makes Other item 5 and not 4.
const QJsonArray kSizes{"9", "10", "12", "(-", "Other\xC9"};
const QJsonArray kColors{"White",      "Yellow", "Orange",     "Red",       "Pink",    "Violet",
                         "Blue",       "Cyan",   "Light Green", "Green",    "Brown",   "Light Brown",
                         "Light Gray", "Granite", "Dark Gray",  "Black",    "Other\xC9"};

class HeardValues : public LListener {
public:
    void ListenToMessage(MessageT /*message*/, void* parameter) override { items.push_back(*static_cast<SInt32*>(parameter)); }
    std::vector<SInt32> items;
};

template <class Button> class PopupTest : public ::testing::Test {
protected:
    // The listener is added in the body because mHeard is declared after the button and does not
    // exist until the initializers have run.
    explicit PopupTest(const QJsonArray& items) : mDescription(PopupWith(items)), mStream(mDescription), mButton(mStream)
    {
        mButton.AddListener(&mHeard);
    }

    // Builds the answer of a user who typed this text and pressed OK.
    static OBAnswer Entered(const char* text)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mText = text;
        return answer;
    }

    // The order of these fields matters: the stream is built from the description and the button
    // from the stream.
    QJsonObject mDescription;
    LStream mStream;
    Button mButton;
    HeardValues mHeard;
    ScriptedResponder mResponder;
};

class OMSizePopupButtonTest : public PopupTest<OMSizePopupButton> {
protected:
    OMSizePopupButtonTest() : PopupTest(kSizes) {}
    static constexpr SInt32 kOther = 5;
};

TEST_F(OMSizePopupButtonTest, EveryChoiceIsHeardOnceWithItsValueTheSameItemAgainToo)
{
    EXPECT_EQ(mButton.GetChosenValue(), 0);
    mButton.ChooseItem(3);
    mButton.ChooseItem(3);
    EXPECT_EQ(mHeard.items, (std::vector<SInt32>{3, 3}));
    EXPECT_EQ(mButton.GetChosenValue(), 12);
    // Item 0 is no item, so the count of broadcasts stays at two.
    mButton.ChooseItem(0);
    EXPECT_EQ(mHeard.items.size(), 2u);
}

TEST_F(OMSizePopupButtonTest, OtherKeepsAValueUpTo199WhileShowingOtherAndIgnoresTheRest)
{
    mButton.ChooseItem(3);
    // Two numbers out of range, a cancel, then the highest size accepted.
    mResponder.Then(OBQuestion::Kind::Text, Entered("200"))
        .Then(OBQuestion::Kind::Text, Entered("0"))
        .Then(OBQuestion::Kind::Text, OBAnswer::kCancel)
        .Then(OBQuestion::Kind::Text, Entered("199"));
    // Each refused answer leaves the size at 12, though the button goes on showing Other.
    for (int i = 0; i < 3; ++i) {
        mButton.ChooseItem(kOther);
        EXPECT_EQ(mButton.GetChosenValue(), 12);
        EXPECT_EQ(mButton.GetValue(), kOther);
    }
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Size:");
    // The question opens with the size still in force, so neither 200 nor 0 was kept.
    EXPECT_EQ(mResponder.LastAsked().mText, "12");
    mButton.ChooseItem(kOther);
    EXPECT_EQ(mButton.GetChosenValue(), 199);
    EXPECT_EQ(mButton.GetValue(), kOther);
    // One broadcast for item 3, three for the refused answers and one for 199: refusing a value
    // does not silence the choice.
    EXPECT_EQ(mHeard.items.size(), 5u);
}

TEST_F(OMSizePopupButtonTest, AValueAskedForThatTheListHasSelectsItsItem)
{
    // 10 is item 2 of the list, so the button moves there from Other, and the single broadcast
    // carries 2, not 5.
    mResponder.Then(OBQuestion::Kind::Text, Entered("10"));
    mButton.ChooseItem(kOther);
    EXPECT_EQ(mButton.GetValue(), 2);
    EXPECT_EQ(mButton.GetChosenValue(), 10);
    EXPECT_EQ(mHeard.items, std::vector<SInt32>{2});
}

TEST_F(OMSizePopupButtonTest, SelectingAValueShowsItsItemOrOtherAndIsHeardWhenTheItemChanges)
{
    // 9 is item 1 and is heard. 0 adds no broadcast. 14 is not in the list, so Other is heard; 15
    // leaves Other showing, so the value changes without a broadcast.
    mButton.SelectValue(9);
    mButton.SelectValue(0);
    mButton.SelectValue(14);
    mButton.SelectValue(15);
    EXPECT_EQ(mHeard.items, (std::vector<SInt32>{1, kOther}));
    EXPECT_EQ(mButton.GetChosenValue(), 15);
}

class OMSpacePopupButtonTest : public PopupTest<OMSpacePopupButton> {
protected:
    OMSpacePopupButtonTest() : PopupTest(QJsonArray{"1", "2", "Other\xC9"}) {}
};

TEST_F(OMSpacePopupButtonTest, OtherAsksWithTheSpacingCaption)
{
    mResponder.Then(OBQuestion::Kind::Text, Entered("7"));
    mButton.ChooseItem(3);
    EXPECT_EQ(mButton.GetChosenValue(), 7);
    // Just the closing colon is checked, so the caption's wording may change.
    EXPECT_EQ(mResponder.LastAsked().mMessage.back(), ':');
}

class OMColorPopupButtonTest : public PopupTest<OMColorPopupButton> {
protected:
    OMColorPopupButtonTest() : PopupTest(kColors) {}
};

TEST_F(OMColorPopupButtonTest, AColorSelectsItsStandardItemOrOther)
{
    EXPECT_EQ(mButton.GetChosenColor(), OBColor::Black());
    // This grey matches item 13, Light Gray. The next colour matches no item, so Other shows and
    // the exact colour is kept.
    mButton.SelectValue(OBColor(0xC000, 0xC000, 0xC000));
    EXPECT_EQ(mButton.GetValue(), 13);
    mButton.SelectValue(OBColor(0x1234, 0, 0));
    EXPECT_EQ(mButton.GetValue(), kColorOther);
    EXPECT_EQ(mButton.GetChosenColor(), OBColor(0x1234, 0, 0));
    mButton.ChooseItem(4);
    // Items count from 1 but standard colours from 0, so item 4 is colour 3.
    EXPECT_EQ(mButton.GetChosenColor(), OMStandardColor(3));
}

TEST_F(OMColorPopupButtonTest, OtherAsksThePickerFromTheKeptColor)
{
    OBAnswer picked;
    picked.mChoice = OBAnswer::kOK;
    // Standard colour 1 belongs to item 2, so this pick should move the button off Other.
    picked.mColor = OMStandardColor(1);
    mResponder.Then(OBQuestion::Kind::ChooseColor, picked).Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    // Sets the grey that the first picker must open with.
    mButton.ChooseItem(13);
    mButton.ChooseItem(kColorOther);
    EXPECT_EQ(mResponder.LastAsked().mColor, OBColor(0xC000, 0xC000, 0xC000));
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Select a color:");
    EXPECT_EQ(mButton.GetValue(), 2);
    // The picker is cancelled this time: Other stays showing and is heard, while the colour picked
    // before remains.
    mButton.ChooseItem(kColorOther);
    EXPECT_EQ(mButton.GetValue(), kColorOther);
    EXPECT_EQ(mButton.GetChosenColor(), OMStandardColor(1));
    EXPECT_EQ(mHeard.items, (std::vector<SInt32>{13, 2, kColorOther}));
}

} // namespace
