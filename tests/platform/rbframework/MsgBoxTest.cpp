/*
 * These tests put message boxes to a scripted responder instead of a user. Each test queues its
 * answers first, calls MsgBox, then reads back the question asked or the choice returned. The
 * responder has to exist and hold an answer before the call, because a question nobody scripted is
 * reported as a test failure.
 */
#include "platform/rbframework/MsgBox.h"

#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Kind = OBQuestion::Kind;

TEST(MsgBoxTest, AMessageReachesTheUserWithOneButton)
{
    ScriptedResponder responder;
    responder.Then(Kind::Alert, OBAnswer::kOK);
    MsgBox("This is not a Ombrel XML file.");
    const OBQuestion& asked = responder.LastAsked();
    EXPECT_EQ(asked.mMessage, "This is not a Ombrel XML file.");
    EXPECT_EQ(asked.mOKText, OBQuestion::kStandardButton);
    EXPECT_EQ(asked.mCancelText, "");
    EXPECT_EQ(asked.mOtherText, "");
}

TEST(MsgBoxTest, NamedButtonsAnswerWhichWasPressed)
{
    ScriptedResponder responder;
    // Answers are used up in the order queued, so the three calls below get OK, Cancel and Other
    // in turn.
    responder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kCancel).Then(Kind::Alert, OBAnswer::kOther);
    const MsgBoxButtons buttons{"Yes", "Stop", "No"};
    EXPECT_EQ(MsgBox("Tag it?", buttons), MsgBoxChoice::Default);
    EXPECT_EQ(MsgBox("Tag it?", buttons), MsgBoxChoice::Cancel);
    EXPECT_EQ(MsgBox("Tag it?", buttons), MsgBoxChoice::Alternate);
    EXPECT_EQ(responder.LastAsked().mOKText, "Yes");
    EXPECT_EQ(responder.LastAsked().mCancelText, "Stop");
    EXPECT_EQ(responder.LastAsked().mOtherText, "No");
}

TEST(MsgBoxTest, AnUnscriptedMessageFailsTheTest)
{
    // The responder is local to the block, so its whole life falls inside the macro's capture.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            MsgBox("debug failed");
        },
        "unscripted question: \"debug failed\"");
}
