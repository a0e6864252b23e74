/*
 * Exercises pattern search on Mac OS Roman text: escaping, case, match positions, the default
 * options and patterns that fail. Most tests go through a helper that builds a fresh expression,
 * so they see the defaults; the others keep one expression to change its options or replace its
 * pattern.
 */
#include "platform/rbframework/RegEx.h"

#include "platform/rbframework/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

std::optional<RegExMatch> Find(std::string_view pattern, std::string_view target, std::int32_t start = 0)
{
    RegEx expression;
    expression.SetSearchPattern(pattern);
    return expression.Search(target, start);
}

} // namespace

TEST(RegExTest, AnEscapedTextMatchesOnlyItself)
{
    const std::string title = RegEx::Escape("Mr.");
    EXPECT_TRUE(Find(title, "Mr."));
    EXPECT_FALSE(Find(title, "MrX"));
    EXPECT_TRUE(Find(RegEx::Escape("(V.O.)"), "BOB (v.o.)"));
    EXPECT_FALSE(Find(RegEx::Escape("a+b"), "aab"));
    EXPECT_TRUE(Find(RegEx::Escape("caf\x8E"), "CAF\x83"));
}

TEST(RegExTest, MatchesIgnoreCaseAndCountCharactersOfTheSubject)
{
    // "é" and "É" are one byte each in Mac OS Roman and one character to the engine.
    const auto match = Find("caf\x8E\\s*", "\x83t\x83: CAF\x83  bar");
    ASSERT_TRUE(match);
    // Offsets count from 0. Five characters precede the match, two of them accented; counted in
    // UTF-8 bytes the answer would be 7.
    EXPECT_EQ(match->Start(), 5);
    EXPECT_EQ(match->Text(), "CAF\x83  ");

    const auto later = Find("b", "abcabc", 2);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Start(), 4);
    EXPECT_FALSE(Find("x", "abc"));
}

TEST(RegExTest, TheDefaultsMatchAtLineStartsAndRepeatGreedily)
{
    const auto line = Find("^BOB", "ALICE\rbob speaks");
    ASSERT_TRUE(line);
    // A carriage return ends a line, so the second line starts at 6, after the five letters of
    // ALICE and the return.
    EXPECT_EQ(line->Start(), 6);
    EXPECT_EQ(Find("a.*b", "a1b2b")->Text(), "a1b2b");

    RegEx exact;
    exact.SetOptions({.mCaseSensitive = true, .mTreatTargetAsOneLine = true, .mGreedy = false});
    exact.SetSearchPattern("^a.*b");
    // Without greed the match stops at the first b, giving "a1b" and not "a1b2b".
    EXPECT_EQ(exact.Search("a1b2b")->Text(), "a1b");
    exact.SetSearchPattern("^BOB");
    EXPECT_FALSE(exact.Search("ALICE\rBOB"));
}

TEST(RegExTest, ABadPatternIsARegExExceptionAndKeepsThePatternBefore)
{
    RegEx expression;
    expression.SetSearchPattern("ok");
    try {
        expression.SetSearchPattern("JOHN (");
        FAIL() << "an unbalanced parenthesis compiled";
    } catch (const RegExException& error) {
        EXPECT_FALSE(error.GetMessage().empty());
    }
    EXPECT_EQ(expression.GetSearchPattern(), "ok");
    EXPECT_TRUE(expression.Search("ok"));
}

TEST(RegExTest, ASearchThatNeverEndsFindsNothing)
{
    // Forty letters can be shared out among the nested repeats in 2^39 ways, and no b or c follows
    // to end the match. The search has to give up, and does so as no match instead of an
    // exception.
    EXPECT_FALSE(Find("(a+)+[bc]", std::string(40, 'a')));
}
