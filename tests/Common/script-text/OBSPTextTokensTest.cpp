// The delegate gate: who is asked, what is sent, and what runs locally.
#include "Common/script-text/OBSPTextTokens.h"
#include "tests/Common/RecordingDelegate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

const OBTokenRange kTarget{4, 9};

// Gives the token a scrap that nothing was put into and counts how often the operation runs. The
// operation answers {4, 12}, while a refusal answers the second argument of CarryOut, {4, 9}, so
// the result tells the two apart.
OBTokenRange Paste(OBSPTextCommandDelegate* delegate, int& pasted)
{
    OBMemObject scrap;
    OBScrapMemoryPasteToken token("ScrapMemoryPaste", 1, delegate, scrap, kTarget);
    return token.CarryOut([&] { ++pasted; return OBTokenRange{4, 12}; }, kTarget);
}

TEST(OBSPTextTokensTest, WithoutADelegateTheOperationRunsAndNothingIsWritten)
{
    int pasted = 0;
    EXPECT_EQ(Paste(nullptr, pasted), OBTokenRange(4, 12));
    EXPECT_EQ(pasted, 1);
}

TEST(OBSPTextTokensTest, ARefusedPasteDoesNothingAndAnswersTheTargetRange)
{
    RecordingDelegate refusing(0);
    int pasted = 0;
    EXPECT_EQ(Paste(&refusing, pasted), kTarget);
    EXPECT_EQ(pasted, 0);
    EXPECT_EQ(refusing.mOffered.size(), 1u);
    EXPECT_TRUE(refusing.mFinished.empty());
}

TEST(OBSPTextTokensTest, AnAcceptedOperationIsReportedFinishedEvenWhenItThrows)
{
    RecordingDelegate accepting(1);
    {
        // The inner block destroys the token before mFinished is read, so the check holds whether
        // the report comes while the exception leaves CarryOut or from the destructor.
        OBRangeToken token("DeleteText", 1, &accepting, kTarget);
        EXPECT_THROW(token.CarryOut([] { throw std::runtime_error("engine"); }), std::runtime_error);
    }
    EXPECT_EQ(accepting.mFinished, std::vector<std::string>{"DeleteText"});
}

TEST(OBSPTextTokensTest, WithSmartQuotesTheDelegateGetsStraightQuotesAndTheTextKeepsCurlyOnes)
{
    // No hex escape here is followed by a hex digit, so each stays one byte. In the text sent, the
    // first two become double quotes and the last two apostrophes.
    const std::string curly = "\xD2Hi\xD3 \xD4x\xD5";
    RecordingDelegate accepting(1);
    std::string inserted;
    const std::string sent = OBTokenTextOfInsert(curly, true);
    OBSetTextToken token("SetText", 1, &accepting, sent, kTarget, false);
    token.CarryOut([&] { inserted = curly; });

    EXPECT_EQ(inserted, curly);
    ASSERT_EQ(accepting.mOffered.size(), 1u);
    EXPECT_NE(accepting.mOffered[0].find("\"Hi\" 'x'"), std::string::npos);
    EXPECT_EQ(OBTokenTextOfInsert(curly, false), curly);
}

TEST(OBSPTextTokensTest, CharTypedIsZeroForTabCommandShiftOnAKeyThatEditsNothingAndReturnThatEndsAParagraph)
{
    struct Case {
        OBTypedKey key;
        std::int32_t value;
    };
    // Return gives 1 within a paragraph but 0 at its end or over a selected range. Shift gives 0
    // unless the key edits text, and then the Return rule still applies, as the last row but two
    // shows. Designated initialisers must follow the order in which OBTypedKey declares its
    // fields.
    const Case cases[] = {
        {{}, 1},
        {{.isReturn = true}, 1},
        {{.isReturn = true, .caretAtParagraphEnd = true}, 0},
        {{.isReturn = true, .selectionIsRange = true}, 0},
        {{.isTab = true}, 0},
        {{.shiftDown = true}, 0},
        {{.shiftDown = true, .editsText = true}, 1},
        {{.shiftDown = true, .editsText = true, .isReturn = true}, 1},
        {{.shiftDown = true, .editsText = true, .isReturn = true, .caretAtParagraphEnd = true}, 0},
        {{.shiftDown = true, .isTab = true}, 0},
        {{.commandDown = true}, 0},
    };
    for (const Case& item : cases)
        EXPECT_EQ(OBCharTypedValue(item.key), item.value);
}

