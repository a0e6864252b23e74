// A paragraph reference: its scene, its texts and the scene data of its run, past the end of its text too.
#include "Common/script-text/OBParagraphRef.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include "tests/Common/ScriptTextFixture.h"

namespace {

// The heading, its action and their returns take 16 and 6 characters, so the second scene starts
// at 22 and the text ends at 36. The first heading is typed in small letters and is expected back
// in capitals.
class OBParagraphRefTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        Fill({{kHeading, "int. room - day"}, {kAction, "Rain."}, {kHeading, "EXT. PARK"}, {kAction, "Sun."}});
    }
    OBParagraphRef At(std::int32_t offset) { return OBParagraphRef(&Text(), offset); }
};

TEST_F(OBParagraphRefTest, AReferenceAnswersItsScene)
{
    const OBParagraphRef first = At(0);
    EXPECT_TRUE(first.IsValid());
    EXPECT_EQ(first.Range(), (OBGenericRange<int>{0, 22}));
    EXPECT_EQ(first.Text(), "INT. ROOM - DAY");
    EXPECT_EQ(At(22).Range(), (OBGenericRange<int>{22, 36}));
    EXPECT_EQ(first.PageLabel(), "1");
    // The reference was made before the number was set and still answers "4A", so it looks its
    // values up on each call and keeps no copy.
    Text().Data().Data().mSceneNumberMgr.SetSceneNumberAt("4A", OBTextPosition(0));
    EXPECT_EQ(first.SceneNumberText(), "4A");
    // The test graphics' pages are a few characters long.
    std::vector<std::string> spanned;
    // The scene's range ends before 22, so its last character is at 21. The guard after the loop
    // makes sure that more than one page is spanned, without which the comparison would prove
    // little.
    for (std::int32_t page = Text().PageIndexAt(0, true); page <= Text().PageIndexAt(21, true); ++page)
        spanned.push_back(Text().PageLabel(page));
    ASSERT_GT(spanned.size(), 1u);
    EXPECT_EQ(first.PageLabels(), spanned);
    EXPECT_FALSE(first.IsOmitted());
    EXPECT_TRUE(At(0) < At(22));
    EXPECT_FALSE(OBParagraphRef().IsValid());
}

TEST_F(OBParagraphRefTest, PastTheEndItAnswersTheEmptyValues)
{
    const OBParagraphRef past = At(500);
    EXPECT_EQ(past.Range(), OBGenericRange<int>::None());
    EXPECT_EQ(past.Text(), "");
    EXPECT_EQ(past.SceneNumberText(), "");
    EXPECT_EQ(past.PageLabel(), "");
    EXPECT_TRUE(past.PageLabels().empty());
    EXPECT_EQ(past.SceneTitle(), "");
    EXPECT_FALSE(past.IsOmitted());
}

// Reading must not leave empty scene data behind, so the run is looked for directly after both
// reads. The later reference to 22 finds the summary through the text.
TEST_F(OBParagraphRefTest, ReadingATitleMakesNoRunAndSettingOneDoes)
{
    OBParagraphRef heading = At(22);
    EXPECT_EQ(heading.SceneTitle(), "");
    EXPECT_EQ(heading.SceneSummary(), "");
    EXPECT_EQ(Text().ParagraphDataMgr().FindRunAt(22), nullptr);
    heading.SetSceneTitle("The park");
    heading.SetSceneSummary("Sunny.");
    EXPECT_EQ(heading.SceneTitle(), "The park");
    EXPECT_EQ(At(22).SceneSummary(), "Sunny.");
    EXPECT_EQ(At(0).SceneTitle(), "") << "the other heading has no run";
}

TEST_F(OBParagraphRefTest, AColourIndexOutsideTheListReadsZero)
{
    std::vector<OBNamedColor>& colors = Text().Data().Data().mNamedColors;
    colors = {OBNamedColor("Red", OBColor(0xFFFF, 0, 0)), OBNamedColor("Blue", OBColor(0, 0, 0xFFFF))};
    OBParagraphRef heading = At(0);
    heading.SetColor(OBColor(0, 0, 0xFFFF));
    EXPECT_EQ(heading.ColorIndex(), 1);
    EXPECT_EQ(heading.Color().GetName(), "Blue");
    heading.SetColor(OBColor(1, 2, 3));
    EXPECT_EQ(heading.ColorIndex(), 1) << "a colour of no record changes nothing";
    // The list has two colours, so 0 and 1 are the valid indices. Both 7 and -1 are accepted when
    // set and read as 0.
    heading.SetColorIndex(7);
    EXPECT_EQ(heading.ColorIndex(), 0);
    heading.SetColorIndex(-1);
    EXPECT_EQ(heading.ColorIndex(), 0);
}

// Lists, reports and the heading editor show the text: an omitted scene's heading reads as its label alone.
TEST_F(OBParagraphRefTest, AHeadingsTextLeavesItsObjectsOut)
{
    // Offset 15 is behind the last letter of the heading and before its return, so the object
    // belongs to the heading's paragraph.
    Text().InsertEmbeddedRef(OBEmbeddedRef(4, 40, 41), 15);
    EXPECT_EQ(At(0).Text(), "INT. ROOM - DAY");
}

TEST_F(OBParagraphRefTest, SetHeadingTextKeepsTheHeadingsObjectsAndTitle)
{
    // The object at 5 goes in before the one at 0, which would otherwise have shifted it. Each
    // takes two offsets. Setting the heading gathers both in front of the new text in their old
    // order, at 0 and 2, so the 17 letters run from 4 to 21.
    Text().InsertEmbeddedRef(OBEmbeddedRef(1, 10, 11), 5);
    Text().InsertEmbeddedRef(OBEmbeddedRef(7, 70, 71), 0);
    OBParagraphRef heading = At(0);
    heading.SetSceneTitle("Arrival");
    heading.SetHeadingText("INT. HALL - NIGHT");
    EXPECT_EQ(Text().EmbeddedRefAt(0).Type(), 7);
    EXPECT_EQ(Text().EmbeddedRefAt(2).Type(), 1);
    EXPECT_EQ(Text().GetText(OBRangeSpec(4, 21), false, false), "INT. HALL - NIGHT");
    EXPECT_EQ(Paragraphs()[1], (ScriptParagraph{kAction, "Rain."}));
    EXPECT_EQ(At(0).SceneTitle(), "Arrival");
}

} // namespace
