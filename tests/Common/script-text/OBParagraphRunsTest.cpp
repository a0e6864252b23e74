// Paragraph runs over a real engine text: they follow their paragraphs through typing, breaks and deletions.
#include "Common/script-text/OBSPParagraphDataMgr.h"
#include "TxeText/Common/paragraphs/OBTextParagraphRun.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include <typeinfo>

namespace {

using Range = OBGenericRange<std::int32_t>;

// Ties one manager to one engine text. The edit helpers change the text through the engine and
// then report the change to the manager themselves, so a test that edits the text directly leaves
// the runs where they were. Several tests rely on this to fill the text before making runs.
class OBParagraphRunsTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeWrapper>();
        mRuns.SetText(mText.get());
    }
    void TearDown() override
    {
        // The text goes before the base fixture takes down what it set up. From here on mRuns must
        // not be used, since it was given a plain pointer to this text.
        mText.reset();
        OBTxeTextFixture::TearDown();
    }

    // Runs with a scene number over the paragraphs holding the offsets.
    void MakeRuns(std::initializer_list<std::int32_t> offsets)
    {
        // The number is the offset the run was asked for, so a test can later tell which run
        // survived. The run is handed over without a range, and the manager gives it the whole
        // paragraph: with "123456789\r" in front, offsets 0 and 10 give {0, 10} and a run starting
        // at 10.
        for (std::int32_t offset : offsets) {
            OBSPParagraphRun run;
            run.SetNumber(std::to_string(offset));
            mRuns.SetRunAt(run, offset);
        }
    }
    void InsertAt(std::int32_t offset, const std::string& text)
    {
        // The engine text changes first, so TextChanged finds the text as it is after the edit. A
        // positive count means characters came in at the offset.
        Insert(mText->EngineDocument(), text, offset);
        mRuns.TextChanged(offset, static_cast<std::int32_t>(text.size()));
    }
    void DeleteRange(std::int32_t start, std::int32_t end)
    {
        const txeOffsetPair range{start, end};
        txeDeleteRange(mText->EngineDocument(), &range, kTxeDrawNone);
        // The count is negative for a deletion: taking out 6 to 12 reports -6 at 6.
        mRuns.TextChanged(start, start - end);
    }
    std::vector<Range> Ranges()
    {
        std::vector<Range> ranges;
        // RunAt answers null past the last run, which is what ends this loop.
        for (std::int32_t index = 0; mRuns.RunAt(index); ++index)
            ranges.push_back(mRuns.RunAt(index)->GetRange());
        return ranges;
    }
    std::string NumberAt(std::int32_t index)
    {
        // The cast holds because the manager refuses runs of another kind. The index must be one
        // that exists, as a null run is not checked for here.
        return static_cast<OBSPParagraphRun*>(mRuns.RunAt(index))->GetNumber();
    }
    // A fresh text with one run, over the paragraph holding the offset, that keeps the tag.
    void StartTagged(const std::string& text, std::int32_t offset, const std::string& tag)
    {
        // Lets one test go through several cases from the same start. The new manager has to be
        // given its text before MakeRuns, and the insertion needs no report because there are no
        // runs yet to move.
        mText = std::make_unique<OBTxeWrapper>();
        mRuns = OBSPParagraphDataMgr();
        mRuns.SetText(mText.get());
        Insert(mText->EngineDocument(), text);
        MakeRuns({offset});
        auto source = OBXMLFactory::Instance()->Create();
        // A failed assertion leaves only this helper, not the test that called it, so the run
        // would then be there without its tag.
        ASSERT_TRUE(source->Parse(tag));
        // Adds an empty slot to the run's list first, because Keep fills a slot that already
        // exists with the parsed document.
        mRuns.RunAt(0)->GetUserData()->emplace_back();
        OBXMLUserData::Keep(mRuns.RunAt(0)->GetUserData()->back(), *source);
    }
    std::string FirstRunTag() { return mRuns.RunAt(0)->GetUserData()->front()->Serialise(); }

    std::unique_ptr<OBTxeWrapper> mText;
    OBSPParagraphDataMgr mRuns;
};