TEST(OBSPTextTokensTest, ATokenWithoutArgumentsWritesItsNameAndFourEmptyFrames)
{
    RecordingDelegate accepting(1);
    OBPlainToken token("SmartTypeEnabled", 1, &accepting, {});
    EXPECT_TRUE(token.Admits());
    // A four-byte length, 0x10 = 16, and the 16 letters make 20 bytes; the four empty frames are
    // four zero lengths, 16 bytes. The explicit counts are needed because a plain C string would
    // stop at the first zero.
    const std::string expected = std::string("\0\0\0\x10SmartTypeEnabled", 20) + std::string(16, '\0');
    EXPECT_EQ(accepting.mOffered, std::vector<std::string>{expected});
}

TEST(OBSPTextTokensTest, ArgumentsFollowTheNameInTheirOwnForms)
{
    RecordingDelegate accepting(1);
    const OBString key("a");
    OBCharTypedToken token("CharTyped", 1, &accepting, true, false, true, key);
    EXPECT_TRUE(token.Admits());
    // The literal is split so that the C of CharTyped is not read as part of the hex escape. After
    // 4 + 9 = 13 bytes come three two-byte flags, 1, 0 and 1, then a four-byte length of 1 and the
    // letter: 6 + 4 + 1 = 11.
    const std::string expected = std::string("\0\0\0\x09" "CharTyped", 13) + std::string("\0\1\0\0\0\1\0\0\0\1a", 11);
    EXPECT_EQ(accepting.mOffered, std::vector<std::string>{expected});
}

TEST(OBSPTextCommandDelegateTest, TheFirstAcceptedTokenWithAValueLeadsUntilItIsDestroyed)
{
    RecordingDelegate delegate(1);
    {
        OBFlagToken valueless("Valueless", 0, &delegate, true);
        ASSERT_TRUE(valueless.Admits());
        OBFlagToken outer("Outer", 5, &delegate, true);
        ASSERT_TRUE(outer.Admits());
        EXPECT_EQ(delegate.LeadingToken(), &outer) << "a valueless leader gives way to the next token";
        {
            OBFlagToken inner("Inner", 7, &delegate, true);
            ASSERT_TRUE(inner.Admits());
            // Inner is accepted with a value of its own, yet the sequence keeps the 5 of the token
            // that leads it.
            EXPECT_EQ(delegate.LeadingToken(), &outer);
            EXPECT_EQ(delegate.SequenceValue(), 5);
        }
        EXPECT_EQ(delegate.LeadingToken(), &outer) << "an inner token's end leaves the sequence running";
    }
    EXPECT_EQ(delegate.LeadingToken(), nullptr);
    EXPECT_EQ(delegate.SequenceValue(), 0);
}

TEST(OBSPTextCommandDelegateTest, ARefusedTokenDropsTheSequenceAndItsValue)
{
    RecordingDelegate delegate(1);
    OBFlagToken outer("Outer", 5, &delegate, true);
    ASSERT_TRUE(outer.Admits());
    delegate.mAnswer = 0;
    OBFlagToken inner("Inner", 7, &delegate, true);
    EXPECT_FALSE(inner.Admits());
    // Outer is still alive here, so the missing leader comes from the refusal and not from a
    // destructor.
    EXPECT_EQ(delegate.LeadingToken(), nullptr);
    EXPECT_EQ(delegate.SequenceValue(), 0);
}

} // namespace
