/*
 * Checks the alert and text prompt functions by queueing the user's answers first and then reading
 * back the questions that were put. A ScriptedResponder gives out its answers in the order of the
 * Then calls and keeps what was asked, so each answer has to be queued before the call that needs
 * it. Two tables tie the pressed button to the number returned; the remaining tests cover refused
 * input, cancelling, and questions for which no answer was prepared.
 */
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using Kind = OBQuestion::Kind;

// The text alone would not do: the choice has to be OK for the prompt to take it as entered.
OBAnswer TextAnswer(const std::string& text)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mText = text;
    return answer;
}

struct ThreeButtonCase {
    OBAnswer::Choice pressed;
    std::int32_t expected;
};

class ThreeButtonAlert : public testing::TestWithParam<ThreeButtonCase> {};

TEST_P(ThreeButtonAlert, AnswersOneForTheFirstThreeForTheThirdTwoOtherwise)
{
    ScriptedResponder responder;
    responder.Then(Kind::Alert, GetParam().pressed);
    // The labels are passed with ampersands and must reach the question without them, "&Don't
    // Save" as "Don't Save".
    EXPECT_EQ(OBShowThreeButtonAlert("Title", "Why", "Message", "&Save", "&Cancel", "&Don't Save"),
              GetParam().expected);
    const OBQuestion& asked = responder.LastAsked();
    EXPECT_EQ(asked.mMessage, "Message");
    EXPECT_EQ(asked.mExplanation, "Why");
    EXPECT_EQ(asked.mAlertType, 1);
    EXPECT_EQ(asked.mOKText, "Save");
    EXPECT_EQ(asked.mCancelText, "Cancel");
    EXPECT_EQ(asked.mOtherText, "Don't Save");
    EXPECT_EQ(responder.Beeps(), 1);
}

// The numbers follow the order of the button arguments: Save is 1, Cancel 2 and Don't Save 3,
// although the third button is reported as kOther.
INSTANTIATE_TEST_SUITE_P(Buttons, ThreeButtonAlert,
                         testing::Values(ThreeButtonCase{OBAnswer::kOK, 1}, ThreeButtonCase{OBAnswer::kOther, 3},
                                         ThreeButtonCase{OBAnswer::kCancel, 2}));

// One row of the table: what is passed to the alert, the button pressed, then the number and the
// labels expected from it.
struct AlertCase {
    std::int32_t kind;
    std::string first, second;
    OBAnswer::Choice pressed;
    std::int32_t expected;
    std::string okShown, cancelShown;
};

class ShowAlert : public testing::TestWithParam<AlertCase> {};

TEST_P(ShowAlert, AnswersByKindWithTheKindsButtons)
{
    const AlertCase& c = GetParam();
    ScriptedResponder responder;
    responder.Then(Kind::Alert, c.pressed);
    EXPECT_EQ(OBShowAlert("Message", "", c.kind, OBDialogTypeCaution, 0, c.first, c.second), c.expected);
    const OBQuestion& asked = responder.LastAsked();
    EXPECT_EQ(asked.mOKText, c.okShown);
    EXPECT_EQ(asked.mCancelText, c.cancelShown);
    EXPECT_EQ(asked.mOtherText, "");
    // The caution type arrives as 2 for each kind of alert in the table, so the type does not
    // depend on the buttons.
    EXPECT_EQ(asked.mAlertType, 2);
    EXPECT_EQ(responder.Beeps(), 1);
}

// Kind 0 has one button, drops the labels passed in and answers 0 even when cancelled. Kind 1
// answers 0 or 1 and kind 2 answers 2 or 3, for OK and cancel in that order. Empty labels turn
// into a single space for kind 1 but into "OK" and "Cancel" for kind 2; labels that are given are
// shown as they are.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowAlert,
    testing::Values(AlertCase{0, "ignored", "ignored", OBAnswer::kCancel, 0, " ", ""},
                    AlertCase{1, "", "", OBAnswer::kOK, 0, " ", " "},
                    AlertCase{1, "", "", OBAnswer::kCancel, 1, " ", " "},
                    AlertCase{1, "Keep", "Drop", OBAnswer::kOK, 0, "Keep", "Drop"},
                    AlertCase{2, "", "", OBAnswer::kOK, 2, "OK", "Cancel"},
                    AlertCase{2, "", "", OBAnswer::kCancel, 3, "OK", "Cancel"},
                    AlertCase{2, "Replace", "Keep Both", OBAnswer::kOK, 2, "Replace", "Keep Both"}));

