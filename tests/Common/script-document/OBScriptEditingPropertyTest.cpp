// Seeded runs of a writer's edits on a generated script: the script saved in either format and opened again holds
// what was in memory, paragraph for paragraph, and compared with what was in memory shows no change.
#include "tests/Common/ScriptEditRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class OBScriptEditingPropertyTest : public ScriptEditRun {};

// The seeds in batches, so that the test program's shards share them; more run in the benchmark of the same name.
class OBScriptEditingSeeds : public ScriptEditRun, public testing::WithParamInterface<std::uint32_t> {
protected:
    static constexpr std::uint32_t kSeedsPerBatch = 40;
};

TEST_P(OBScriptEditingSeeds, AnEditedScriptSavedAndOpenedAgainIsWhatWasInMemory)
{
    const std::uint32_t first = GetParam() * kSeedsPerBatch + 1;
    for (std::uint32_t seed = first; seed < first + kSeedsPerBatch; ++seed)
        EXPECT_EQ(Check(seed), "") << "seed " << seed;
}
INSTANTIATE_TEST_SUITE_P(Batches, OBScriptEditingSeeds, testing::Range<std::uint32_t>(0, 8));

// Output takes a block apart each time a script is printed or compared, and puts it back; the paragraph before a
// block that ends the script keeps its element every time, however long the block's last paragraph.
TEST_F(OBScriptEditingPropertyTest, AnOpenedScriptEndingInDualDialogueKeepsTheParagraphBeforeItAtEachOutput)
{
    ASSERT_TRUE(OpenObx("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                        "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\"><Content>"
                        "<Paragraph Type=\"Action\"><Text>Out.</Text></Paragraph>"
                        "<Paragraph Type=\"General\"><DualDialogue>"
                        "<Paragraph Type=\"Character\"><Text>ANN</Text></Paragraph>"
                        "<Paragraph Type=\"Dialogue\"><Text>Go.</Text></Paragraph>"
                        "<Paragraph Type=\"Character\"><Text>BOB</Text></Paragraph>"
                        "<Paragraph Type=\"Dialogue\"><Text>No. No. No.</Text></Paragraph>"
                        "</DualDialogue></Paragraph></Content></Ombrel>"));
    ASSERT_EQ(Text().EmbeddedRefAt(5).Type(), OBEmbeddedDualDialogue::kType);
    for (int output = 1; output <= 2; ++output) {
        Text().BeginDualDialogueOutput();
        EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(0)), OBElement::kAction) << "output " << output;
        Text().EndDualDialogueOutput();
    }
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(0)), OBElement::kAction);
}

// Undo keeps copies of the paragraph runs; an edit moving the tags of the script must leave those copies' tags as
// they were, so that undoing it brings the tags back with the text.
TEST_F(OBScriptEditingPropertyTest, UndoingAnEditBringsBackTheTagsAsTheyWere)
{
    struct Case {
        const char* edit;
        std::function<void(OBSPText&)> apply;
    };
    const Case cases[] = {
        {"deleting inside the word", [](OBSPText& text) { text.DeleteText(OBRangeSpec(4, 6)); }},
        {"deleting the word whole", [](OBSPText& text) { text.DeleteText(OBRangeSpec(2, 8)); }},
        {"typing at its start", [](OBSPText& text) { text.InsertText("word ", OBRangeSpec(3), false, false); }},
        {"a return typed inside it", [](OBSPText& text) { text.InsertText("\r", OBRangeSpec(5), false, false); }},
    };
    for (const Case& c : cases) {
        NewScript();
        Text().InsertString("Go @07@ now\rOut.", OBRangeSpec(0));
        const std::vector<OBXMLUserDataList> tags{TagOf(7, 3)};
        OBParagraphUserData::GiveToParagraphs(Text(), 0, Text().TextLength(), tags);
        mUndo.Clear();
        const std::string before = TaggedWords();
        {
            const StUndoGroup group(Text(), 1);
            c.apply(Text());
        }
        mUndo.Undo();
        EXPECT_EQ(TaggedWords(), before) << c.edit;
    }
}

} // namespace
