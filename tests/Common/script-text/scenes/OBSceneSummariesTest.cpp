/*
 * Checks how scene summaries travel with a stored text, how embedded objects are collected, and
 * how the index card settings are stored. Summaries live in paragraph runs; embedding puts them
 * into the text as objects before writing, and extracting takes them out again and back into the
 * runs. The main test does both on one script, reads the stored bytes into a second, and compares
 * text, selection and recorded deletions. Written and ReadInto move objects through memory for the
 * tests.
 */
#include "Common/script-text/OBEmbedRefHolder.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/scenes/OBIndexCardPrefs.h"
#include "Common/script-text/scenes/OBSceneSummaries.h"
#include "Common/script-text/scenes/OBSceneSummaryEmbedRef.h"
#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <string>
#include <vector>

namespace {

// Works for any type with a Write that takes the data stream. The result is built with an explicit
// size, so zero bytes in it are kept.
template <class Stored> std::string Written(const Stored& stored)
{
    OBMemObject memory;
    OBODataStream output(memory);
    stored.Write(output);
    return std::string(reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize()));
}

template <class Stored> void ReadInto(Stored& stored, const std::string& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // Writing leaves the position after the last byte, so it must go back to 0 or the read would
    // start at the end.
    memory.SetPosition(0);
    OBIDataStream input(memory);
    stored.Read(input);
}

class OBSceneSummariesTest : public ScriptParagraphsFixture {
protected:
    OBSPParagraphRun& RunOf(OBSPText& text, std::int32_t offset, const std::string& summary)
    {
        // The new run gets the full range of the paragraph that holds the offset, so any offset in
        // it will do. The cast to a reference throws if the run is of another kind.
        OBAbstractParagraphRun* run = text.ParagraphDataMgr().InsertRunAt(offset);
        run->SetRange(text.GetParagraphRange(offset));
        auto& sceneRun = dynamic_cast<OBSPParagraphRun&>(*run);
        sceneRun.SetSceneSummary(summary);
        return sceneRun;
    }
    static std::vector<std::string> Summaries(OBSPText& text)
    {
        std::vector<std::string> summaries;
        for (const OBSPParagraphRun& run : text.Data().Data().mParagraphDataMgr.GetRuns())
            summaries.push_back(run.GetSceneSummary());
        return summaries;
    }
    // The search moves offset to the object it found. Stepping one further keeps the next search
    // from finding the same object again, which would loop for ever.
    static std::int32_t SummaryObjects(OBSPText& text)
    {
        std::int32_t count = 0;
        std::int32_t offset = 0;
        while (!text.FindEmbeddedRef(OBSearchDirection::Forward, offset, OBSceneSummaryEmbedRef::kType).IsEmpty()) {
            ++count;
            ++offset;
        }
        return count;
    }
};

TEST_F(OBSceneSummariesTest, SummariesSurviveTheStoredTextAndLeaveTheTextAsItWas)
{
    const auto at = Fill({{kAction, "Lead in."}, {kHeading, "INT. HALL"}, {kAction, "Dark."}, {kHeading, "EX"},
                          {kAction, "Wind."}, {kHeading, "INT. ROOM"}, {kHeading, "INT. LAST"}});
    RunOf(Text(), at[1], "They meet.");
    RunOf(Text(), at[3], "A short heading.");
    // An empty summary on a paragraph with a run still gets an object, which is why three are
    // expected below and not two.
    RunOf(Text(), at[6], "");
    OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
    revisions.AddDefaultRevision();
    // Switched on before the deletion so that the deletion is recorded. It stays on while
    // summaries are embedded and extracted, and those changes must not appear as revisions: the
    // written deletions are compared before and after.
    revisions.SetRevisionMode(true);
    Text().DeleteText(OBRangeSpec(at[2] + 1, at[2] + 3));
    Text().SetSelection(OBRangeSpec(at[4] + 1, at[4] + 3), 0);
    const std::string characters = All();
    const std::string deletions = Written(mScript->GetDeletionMgr());
    const OBGenericRange<int> selection = Text().GetRange(OBSelectionRangeSpec());

    EmbedSceneSummaries(Text());
    EXPECT_EQ(SummaryObjects(Text()), 3);
    EXPECT_EQ(Text().GetRange(OBSelectionRangeSpec()), selection);
    // Taken while the objects are in the text, so the bytes carry the summaries. Extracting
    // afterwards puts the open script back as it was.
    const std::string stored = Written(Text());
    ExtractSceneSummaries(Text());

    EXPECT_EQ(All(), characters);
    EXPECT_EQ(Written(mScript->GetDeletionMgr()), deletions);
    EXPECT_EQ(Text().GetRange(OBSelectionRangeSpec()), selection);
    EXPECT_TRUE(revisions.GetRevisionMode());

    OBScript readScript;
    OBSPText& read = *readScript.GetText();
    ReadInto(read, stored);
    // Removes the runs that came with the stored text, so the summaries found afterwards can only
    // have come from the embedded objects.
    read.Data().Data().mParagraphDataMgr.GetRuns().clear();
    ExtractSceneSummaries(read);
    EXPECT_EQ(read.GetText(OBDocumentRangeSpec(), false, false), characters);
    EXPECT_EQ(Summaries(read), (std::vector<std::string>{"They meet.", "A short heading.", ""}));
    // Two characters of the first scene went.
    EXPECT_EQ(read.Data().Data().mParagraphDataMgr.GetRuns()[1].GetRange(),
              (OBGenericRange<std::int32_t>{at[3] - 2, at[4] - 2}));
    EXPECT_EQ(SummaryObjects(read), 0);
}