TEST_F(OBParagraphRunsTest, ATextWithoutRunsFindsNothingAndEditsChangeNothing)
{
    Insert(mText->EngineDocument(), "Scene one\r");
    InsertAt(0, "X");
    DeleteRange(0, 2);
    EXPECT_EQ(mRuns.FindRunIndex(0, false), -1);
    EXPECT_EQ(mRuns.FindRunAt(0), nullptr);
    EXPECT_EQ(mRuns.RunAt(0), nullptr);
}

TEST_F(OBParagraphRunsTest, CharactersInsertedAtAParagraphStartGrowThatParagraphsRun)
{
    // Nine characters and a break make the first run {0, 10}. Offset 10 is both its end and the
    // second run's start, and the five characters go to the second, which grows from {10, 20} to
    // {10, 25}.
    Insert(mText->EngineDocument(), "123456789\rabcdefghi\r");
    MakeRuns({0, 10});
    InsertAt(10, "xxxxx");
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 10}, {10, 25}}));
}

TEST_F(OBParagraphRunsTest, ABreakTypedAtTheStartCarriesTheRunDownAndOneTypedInsideLeavesItOnTheFirstPart)
{
    Insert(mText->EngineDocument(), "ABCDE\r");
    MakeRuns({0});
    // The run starts as {0, 6}. The break at 0 makes an empty paragraph in front, so the run
    // follows its characters to {1, 7} and the empty paragraph has none.
    InsertAt(0, "\r");
    EXPECT_EQ(Ranges(), (std::vector<Range>{{1, 7}}));

    DeleteRange(0, 1);
    // With the first break gone the run is back at {0, 6}. The break at 3 gives "ABC\r" and
    // "DE\r"; the run shrinks to {0, 4} and the second part gets no run.
    InsertAt(3, "\r");
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 4}}));
}

// Pasted paragraphs: the runs stay with their paragraphs' own characters, wherever the paste puts them.
TEST_F(OBParagraphRunsTest, ParagraphsPastedInsideOrAtTheStartOfAParagraphLeaveItsRunOnItsOwnCharacters)
{
    struct Case {
        const char* where;
        std::int32_t at;
        Range range;
        const char* tag;
    };
    // The run starts as {6, 16} and the paste is 21 characters, the last two, "fi", without a
    // break. Pasted at 9, "BBB" and "one\r" form the run's paragraph, 6 to 13, and the tag at 2
    // lies before the paste and stays. Pasted at 6, four whole paragraphs of 19 characters go in
    // front, so the run starts at 25 and ends at 37, and "fi" pushes the tag from 2 to 4.
    for (const Case& c : {Case{"inside", 9, {6, 13}, R"(<Tag Offset="2"/>)"},
                          Case{"at the start", 6, {25, 37}, R"(<Tag Offset="4"/>)"}}) {
        SCOPED_TRACE(c.where);
        StartTagged("AAAAA\rBBBBBBBBB\r", 6, R"(<Tag Offset="2"/>)");
        InsertAt(c.at, "one\rtwo\rthree\rfour\rfi");
        ASSERT_EQ(Ranges(), std::vector<Range>{c.range});
        // The number shows that this is the run made at 6, not a new one over the same range.
        EXPECT_EQ(NumberAt(0), "6");
        EXPECT_NE(FirstRunTag().find(c.tag), std::string::npos) << FirstRunTag();
    }
}

// Deleted paragraphs before a run leave its tags as they were; a deleted break before it joins its characters to the
// paragraph before, behind that paragraph's own.
TEST_F(OBParagraphRunsTest, DeletingBeforeARunLeavesItsUserDataOnItsOwnCharacters)
{
    struct Case {
        const char* deletion;
        Range deleted;
        Range run;
        const char* tag;
    };
    // The run starts as {12, 18}. Without the B paragraph it moves to {6, 12} and its tag stays at
    // 2. Deleting 10 to 12 takes the last B and the break, so four Bs stand before the Cs: the
    // joined paragraph is 6 to 16 and the tag moves from 2 to 6, with its length unchanged.
    for (const Case& c : {Case{"paragraphs", {6, 12}, {6, 12}, R"(<Tag Offset="2" Length="3"/>)"},
                          Case{"a break", {10, 12}, {6, 16}, R"(<Tag Offset="6" Length="3"/>)"}}) {
        SCOPED_TRACE(c.deletion);
        StartTagged("AAAAA\rBBBBB\rCCCCC\r", 12, R"(<Tag Offset="2" Length="3"/>)");
        DeleteRange(c.deleted.mStart, c.deleted.mEnd);
        ASSERT_EQ(Ranges(), std::vector<Range>{c.run});
        EXPECT_NE(FirstRunTag().find(c.tag), std::string::npos) << FirstRunTag();
    }
}

