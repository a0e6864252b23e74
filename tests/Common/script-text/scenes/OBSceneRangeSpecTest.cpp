/*
 * Checks how an offset in the text is resolved to the range of its scene, and how an iterator
 * walks a scene's paragraphs. Each test fills the text with typed paragraphs and uses the start
 * offsets that Fill returns to work out the expected ranges. Range specs are resolved by the text
 * from its paragraphs, while the iterator starts from a scene's index, so the iterator tests
 * update the scene list first.
 */
#include "Common/script-text/scenes/OBSceneIterator.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Core/Common/base/OBException.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <string>
#include <vector>

namespace {

class OBSceneRangeSpecTest : public ScriptParagraphsFixture {
protected:
    OBGenericRange<int> SceneAt(std::int32_t offset,
                                OBSceneRangeSpec::SceneEnd end = OBSceneRangeSpec::SceneEnd::Whole)
    {
        return Text().GetRange(OBSceneRangeSpec(OBTextPosition(offset), end));
    }
    // Collects the text of each paragraph from the scene's heading on. An index without a scene
    // gives an iterator that equals the end at once, and so an empty list.
    std::vector<std::string> Walk(std::int32_t scene)
    {
        std::vector<std::string> texts;
        const OBSceneIterator end = OBSceneIterator::End(*mScript);
        for (OBSceneIterator it = OBSceneIterator::Begin(*mScript, scene); it != end; it.Next())
            texts.push_back((*it).GetHeadingText());
        return texts;
    }
};

TEST_F(OBSceneRangeSpecTest, AScenesRangeRunsFromItsHeadingToTheNextOrTheTextsEnd)
{
    const auto at = Fill({{kAction, "Lead in."}, {kHeading, "INT. A"}, {kAction, "One."}, {kHeading, "EXT. B"},
                          {kAction, "Two."}});
    const std::int32_t end = Text().TextLength();
    struct Case {
        std::int32_t offset;
        OBGenericRange<int> scene;
    };
    // The text before the first heading counts as a range of its own, from 0 to that heading. The
    // offset at the very end belongs to the last scene, although it is past the last character.
    for (const Case& c : std::vector<Case>{{at[0] + 2, {0, at[1]}},
                                           {at[1], {at[1], at[3]}},
                                           {at[2] + 1, {at[1], at[3]}},
                                           {at[4] + 1, {at[3], end}},
                                           {end, {at[3], end}}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(SceneAt(c.offset), c.scene);
    }
}

// With no heading and no return after it, the range has to stop at the text's end.
TEST_F(OBSceneRangeSpecTest, AHeadingThatIsTheLastParagraphIsItsSceneAlone)
{
    const auto at = Fill({{kHeading, "INT. A"}, {kAction, "One."}, {kHeading, "EXT. B"}});
    EXPECT_EQ(SceneAt(at[2] + 1), (OBGenericRange<int>{at[2], Text().TextLength()}));
}

TEST_F(OBSceneRangeSpecTest, TheStopFlagEndsBeforeAnEndOfActMarkerInAnyCaseAndDropsTrailingBlanks)
{
    const auto at = Fill({{kHeading, "INT. A"}, {kAction, "One. \t "}, {kEndOfAct, "END OF ACT ONE"},
                          {kAction, "After."}, {kHeading, "EXT. B"}});
    // The range ends at at[1] + 4, right after the four characters of "One.", so the space, tab,
    // space and return before the marker are left out. Without the flag the marker does not matter
    // and the scene runs on to the next heading.
    EXPECT_EQ(SceneAt(at[1], OBSceneRangeSpec::SceneEnd::StopAtMarker), (OBGenericRange<int>{at[0], at[1] + 4}));
    EXPECT_EQ(SceneAt(at[1]), (OBGenericRange<int>{at[0], at[4]}));
}

TEST_F(OBSceneRangeSpecTest, AWalkUpToALimitKeepsTheScenesStartAndStopsOnlyOnceItReachesTheLimit)
{
    Fill({{kAction, "Lead in."}, {kHeading, "INT. A"}, {kAction, "One."}, {kAction, "More."}, {kHeading, "EXT. B"},
          {kAction, "Two."}, {kHeading, ""}});
    const std::int32_t end = Text().TextLength();
    // Tries each offset with each limit from it to the text's end. For offset 10 the whole scene
    // is 9 to 27: a limit of 30 must give exactly 27, while a limit of 18 may give any end from 18
    // to 27, because the walk is free to stop once it has reached the limit.
    for (std::int32_t offset = 0; offset <= end; ++offset) {
        const OBGenericRange<int> whole = SceneAt(offset);
        for (std::int32_t limit = offset; limit <= end; ++limit) {
            SCOPED_TRACE(std::to_string(offset) + " to " + std::to_string(limit));
            const OBGenericRange<int> upTo = OBSceneRangeSpec::SceneUpTo(Text(), offset, limit);
            EXPECT_EQ(upTo.mStart, whole.mStart);
            if (whole.mEnd < limit) {
                EXPECT_EQ(upTo.mEnd, whole.mEnd);
            } else {
                EXPECT_TRUE(upTo.mEnd >= limit && upTo.mEnd <= whole.mEnd);
            }
        }
    }
}

// The spec depends on the paragraph elements of a screenplay text, so a plain text refuses it with
// an assertion instead of returning some range.
TEST_F(OBSceneRangeSpecTest, OnlyAScreenplayTextResolvesIt)
{
    OBTxeText plain(nullptr, nullptr);
    EXPECT_THROW(plain.GetRange(OBSceneRangeSpec(OBTextPosition(0), OBSceneRangeSpec::SceneEnd::Whole)), OBAssert);
}

// Clone is resolved through the pointer it returns, which shows that the copy carries both the
// position and the end choice.
TEST_F(OBSceneRangeSpecTest, ACopyResolvesAsTheOriginal)
{
    const auto at = Fill({{kHeading, "INT. A"}, {kAction, "One."}, {kHeading, "EXT. B"}});
    const OBSceneRangeSpec original(OBTextPosition(at[1]), OBSceneRangeSpec::SceneEnd::Whole);
    EXPECT_EQ(Text().GetRange(*original.Clone()), (OBGenericRange<int>{0, at[2]}));
}

TEST_F(OBSceneRangeSpecTest, TheIteratorWalksTheHeadingAndEveryParagraphBeforeTheNextHeading)
{
    // The paragraph of type 0 has no element. The walk must still include it, and the iterator
    // then reports a null element and type 0, so callers have to test the pointer.
    Fill({{kAction, "Lead in."}, {kHeading, "INT. A"}, {kAction, "One."}, {0, "plain"}, {kHeading, "EXT. B"}});
    mScript->SceneListChanged();

    EXPECT_EQ(Walk(0), (std::vector<std::string>{"INT. A", "One.", "plain"}));
    EXPECT_EQ(Walk(1), (std::vector<std::string>{"EXT. B"}));
    EXPECT_TRUE(Walk(2).empty());
    EXPECT_TRUE(Walk(-1).empty());

    OBSceneIterator heading = OBSceneIterator::Begin(*mScript, 0);
    EXPECT_EQ(heading.GetElementType(), kHeading);
    heading.Next();
    heading.Next();
    EXPECT_EQ(heading.GetElement(), nullptr);
    EXPECT_EQ(heading.GetElementType(), 0);
}

// Each scene here is one paragraph, so a single Next brings both iterators to the end from
// different places. They must compare equal there, since a loop against End would otherwise not
// stop.
TEST_F(OBSceneRangeSpecTest, TwoEndsAreEqualWhateverTheyLastHeld)
{
    Fill({{kHeading, "INT. A"}, {kHeading, "EXT. B"}});
    mScript->SceneListChanged();
    OBSceneIterator first = OBSceneIterator::Begin(*mScript, 0);
    OBSceneIterator second = OBSceneIterator::Begin(*mScript, 1);
    EXPECT_TRUE(first != second);
    first.Next();
    second.Next();
    EXPECT_FALSE(first != second);
    EXPECT_FALSE(first != OBSceneIterator::End(*mScript));
    EXPECT_TRUE(OBSceneIterator::Begin(*mScript, 0) != first);
}

} // namespace
