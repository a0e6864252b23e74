// Installing a changed element list in a script, and the revision stamps of its ranges and pages.
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/typing/OBMacroObject.h"
#include "Common/script-text/revisions/OBRevisionObject.h"

namespace {

class OBSPTextElementsTest : public ScriptTextFixture {
protected:
    // Replaces the script's revision sets with one for each ID given; sets from before are
    // dropped.
    void AddRevisions(std::initializer_list<std::int32_t> ids)
    {
        std::vector<OBRevisionObject>& revisions = Text().Data().Data().mRevisionMgr.GetRevisions();
        revisions.clear();
        for (const std::int32_t id : ids) {
            OBRevisionObject revision;
            revision.SetID(id);
            revisions.push_back(revision);
        }
    }
};

TEST_F(OBSPTextElementsTest, ARemovedElementsParagraphsBecomeActionAndAnAddedOneGetsItsOwnStyle)
{
    Fill({{kTransition, "CUT TO:"}, {kDialogue, "Hello."}});
    OBElementList changed = mScript->GetElements();
    std::vector<OBElement>& elements = changed.GetElements();
    // Takes Transition, the last element, out of a copy of the list. The script keeps its own list
    // until ApplyElementFormats compares the two and moves the orphaned paragraphs to Action.
    elements.pop_back();
    OBElement shot;
    shot.SetName("Shot");
    shot.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID(99, 99, true));
    elements.push_back(shot);
    Text().ApplyElementFormats(changed);

    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "CUT TO:"}, {kDialogue, "Hello."}}));
    const OBElement* added = mScript->GetElements().FindByName("Shot");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->GetParagraphSpec().GetStyleSheetID().IsNull());
    // The 99 came with the new element and means nothing in this script. Applying the list must
    // give the element a style made here, which is also not the one Action uses.
    EXPECT_NE(added->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(), 99) << "a style of its own";
    EXPECT_TRUE(added->GetParagraphSpec().GetStyleSheetID().DifferentParagraphStyle(
        Element(kAction).GetParagraphSpec().GetStyleSheetID()));
}

TEST_F(OBSPTextElementsTest, MacrosLoseTheNameOfARemovedElement)
{
    std::vector<OBMacroObject> macros(2);
    // SetElement fills what GetThirdString returns, and SetTransition what GetFourthString
    // returns. Only a name equal to the removed element is emptied: "Action" stays, and so do both
    // macros.
    macros[0].SetElement("Transition");
    macros[0].SetTransition("Action");
    macros[1].SetTransition("Transition");
    Text().Data().Data().mMacros = macros;
    OBElementList changed = mScript->GetElements();
    changed.GetElements().pop_back();
    Text().ApplyElementFormats(changed);

    const std::vector<OBMacroObject>& kept = Text().Data().Data().mMacros;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].GetThirdString(), "");
    EXPECT_EQ(kept[0].GetFourthString(), "Action");
    EXPECT_EQ(kept[1].GetFourthString(), "");
}

TEST_F(OBSPTextElementsTest, RevisionStampsAreReadSetAndClearedOverRanges)
{
    Fill({{kAction, "Old words and new words."}});
    AddRevisions({1, 2});
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 9)), 0);
    // Offsets 14 to 23 cover "new words". The range from 10 also takes in "and ", which has no
    // stamp, so it has no single answer and gives nullopt.
    Text().SetRevisionStamp(2, OBRangeSpec(14, 23));
    // No set has the ID 5, but the stamp is still accepted; it stays until
    // ClearUnknownRevisionStamps turns it back to 0.
    Text().SetRevisionStamp(5, OBRangeSpec(0, 3));
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(14, 23)), 2);
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(10, 23)), std::nullopt);
    EXPECT_TRUE(Text().PageHasRevisions(Text().PageIndexAt(15, true)));
    EXPECT_FALSE(Text().PageHasRevisions(Text().PageIndexAt(7, true)));

    Text().ClearUnknownRevisionStamps();
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 3)), 0) << "no set has ID 5";
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(14, 23)), 2);
}

} // namespace