TEST_F(OBParagraphRunsTest, DeletingTheBreakBetweenTwoRunsKeepsTheFirstOnTheJoinedParagraph)
{
    Insert(mText->EngineDocument(), "AAAAA\rBBBBB\r");
    MakeRuns({0, 6});
    // Only the break at 5 goes, which leaves ten letters and one break, 0 to 11. The number "0"
    // shows that the second run was dropped and not the first.
    DeleteRange(5, 6);
    ASSERT_EQ(Ranges(), (std::vector<Range>{{0, 11}}));
    EXPECT_EQ(NumberAt(0), "0");
}

// The joined paragraph has the first paragraph's format, so the second's scene data must not land on it.
TEST_F(OBParagraphRunsTest, AParagraphWhoseStartIsDeletedLosesItsRunToTheOneItJoins)
{
    Insert(mText->EngineDocument(), "AAAAA\rBBBBB\rCCCCC\r");
    MakeRuns({6, 12});
    // This leaves "AAABB\r" and "CCCCC\r". The first paragraph had no run and gets none from the
    // Bs that join it, while the run made at 12 moves back six to {6, 12}.
    DeleteRange(3, 9);
    ASSERT_EQ(Ranges(), (std::vector<Range>{{6, 12}}));
    EXPECT_EQ(NumberAt(0), "12");
}

TEST_F(OBParagraphRunsTest, AParagraphDeletedWholeLosesItsRunAndLaterRunsMoveBack)
{
    Insert(mText->EngineDocument(), "AAAAA\rBBBBB\rCCCCC\r");
    MakeRuns({0, 6, 12});
    // The deletion covers the middle run exactly, its break included. Its neighbour ends at 6,
    // where the deletion starts, and must keep {0, 6}.
    DeleteRange(6, 12);
    ASSERT_EQ(Ranges(), (std::vector<Range>{{0, 6}, {6, 12}}));
    EXPECT_EQ(NumberAt(1), "12");
}

TEST_F(OBParagraphRunsTest, OnlyTheRunHoldingAnEditMovesTheOffsetsOfItsUserData)
{
    Insert(mText->EngineDocument(), "AAAAA\rBBBBB\r");
    MakeRuns({0, 6});
    for (std::int32_t index = 0; index < 2; ++index) {
        auto source = OBXMLFactory::Instance()->Create();
        source->NewDocument("UserData");
        source->AppendChild("Tag");
        source->SetAttribute("Offset", 3);
        mRuns.RunAt(index)->GetUserData()->emplace_back();
        OBXMLUserData::Keep(mRuns.RunAt(index)->GetUserData()->back(), *source);
    }
    // Offset 8 is two characters into the second run, before its tag at 3, so that tag moves to 5.
    // The tag offsets count from the start of their run, so the first run's 3 must stay although
    // the text grew.
    InsertAt(8, "xx");
    const std::shared_ptr<OBXML> kept[] = {mRuns.RunAt(0)->GetUserData()->front(),
                                           mRuns.RunAt(1)->GetUserData()->front()};

    // The search moves the document's own current node, and the run shares this document, so the
    // node is put back before returning.
    auto offsetOf = [](OBXML& document) {
        const OBXMLNode start = document.GetCurrentNode();
        while (document.GetNodeName() != "Tag" && document.MoveToNext()) {
        }
        const std::string offset = document.GetAttribute("Offset");
        document.SetCurrentNode(start);
        return offset;
    };
    EXPECT_EQ(offsetOf(*kept[0]), "3");
    EXPECT_EQ(offsetOf(*kept[1]), "5");
}