TEST_F(OBSceneSummariesTest, TheNotesOfARangeAreCollectedWithTheirOffsets)
{
    Fill({{kHeading, "INT. HALL"}, {kAction, "Dark."}});
    // The objects go in from left to right, so a later insertion does not move the ones before it
    // and the offsets 3 and 7 still hold. The third is of the summary kind, which the collection
    // leaves out.
    Text().InsertEmbeddedRef(OBEmbeddedRef(1, 5, 0), 3);
    Text().InsertEmbeddedRef(OBEmbeddedRef(1, 6, 0), 7);
    Text().InsertEmbeddedRef(OBEmbeddedRef(OBSceneSummaryEmbedRef::kType, 0, 0), 9);

    const OBEmbedRefHolderVector notes = CollectEmbedRefHolders(Text(), {0, 13});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].mOffset, 3);
    EXPECT_EQ(notes[0].mObject->Value1(), 5);
    EXPECT_EQ(notes[1].mOffset, 7);
    EXPECT_EQ(notes[1].mObject->Value1(), 6);
    // An empty range still yields the object standing at its offset.
    EXPECT_EQ(CollectEmbedRefHolders(Text(), {3, 3}).size(), 1u);
}

TEST_F(OBSceneSummariesTest, ASummaryObjectTakesNoRoomAndCarriesItsText)
{
    Fill({{kAction, "AB"}});
    // The horizontal position before B, measured without the object. With the object in between,
    // the same position is expected at offset 3: it moves the offsets but adds no width.
    const std::int32_t before = Text().PositionRect(false, false, 1).mPosition.mX;
    Text().SetSelection(OBRangeSpec(1), 0);
    Text().InsertEmbeddedRef(OBSceneSummaryEmbedRef("They meet."), 1);

    EXPECT_EQ(Text().PositionRect(false, false, 3).mPosition.mX, before);
    std::int32_t offset = 0;
    const OBEmbeddedRef found =
        Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBSceneSummaryEmbedRef::kType);
    ASSERT_FALSE(found.IsEmpty());
    // The summary is rebuilt from the item found in the text and not from the object inserted, so
    // its words must have been kept by the text.
    const OBSceneSummaryEmbedRef summary(found.Item());
    EXPECT_EQ(summary.Summary(), "They meet.");
    OBGraphics graphics = Text().NewGraphics();
    EXPECT_EQ(summary.Size(graphics), (OBGenericDimension<int>{0, 0}));
}

TEST(OBIndexCardPrefs, NewCardsAreTwoAcrossInNinePointVerdana)
{
    const OBIndexCardPrefs prefs;
    EXPECT_EQ(prefs.GetCardFont().GetName(), "Verdana");
    EXPECT_EQ(prefs.GetCardFont().GetSize(), 9);
    EXPECT_EQ(prefs.GetCardsAcross(), 2u);
    EXPECT_EQ(prefs.mSecondValue, 0u);
    EXPECT_FALSE(prefs.mFlag);
}

TEST(OBIndexCardPrefs, EverythingRoundTripsAndTheReservedBooleanIsWrittenAsZero)
{
    OBIndexCardPrefs prefs;
    prefs.GetCardFont().SetSize(14);
    prefs.SetCardsAcross(3);
    prefs.mSecondValue = 7;
    prefs.mFlag = true;
    prefs.mWindowState = OBWindowState(1, {10, 20, 300, 400}, true);
    const std::string bytes = Written(prefs);
    // The counts are searched for because the font written before them has no fixed length. The
    // values 3 and 7 are chosen to give a recognisable pair of four-byte numbers, high byte first.
    const std::size_t counts = bytes.find(std::string("\0\0\0\3\0\0\0\7", 8));
    ASSERT_NE(counts, std::string::npos);
    // The two bytes after the counts are zero although mFlag is true, so the flag that is read
    // back below is not stored there.
    EXPECT_EQ(bytes.substr(counts + 8, 2), std::string("\0\0", 2));

    OBIndexCardPrefs read;
    ReadInto(read, bytes);
    EXPECT_EQ(read.GetCardFont(), prefs.GetCardFont());
    EXPECT_EQ(read.GetCardsAcross(), 3u);
    EXPECT_EQ(read.mSecondValue, 7u);
    EXPECT_TRUE(read.mFlag);
    EXPECT_EQ(read.mWindowState.mBounds, prefs.mWindowState.mBounds);
    EXPECT_EQ(read.mWindowState.mMode, 1);
    // Writing the copy again and comparing the bytes also covers stored values that are not
    // compared one by one above.
    EXPECT_EQ(Written(read), bytes);
}

} // namespace
