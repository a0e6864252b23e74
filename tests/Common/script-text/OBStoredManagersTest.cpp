// The stored forms of the revision, deletion and locked-page managers.
#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

namespace {

// The same memory block serves both streams, so what is read is just what Write put there. The
// second manager comes in from the caller and may already hold a state, which lets a test show
// that reading overwrites it.
template <class Manager> void RoundTrip(const Manager& written, Manager& read)
{
    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);
    OBIStream in(memory);
    read.Read(in);
}

TEST(OBStoredManagersTest, WhichRevisionsAreShownFollowsTheShowAllSwitchesOnReading)
{
    for (const bool showAllMarks : {true, false}) {
        OBRevisionMgr written;
        OBRevisionObject blue;
        blue.SetName("Blue");
        blue.SetID(2);
        blue.SetFullRevision(true);
        written.GetRevisions().push_back(blue);
        written.SetShowAllMarks(showAllMarks);
        written.SetLocation(500);

        OBRevisionMgr read;
        // Last is neither of the two outcomes expected below, so a Read that left the setting
        // alone would fail in both passes.
        read.SetRevisionsShown(OBRevisionMgr::Shown::Last);
        RoundTrip(written, read);
        EXPECT_EQ(read.GetRevisionsShown(), showAllMarks ? OBRevisionMgr::Shown::All : OBRevisionMgr::Shown::Active);
        EXPECT_EQ(read.GetLocation(), 500);
        ASSERT_EQ(read.GetRevisions().size(), 1u);
        EXPECT_EQ(read.GetRevisions()[0].GetName(), "Blue");
        // Neither this nor the next value mirrors what was written: no mark was set on blue, yet
        // it reads back as "*", and the full-revision flag was set but comes back false.
        EXPECT_EQ(read.GetRevisions()[0].GetMark(), "*");
        EXPECT_FALSE(read.GetRevisions()[0].IsFullRevision());
    }
}

TEST(OBStoredManagersTest, DeletionPointsReadBackInOrderOfOffset)
{
    OBDeletionMgr written;
    // Each pair is offset, then revision ID. Given as 9 before 3, the runs come back as 3, 9, so
    // index 1 holds the run with ID 1.
    written.AssignRuns({{9, 1}, {3, 2}});
    OBDeletionMgr read;
    RoundTrip(written, read);
    ASSERT_EQ(read.GetRuns().size(), 2u);
    EXPECT_EQ(read.GetRuns()[0].GetOffset(), 3);
    EXPECT_EQ(read.GetRuns()[1].GetRevisionID(), 1);
}

TEST(OBStoredManagersTest, LockedPagesAreClosedByAnEndMarkerThatReadingDrops)
{
    OBLockedPageMgr empty;
    OBMemObject nothing;
    OBOStream emptyOut(nothing);
    empty.Write(emptyOut);
    EXPECT_EQ(nothing.GetSize(), 8); // the frame's length and a count of 0

    OBLockedPageMgr written;
    written.SetRuns({{0, 0, 0, ""}, {1200, 0, 1, "12A"}});
    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);
    // Two runs and the marker: count, then each run's frame.
    EXPECT_EQ(memory.GetSize(), 4 + 4 + 3 * (4 + 16) + 3);

    OBLockedPageMgr read;
    OBIStream in(memory);
    read.Read(in);
    // Three frames were stored, 71 bytes in all, but only the two real runs come back.
    ASSERT_EQ(read.GetRuns().size(), 2u);
    EXPECT_EQ(read.GetRuns()[1].GetPageNumber(), "12A");
    EXPECT_EQ(read.GetRuns()[1].GetLockLevel(), 1);
}

} // namespace
