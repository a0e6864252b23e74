/*
 * Checks the text that a script's header fields show on a given page: page number, date, scene
 * number and label, and revision names. The tests write scene numbers and revision sets straight
 * into the text's stored data, then ask for a field by its kind and read its text for a page
 * counted from 0. The clock is replaced, so the date does not depend on the day of the run.
 */
#include "Common/script-text/OBSPHeaderDisplayObject.h"

#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBClock.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "tests/Common/SPPaginationFixture.h"

#include <gtest/gtest.h>

namespace {

class OBSPHeaderDisplayObjectTest : public SPPaginationFixture {
protected:
    std::string Field(std::int32_t kind, std::int32_t page) { return Text().NewHeaderField(kind)->GetText(page); }
    OBSPTextData::Stored& Stored() { return Text().Data().Data(); }
    void AddSet(const std::string& name, std::int32_t id)
    {
        OBRevisionObject set;
        set.SetName(name);
        set.SetID(id);
        Stored().mRevisionMgr.GetRevisions().push_back(set);
    }

    // Must stand before the substitute, which takes a reference to it and is destroyed first.
    OBHandClock mClock;
    StClockSubstitute mSubstitute{mClock};
};

TEST_F(OBSPHeaderDisplayObjectTest, ScenesFieldsNameTheSceneThePageStartsIn)
{
    const auto starts = SetParagraphs({{OBElement::kAction, "Dark."},
                                       {OBElement::kSceneHeading, "INT. ONE"},
                                       {OBElement::kAction, Words(2)},
                                       {OBElement::kSceneHeading, "INT. TWO"},
                                       {OBElement::kAction, Words(12, {10, 20, 30, 40})}});
    OBSceneNumberMgr& scenes = Stored().mSceneNumberMgr;
    scenes.SetSceneNumberAt("11", OBTextPosition(starts[1]));
    scenes.SetParagraphMark(OBParagraphMarkKind::Label, "ACT", OBTextPosition(starts[1]));
    scenes.SetSceneNumberAt("12", OBTextPosition(starts[3]));
    // The checks need page 1 to begin inside the second scene, after its heading. Page 0 begins
    // with "Dark.", ahead of any scene, so its scene fields are empty.
    ASSERT_GT(Text().GetPageRange(1).mStart, starts[3]);

    EXPECT_EQ(Field(OBEmbeddedHeaderObject::kPageNumberKind, 0), "1");
    EXPECT_EQ(Field(OBEmbeddedHeaderObject::kDateKind, 0), "06/15/00");
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kSceneNumberKind, 0), "");
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kSceneLabelKind, 0), "");
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kSceneNumberKind, 1), "12");
    // The label was set on the first scene only, and it still holds in the second, which has none
    // of its own.
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kSceneLabelKind, 1), "ACT");
    EXPECT_EQ(Field(7, 1), "");
}

TEST_F(OBSPHeaderDisplayObjectTest, RevisionFieldsNameTheCurrentSetAndThePagesOwn)
{
    Stored().mRevisionMgr.GetRevisions().clear();
    AddSet("Blue", 1);
    AddSet("Pink", 3);
    // Chooses by place in the list, so 1 is "Pink". The stamp below uses the set's identifier
    // instead, which is 3.
    Stored().mRevisionMgr.SetCurrentRevisionIndex(1);
    SetParagraphs({{OBElement::kAction, "Old."}});
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kCurrentRevisionKind, 0), "Pink");
    // The page's own set comes from stamped text, so it stays empty until the range below is
    // stamped.
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kPageRevisionKind, 0), "");

    Text().SetRevisionStamp(3, OBRangeSpec(0, 3));
    EXPECT_EQ(Field(OBSPHeaderDisplayObject::kPageRevisionKind, 0), "Pink");
}

} // namespace
