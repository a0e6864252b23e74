// Seeded runs of a writer's edits on a generated script: the script saved in either format and opened again holds
// what was in memory, paragraph for paragraph, and compared with what was in memory shows no change.
#include "tests/Common/ScriptEditRun.h"

#include <gtest/gtest.h>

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

} // namespace
