#include "tests/TxeText/Macintosh/OMTextEngineFixture.h"
#include "tests/text-engine/txeTextSize.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lines of the script font at 12 points, 7.2 points a character, in a column 6 inches wide.
class OMTextEngineLayoutTest : public OMTextEngineFixture {
protected:
    void SetUp() override
    {
        OMTextEngineFixture::SetUp();
        const txeRect column{0, 0, 720, 432};
        txeSetShapeRect(mDocument->pageArea, &column);
    }

    // The text's line records, end record left out.
    std::vector<txeLineRecord> LayOut(const std::string& text)
    {
        const txeMemory bytes =
            txeNewMemoryFromBuffer(&mMemory, text.data(), 1, static_cast<std::int32_t>(text.size()));
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        txeDisposeMemoryIfAny(blocks[0].text);
        txeDisposeMemoryIfAny(blocks[0].lineRecords);
        txeInitBlock(mDocument, 0, bytes, &blocks[0], txeBlockText::Allocate);
        txeSetTextSizeByHand(mDocument, blocks[0].end);
        txeForgetDocumentPositions(mDocument);
        txeBuildBlockLines(mDocument, &blocks[0], nullptr, kTxeLayOutFully);
        const std::int32_t count = txeGetRecordCount(blocks[0].lineRecords);
        txeMemoryUse<txeLineRecord> records(blocks[0].lineRecords);
        return std::vector<txeLineRecord>(records.get(), records.get() + count - 1);
    }

    std::vector<std::int32_t> LineStarts(const std::string& text)
    {
        std::vector<std::int32_t> starts;
        for (const txeLineRecord& record : LayOut(text)) {
            if (record.flags & kTxeLineFirst)
                starts.push_back(record.start);
        }
        return starts;
    }
};

TEST_F(OMTextEngineLayoutTest, ABlankOnTheMarginHangsAndALetterThereMovesDown)
{
    std::string words;
    for (int word = 0; word < 13; ++word)
        words += "abcd ";
    // The blank that ends on the margin hangs; a word's last letter there moves down.
    EXPECT_EQ(LineStarts(words), (std::vector<std::int32_t>{0, 60}));
    EXPECT_EQ(LineStarts(std::string(100, 'a')), (std::vector<std::int32_t>{0, 59}));
}


TEST_F(OMTextEngineLayoutTest, TextAfterATabStartsOnItsStopWhateverTheTabCharacterMeasures)
{
    txeParRecord& paragraph = txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0];
    paragraph.tabCount = 1;
    paragraph.tabs[0] = txeTab{1, 0, 180, 0};
    txeUnuseMemory(mDocument->paragraphs);
    const std::vector<txeLineRecord> records = LayOut("INT. HOUSE\tDAY");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].bounds.right, 180);
    EXPECT_EQ(records[1].bounds.left, 180);
    EXPECT_EQ(records[1].bounds.right, 180 + 22);  // three letters of 7.2 points, rounded
}

} // namespace
