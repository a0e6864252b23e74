/*
 * Checks that the value dialog shows the current number as text and changes it only when OK is
 * pressed on a whole number.
 */
#include "Core/Macintosh/questions/OMRunValueDialog.h"

#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OMRunValueDialogTest : public ::testing::Test {
protected:
    static OBAnswer Entered(const std::string& text)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mText = text;
        return answer;
    }
    ScriptedResponder mResponder;
};

TEST_F(OMRunValueDialogTest, OKWithANumberGivesItAndAnythingElseLeavesTheValue)
{
    // The spaces around 42 are accepted. A cancel, trailing letters and an empty entry must each
    // return false.
    mResponder.Then(OBQuestion::Kind::Text, Entered(" 42 "))
        .Then(OBQuestion::Kind::Text, OBAnswer::kCancel)
        .Then(OBQuestion::Kind::Text, Entered("4x"))
        .Then(OBQuestion::Kind::Text, Entered(""));
    std::int32_t value = 12;
    EXPECT_TRUE(OMRunValueDialog("Title", "Size:", value));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(mResponder.LastAsked().mTitle, "Title");
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Size:");
    // The prompt was filled from the value before the call, 12, not from the result.
    EXPECT_EQ(mResponder.LastAsked().mText, "12");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(OMRunValueDialog("", "Size:", value));
    // Still 42 from the first call, so none of the three refusals touched the variable.
    EXPECT_EQ(value, 42);
}

} // namespace