TEST(ShowAlert, WithoutADialogTypeIsRefused)
{
    ScriptedResponder responder;
    EXPECT_THROW(OBShowAlert("Message", "", 0, nullptr), OBAssert);
    // The refusal has to come before the question is put, so nothing may have been recorded.
    EXPECT_TRUE(responder.Asked().empty());
}

TEST(AskForText, ANumberOutsideTheRangeIsExplainedAndAskedForAgain)
{
    ScriptedResponder responder;
    // 31 is above the limit of 30, so an alert explains the range and the prompt returns; 12 is
    // then accepted. That makes three questions: text, alert, text.
    responder.Then(Kind::Text, TextAnswer("31")).Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Text, TextAnswer("12"));
    const OBAskTextResult result = OBAskForText("&Size:", "Font Size", "10", "Set", NumberRangeFilter(1, 30));
    EXPECT_FALSE(result.IsCancelled());
    EXPECT_EQ(result.mText, "12");
    EXPECT_EQ(result.AsInt(), 12);
    // An ASSERT, because the checks below index into the list and would read past its end if a
    // question were missing.
    ASSERT_EQ(responder.Asked().size(), 3u);
    const OBQuestion& first = responder.Asked()[0];
    EXPECT_EQ(first.mMessage, "Size:");
    EXPECT_EQ(first.mText, "10");
    EXPECT_EQ(first.mOKText, "Set");
    // The number filter asks for upper case; the plain Filter in a later test leaves this off.
    EXPECT_TRUE(first.mUpperCase);
    EXPECT_EQ(responder.Asked()[1].mMessage, "Please enter a value between 1 and 30.");
    // The second prompt starts from the refused entry, not from the initial "10", so the user can
    // correct what was typed.
    EXPECT_EQ(responder.Asked()[2].mText, "31");
}

TEST(AskForText, LettersCountAsZero)
{
    ScriptedResponder responder;
    responder.Then(Kind::Text, TextAnswer("ABC"));
    // No alert is queued, so "ABC" has to pass at the first attempt: it counts as 0, which lies
    // within 0 to 5. The text comes back unchanged.
    EXPECT_EQ(OBAskForText("Level", "", "", "", NumberRangeFilter(0, 5)).mText, "ABC");
}

TEST(AskForText, CancelAnswersNothingAndPlainTextTakesAnything)
{
    ScriptedResponder responder;
    responder.Then(Kind::Text, OBAnswer::kCancel).Then(Kind::Text, TextAnswer(""));
    const OBAskTextResult cancelled = OBAskForText("Name", "", "typed", "", Filter());
    EXPECT_TRUE(cancelled.IsCancelled());
    // The initial text "typed" must not show up as the result of a cancelled prompt.
    EXPECT_EQ(cancelled.mText, "");
    const OBAskTextResult empty = OBAskForText("Name", "", "", "", Filter(0, -1));
    // Confirming an empty field is an answer, and must be told apart from a cancel.
    EXPECT_FALSE(empty.IsCancelled());
    EXPECT_FALSE(responder.Asked()[1].mUpperCase);
}

TEST(ScriptedResponder, AnUnscriptedQuestionFailsTheTest)
{
    // The macro expects one non-fatal failure containing the given text and catches it, so the
    // responder's complaint does not fail this test itself.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            OBShowAlert("Unexpected", "", 0, OBDialogTypeNote);
        },
        "unscripted question: \"Unexpected\"");
}

TEST(ScriptedResponder, WithoutAnyResponderAQuestionThrows)
{
    // With no responder in place the question has to throw, not fall back on some default answer.
    EXPECT_THROW(OBShowAlert("Nobody listens", "", 0, OBDialogTypeNote), OBAssert);
}

} // namespace
