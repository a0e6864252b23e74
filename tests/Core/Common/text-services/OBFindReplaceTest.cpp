/*
 * Runs find and replace against an in-memory text. TextFind supplies the hooks that the search
 * logic calls to read characters, move the selection, replace it and report an end of the text.
 * The fixture's Start builds a new text and finder, places the caret and only then begins the
 * search; Next and the replace calls then work on that pair. The tests judge results by the
 * selection, the contents and the finder's counters.
 */
#include "Core/Common/text-services/OBFindReplace.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "tests/support/MemoryText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using Range = OBGenericRange<int>;

// Replaces the selection only when it still holds the pattern, as an editable text's find does.
class TextFind : public OBFindReplace {
public:
    explicit TextFind(MemoryText& text) : mText(text) {}

    OBTextInterface* GetTarget() override { return &mText; }

    // Start creates a new finder, which resets this to false, so a test has to set it after each
    // Start.
    bool mAgreeToWrap = false;
    int mEndsReached = 0;
    // Counts begins and ends together: one complete batch adds 2, and a call that starts no batch
    // adds 0.
    int mBatches = 0;

protected:
    bool IsAcceptableMatch(OBWholeWord wholeWord, const Range& candidate) override
    {
        // The end is exclusive, so mEnd is already the offset of the following character. In
        // "concat cat" the candidate {3, 6} fails because of the n at 2, while {7, 10} has a blank
        // before it and the text's end after it.
        return wholeWord == OBWholeWord::No || (!IsWordChar(candidate.mStart - 1) && !IsWordChar(candidate.mEnd));
    }
    Range GetWholeRange() override { return {0, mText.TextLength()}; }
    char CharAt(int offset) override { return mText.Contents().at(offset); }
    Range GetSelectionRange() override { return mText.GetRange(OBSelectionRangeSpec()); }
    void SetSelection(const OBRangeSpec& spec) override { mText.SetSelection(spec); }
    void ReplaceSelection(const std::string& replacement, const std::string& pattern) override
    {
        // Both sides are straightened and compared without case, so a selection that was found
        // through a curly quote or another case still counts as the pattern. When the selection
        // holds something else, the text stays as it is.
        if (OBStringUtil::EqualNoCaseUpper(OBStringUtil::StraightenQuotes(mText.GetText(OBSelectionRangeSpec(), true, true)),
                                           OBStringUtil::StraightenQuotes(pattern)))
            mText.ReplaceText(replacement, OBSelectionRangeSpec(), false, false);
    }
    void ReachedDocumentEnd() override { ReachedEnd(); }
    void ReachedDocumentStart() override { ReachedEnd(); }
    void ShowMatch() override {}
    void BeginReplaceAll(const std::string&, const std::string&, OBMatchCase, OBWholeWord) override { ++mBatches; }
    void EndReplaceAll() override { ++mBatches; }

private:
    // Serves both directions. The wrap is requested from inside the notification, so the running
    // search can still act on it.
    void ReachedEnd()
    {
        ++mEndsReached;
        if (mAgreeToWrap)
            RequestWrap();
    }
    bool IsWordChar(int offset) const
    {
        // Offsets of -1 and of the text length come in for matches at the edges and count as no
        // word character. The cast matters because isalnum is undefined for negative values, which
        // accented Mac OS Roman bytes give where char is signed.
        return offset >= 0 && offset < mText.TextLength() && std::isalnum(static_cast<unsigned char>(mText.Contents()[offset]));
    }

    MemoryText& mText;
};

class OBFindReplaceTest : public testing::Test {
protected:
    void Start(const std::string& contents, int caret)
    {
        text = std::make_unique<MemoryText>(contents);
        // The caret must be in place before BeginSearch, as the search takes its starting point
        // from the selection.
        text->SetSelectionOffsets(caret, caret);
        find = std::make_unique<TextFind>(*text);
        find->BeginSearch();
    }
    bool Next(const std::string& pattern, OBSearchDirection direction = OBSearchDirection::Forward,
              OBMatchCase matchCase = OBMatchCase::No, OBWholeWord wholeWord = OBWholeWord::No)
    {
        // Wrapping is allowed in each search made here, so mAgreeToWrap alone decides whether one
        // happens.
        return find->FindNext(pattern, matchCase, wholeWord, direction, OBWrapAround::Allowed);
    }
    Range Selection() { return text->GetRange(OBSelectionRangeSpec()); }

    // Declared before the finder so that it is destroyed after it; the finder keeps a reference to
    // this text.
    std::unique_ptr<MemoryText> text;
    std::unique_ptr<TextFind> find;
};

} // namespace

TEST_F(OBFindReplaceTest, CaseMattersOnlyWhenAskedFor)
{
    struct Case {
        std::string contents;
        std::string pattern;
        OBMatchCase matchCase;
        bool found;
    };
    const Case cases[] = {
        {"xx AB", "ab", OBMatchCase::No, true},
        {"xx aB", "ab", OBMatchCase::No, true},
        {"xx AB", "ab", OBMatchCase::Yes, false},
        {"xx ab", "ab", OBMatchCase::Yes, true},
        {"x \x8Et\x8E", "\x83T\x83", OBMatchCase::No, true}, // accented letters fold too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        Start(c.contents, 0);
        EXPECT_EQ(Next(c.pattern, OBSearchDirection::Forward, c.matchCase), c.found);
    }
}