TEST_F(OBParagraphRunsTest, LookupsTreatARunsEndAsOutsideIt)
{
    Insert(mText->EngineDocument(), "AAAAA\rBBBBB\rCCCCC\r");
    MakeRuns({6});
    // The one run is {6, 12}, so 12 is already outside it.
    EXPECT_EQ(mRuns.FindRunAt(12), nullptr);
    EXPECT_NE(mRuns.FindRunAt(6), nullptr);
    // With false the answer is the last run starting at or before the offset, even when the offset
    // lies past its end: -1 for 3, and 0 for 12. With true it is the first run ending after the
    // offset, or the number of runs when there is none, hence 1 for 12.
    EXPECT_EQ(mRuns.FindRunIndex(3, false), -1);
    EXPECT_EQ(mRuns.FindRunIndex(12, false), 0);
    EXPECT_EQ(mRuns.FindRunIndex(11, true), 0);
    EXPECT_EQ(mRuns.FindRunIndex(12, true), 1);
    EXPECT_EQ(mRuns.RunAt(-1), nullptr);
    EXPECT_EQ(mRuns.RunAt(1), nullptr);

    // Offset 8 lies in the run that is there. The new run goes in front of it, at index 0, and is
    // blank until somebody gives it a range.
    mRuns.InsertRunAt(8);
    EXPECT_EQ(mRuns.RunAt(0)->GetRange(), Range::None());
}

TEST_F(OBParagraphRunsTest, TheRunIndexIsNeverWrappedPastSixteenBits)
{
    Insert(mText->EngineDocument(), "A\r");
    // All the runs start at 0, so the last of them, index 32768, would be the answer. That is one
    // more than a signed sixteen-bit number holds, and the lookup answers -1 for it. The list is
    // resized directly, as no text could give so many runs over one paragraph.
    mRuns.GetRuns().resize(32769, OBSPParagraphRun({0, 2}, "", "", "", 0, "", 0));
    EXPECT_EQ(mRuns.FindRunIndex(0, false), -1);
}

TEST_F(OBParagraphRunsTest, ARunOfAnotherKindIsRefusedAndLeavesABlankRun)
{
    Insert(mText->EngineDocument(), "A\r");
    // The place for the run is made before its kind is checked, so the exception leaves a run
    // without a range behind.
    EXPECT_THROW(mRuns.SetRunAt(OBTextParagraphRun(), 0), std::bad_cast);
    ASSERT_NE(mRuns.RunAt(0), nullptr);
    EXPECT_EQ(mRuns.RunAt(0)->GetRange(), Range::None());
}

TEST_F(OBParagraphRunsTest, StoredRunsKeepTheirFieldsInOrderAndRunsWithoutDataAreLeftOut)
{
    OBSPParagraphRun full({2, 9}, "12", "L", "B", 7, "Title", 0);
    full.SetSceneSummary("S");
    full.SetColorIndex(3);
    mRuns.GetRuns().push_back(full);
    // A blank run, which stays in the manager but must not reach the stream: the count written
    // below is 1, not 2.
    mRuns.GetRuns().emplace_back();

    OBMemObject memory;
    OBODataStream out(memory);
    mRuns.Write(out);

    // Each frame is a chain link, an id and a length: the vector's frame, its count, then the one run's.
    const std::vector<std::uint8_t> expected = {
        255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 62, 0, 0, 0, 1,
        255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 46,
        0, 0, 0, 2, 0, 0, 0, 9,
        0, 0, 0, 2, '1', '2', 0, 0, 0, 1, 'L', 0, 0, 0, 1, 'B',
        0, 0, 0, 7,
        0, 0, 0, 1, 'S', 0, 0, 0, 5, 'T', 'i', 't', 'l', 'e',
        0, 0, 0, 3};
    // The lengths follow from the fields: the run takes 46 bytes, and the vector 62, which is its
    // count of 4, the run's frame of 12 and those 46. The summary comes before the title.
    const std::vector<std::uint8_t> written(memory.GetData(), memory.GetData() + memory.GetSize());
    // Writing leaves the script's own runs alone.
    EXPECT_EQ(mRuns.RunCount(), 2u);
    ASSERT_GE(written.size(), expected.size());
    // Just the end of the stream is compared, so whatever the manager writes ahead of its runs is
    // not fixed by this test.
    EXPECT_EQ(std::vector<std::uint8_t>(written.end() - static_cast<std::ptrdiff_t>(expected.size()), written.end()),
              expected);

    OBSPParagraphDataMgr read;
    OBIDataStream in(memory);
    read.Read(in);
    ASSERT_EQ(read.GetRuns().size(), 1u);
    EXPECT_EQ(read.GetRuns()[0].GetRange(), Range(2, 9));
    EXPECT_EQ(read.GetRuns()[0].GetSceneSummary(), "S");
    EXPECT_EQ(read.GetRuns()[0].GetColorIndex(), 3);
}

