/*
 * Checks passes that work on a whole document: rescaling it from one resolution to another and
 * numbering embedded items. It also checks how character codes are sorted by byte count. The
 * document tests set fields directly and then look at the blocks, styles and shapes that a pass
 * changed.
 */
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

    // Equal resolutions must leave the blocks unmarked. Going from 72 to 144 then doubles the
    // values: 5 becomes 10 and the right edge 200 becomes 400.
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

TEST_F(txeDocumentPassesTest, ItemNumbersComeFromTheRootOfAChainOfDocuments)
{
    mDocument->lastEmbeddedObject = 6;
    EXPECT_EQ(txeNextItemNumber(mHandle), 7);
    EXPECT_EQ(txeNextItemNumber(mHandle), 8);

    const txeMemory child = txeNewDocument(&mGlobals);
    txeMemoryUse<txeDocument>(child)->ownerLink = mHandle;
    EXPECT_EQ(txeNextItemNumber(child), 9);
    txeMemory root = child;
    EXPECT_EQ(txeRootDocument(&root), mDocument);
    txeUnuseMemory(root);
    EXPECT_EQ(root, mHandle);

    // A damaged chain that leads back on itself still ends.
    mDocument->ownerLink = child;
    // The child and mHandle now own each other. Starting from the child, the search has to stop at
    // mHandle instead of circling, and the link is cleared before the child is disposed.
    root = child;
    txeRootDocument(&root);
    txeUnuseMemory(root);
    EXPECT_EQ(root, mHandle);
    mDocument->ownerLink = kTxeNoMemory;
    txeDisposeDocument(child);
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