TEST_F(OBFindReplaceTest, StraightQuotesMatchCurlyOnes)
{
    struct Case {
        std::string contents;
        std::string pattern;
        Range found;
    };
    // The literal in the last case is split because a hex escape swallows all hex digits that
    // follow, and the letter a is one.
    const Case cases[] = {
        {"say \xD2Hi\xD3 now", "\"hi\"", {4, 8}},
        {"it's", "it\xD5s", {0, 4}},
        // The curly quote is the mismatched character, so a skip must not jump the match.
        {"x\xD5" "a", "'a", {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(c.contents, 0);
        ASSERT_TRUE(Next(c.pattern));
        EXPECT_EQ(Selection(), c.found);
    }
}

TEST_F(OBFindReplaceTest, TheSelectedMatchIsNotFoundAgainInEitherDirection)
{
    Start("ab ab ab", 0);
    ASSERT_TRUE(Next("ab"));
    EXPECT_EQ(Selection(), (Range{0, 2}));
    ASSERT_TRUE(Next("ab"));
    EXPECT_EQ(Selection(), (Range{3, 5}));
    // From the selection {3, 5} a backward search has to end before 3, otherwise it would return
    // the same match.
    ASSERT_TRUE(Next("ab", OBSearchDirection::Backward));
    EXPECT_EQ(Selection(), (Range{0, 2}));
}

TEST_F(OBFindReplaceTest, WholeWordsSkipPartsOfWords)
{
    Start("concat cat", 0);
    ASSERT_TRUE(Next("cat", OBSearchDirection::Forward, OBMatchCase::No, OBWholeWord::Yes));
    EXPECT_EQ(Selection(), (Range{7, 10}));
}

TEST_F(OBFindReplaceTest, WithoutAWrapTheSearchStopsAtTheEndAndKeepsTheSelection)
{
    Start("ab xx", 3);
    EXPECT_FALSE(Next("ab"));
    EXPECT_EQ(Selection(), (Range{3, 3}));
    EXPECT_EQ(find->mEndsReached, 1);
}

TEST_F(OBFindReplaceTest, AnAgreedWrapSearchesOnceMoreFromTheOtherEnd)
{
    Start("ab xx ab", 3);
    find->mAgreeToWrap = true;
    // The first match lies ahead of the caret and needs no wrap. The second search runs into the
    // end, wraps and finds {0, 2}, which makes one end reached in all.
    ASSERT_TRUE(Next("ab"));
    EXPECT_EQ(Selection(), (Range{6, 8}));
    ASSERT_TRUE(Next("ab"));
    EXPECT_EQ(Selection(), (Range{0, 2}));
    EXPECT_EQ(find->mEndsReached, 1);

    Start("xx ab xx", 3);
    find->mAgreeToWrap = true;
    // The match starts at the caret, so going backward it can only be found after wrapping to the
    // text's end.
    ASSERT_TRUE(Next("ab", OBSearchDirection::Backward));
    EXPECT_EQ(Selection(), (Range{3, 5}));

    Start("xx", 1);
    find->mAgreeToWrap = true;
    // The pass after the wrap fails without reporting an end again, so an agreeing user is not
    // asked in a loop.
    EXPECT_FALSE(Next("ab"));
    EXPECT_EQ(find->mEndsReached, 1);
}

TEST_F(OBFindReplaceTest, ReplaceAllLeavesTheCaretWhereTheSearchBegan)
{
    Start("aXa", 2);
    EXPECT_EQ(find->ReplaceAll("a", "bb", OBMatchCase::No, OBWholeWord::No), 2);
    EXPECT_EQ(text->Contents(), "bbXbb");
    // Only the a at {0, 1} lies before the caret at 2, and its replacement is one character
    // longer, so the caret moves to 3. The a that starts at the caret does not move it.
    EXPECT_EQ(Selection(), (Range{3, 3}));
    EXPECT_EQ(find->mBatches, 2);

    // A second batch counts only its own replacements before the caret, one ending at it included.
    EXPECT_EQ(find->ReplaceAll("X", "YY", OBMatchCase::No, OBWholeWord::No), 1);
    EXPECT_EQ(text->Contents(), "bbYYbb");
    // The X at {2, 3} ends at the caret, so its extra character moves the caret from 3 to 4.
    EXPECT_EQ(Selection(), (Range{4, 4}));
}

TEST_F(OBFindReplaceTest, ReplacingContinuesPastTheReplacementInEitherDirection)
{
    Start("a a a", 0);
    ASSERT_TRUE(Next("a"));
    ASSERT_TRUE(find->ReplaceCurrent("a", "aa"));
    ASSERT_TRUE(Next("a"));
    // The text is now "aa a a". The search goes on at 2, so the second a of the replacement is not
    // taken for a match.
    EXPECT_EQ(Selection(), (Range{3, 4}));

    Start("a a a", 5);
    ASSERT_TRUE(Next("a", OBSearchDirection::Backward));
    ASSERT_TRUE(find->ReplaceCurrent("a", "aa"));
    EXPECT_EQ(text->Contents(), "a a aa");
    ASSERT_TRUE(Next("a", OBSearchDirection::Backward));
    // The replacement fills {4, 6}; going backward the search continues before 4 and skips both of
    // its letters.
    EXPECT_EQ(Selection(), (Range{2, 3}));
}

TEST_F(OBFindReplaceTest, AnEmptyPatternFindsAndReplacesNothing)
{
    Start("abc", 0);
    EXPECT_FALSE(Next(""));
    EXPECT_FALSE(find->ReplaceCurrent("", "x"));
    EXPECT_EQ(find->ReplaceAll("", "x", OBMatchCase::No, OBWholeWord::No), 0);
    EXPECT_EQ(text->Contents(), "abc");
    // The empty pattern is turned away before a batch is opened, so neither hook ran.
    EXPECT_EQ(find->mBatches, 0);
}