TEST_F(OBParagraphRunsTest, ARunCarryingOnlyAValueOrUserDataIsStoredAndKept)
{
    // A value of 5 is enough to make a run worth storing, even with its texts all empty.
    mRuns.GetRuns().push_back(OBSPParagraphRun({0, 4}, "", "", "", 5, "", 0));
    mRuns.GetRuns().push_back(OBSPParagraphRun({4, 8}, "", "", "", 0, "", 0));
    // A null entry already counts as user data, so the run is stored although nothing else is set
    // on it.
    mRuns.GetRuns().back().GetUserData()->push_back(nullptr);
    OBMemObject memory;
    OBODataStream out(memory);
    mRuns.Write(out);
    EXPECT_EQ(mRuns.RunCount(), 2u);

    OBSPParagraphDataMgr read;
    OBIDataStream in(memory);
    read.Read(in);
    ASSERT_EQ(read.GetRuns().size(), 2u);
    EXPECT_EQ(read.GetRuns()[0].GetValue(), 5);
    EXPECT_EQ(read.GetRuns()[1].GetRange(), Range(4, 8));
}

TEST_F(OBParagraphRunsTest, ARunWithoutAColourStoresItWithEveryBitSet)
{
    mRuns.GetRuns().push_back(OBSPParagraphRun({0, 4}, "1", "", "", 0, "", 0));
    OBMemObject memory;
    OBODataStream out(memory);
    mRuns.Write(out);
    const std::vector<std::uint8_t> written(memory.GetData(), memory.GetData() + memory.GetSize());
    ASSERT_GE(written.size(), 4u);
    // The colour is the last field of a run and this is the last run, so the final four bytes are
    // the colour.
    EXPECT_EQ(std::vector<std::uint8_t>(written.end() - 4, written.end()), (std::vector<std::uint8_t>(4, 255)));
}

TEST(OBAbstractParagraphRun, PositionsMapThroughADeletionAndRunsAnswerWhereTheyLie)
{
    // Positions past the deleted 4 to 7 move back by three, 10 to 7. The end and anything inside
    // fall on the start, 5 to 4, and positions up to the start stay.
    for (const auto& [offset, mapped] : {std::pair{10, 7}, {7, 4}, {5, 4}, {4, 4}, {3, 3}})
        EXPECT_EQ(MapPositionThroughDeletion(offset, {4, 7}), mapped) << offset;

    OBTextParagraphRun empty;
    empty.SetRange({5, 5});
    EXPECT_TRUE(empty.EndsAfter(4));
    // An empty run counts as ending after its own position, whereas {5, 9} below does not end
    // after 9. It is also within no range here, however wide.
    EXPECT_TRUE(empty.EndsAfter(5));
    EXPECT_FALSE(empty.EndsAfter(6));
    EXPECT_FALSE(empty.IsWithin({0, 100}));

    OBTextParagraphRun run;
    run.SetRange({5, 9});
    EXPECT_TRUE(run.EndsAfter(8));
    EXPECT_FALSE(run.EndsAfter(9));
    EXPECT_TRUE(run.IsWithin({5, 9}));
    EXPECT_FALSE(run.IsWithin({6, 20}));
    run.Shift(-2);
    EXPECT_EQ(run.GetRange(), Range(3, 7));
}

TEST(OBAbstractParagraphRun, ACopiedRunSharesItsUserData)
{
    OBTextParagraphRun run;
    OBTextParagraphRun copy(run);
    // The copy was made before the entry was added and still sees it, so adding user data to a
    // copy changes the original too.
    run.GetUserData()->push_back(nullptr);
    EXPECT_EQ(copy.GetUserData()->size(), 1u);
}

} // namespace
