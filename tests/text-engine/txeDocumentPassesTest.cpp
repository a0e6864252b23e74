#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeShape.h"

namespace {

using txeDocumentPassesTest = txeTextFixture;

TEST_F(txeDocumentPassesTest, RescalingDoublesStylesAndShapesAndMarksEveryBlockForLayout)
{
    const txeRect page{0, 0, 100, 200};
    txeSetShapeRect(mDocument->pageArea, &page);
    SetBlocks({"one", "two"});
    txeMemoryUse<txeStyleRecord>(mDocument->styles)[0].scaledValue1 = 5;
    for (std::int32_t index = 0; index < 2; ++index)
        txeMemoryUse<txeTextBlock>(mDocument->blocks)[index].flags = 0x4;
    mDocument->device.origin = {};

    txeRescaleDocument(mDocument, 72, 72, true);
    EXPECT_EQ(Block(0).flags, 0x4);

    txeRescaleDocument(mDocument, 72, 144, true);
    txeRect bounds;
    txeShapeBounds(&bounds, mDocument->pageArea);
    EXPECT_EQ(bounds, (txeRect{0, 0, 200, 400}));
    EXPECT_EQ(txeMemoryUse<txeStyleRecord>(mDocument->styles)[0].scaledValue1, 10);
    EXPECT_TRUE(Block(0).flags & kTxeBlockTextChanged);
    EXPECT_TRUE(Block(1).flags & kTxeBlockTextChanged);
    EXPECT_EQ(mDocument->extent.right, 400);
}

TEST(txeCodeByteKind, TellsSingleDoubleAndMixedCodes)
{
    EXPECT_EQ(txeCodeByteKind(0), 1);
    EXPECT_EQ(txeCodeByteKind(0x100), 2);
    EXPECT_EQ(txeCodeByteKind(0x100000), 3);
    EXPECT_EQ(txeCodeByteKind(0x10000100), 2);
    EXPECT_EQ(txeCodeByteKind(0x300), 1);
}

} // namespace
