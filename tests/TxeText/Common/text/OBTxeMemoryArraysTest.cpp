/*
 * Checks the conversions between engine memory arrays and the program's own objects: a whole
 * document, a streamable object and a shape. Documents and objects go into an array and are read
 * back into a fresh one; a shape is only converted one way. The arrays and shapes are engine
 * memory, which the tests dispose of themselves.
 */
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include "Core/Common/graphics/OBShape.h"
#include "TxeText/Common/text/OBTxeData.h"
#include "TxeText/Common/text/OBTxeMemoryArrays.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"

namespace {

using OBTxeMemoryArraysTest = OBTxeTextFixture;

TEST_F(OBTxeMemoryArraysTest, ADocumentGoesIntoAnArrayAndComesBackWhole)
{
    OBTxeWrapper source;
    Insert(source.EngineDocument(), "Kept in memory");
    const txeMemory array = txeAllocMemory(OBTxeEngineGlobals()->memory, 1, 0, 0, txeClearRecords::No);
    ASSERT_EQ(OBWriteTxeDocument(source.EngineDocument(), array), 0);
    OBTxeWrapper copy;
    EXPECT_EQ(OBReadTxeDocument(copy.EngineDocument(), array), 0);
    EXPECT_EQ(Text(copy), "Kept in memory");

    // A cut array is an engine error for the caller, not an exception.
    txeSetMemorySize(array, txeGetRecordCount(array) - 3);
    // A new wrapper, so that the failed read can't disturb the copy already checked.
    OBTxeWrapper damaged;
    EXPECT_NE(OBReadTxeDocument(damaged.EngineDocument(), array), 0);
    txeDisposeMemory(array);
}

TEST_F(OBTxeMemoryArraysTest, AStreamObjectGoesIntoAnArrayAndComesBack)
{
    OBTxeData data;
    data.mDocumentLeading = OBDocumentLeading::Loose;
    data.mSpellCheckDocData.mIgnoredWords.insert("INT.");
    const txeMemory array = OBWriteObjectToTxeMemory(data);
    OBTxeData copy;
    OBReadObjectFromTxeMemory(copy, array);
    // The array returned by the write belongs to the caller and may go once the copy has been
    // read.
    txeDisposeMemory(array);

    EXPECT_EQ(copy.mDocumentLeading, OBDocumentLeading::Loose);
    EXPECT_EQ(copy.mSpellCheckDocData.mIgnoredWords.count("INT."), 1u);
}

TEST_F(OBTxeMemoryArraysTest, AnEngineShapeBecomesItsRectanglesInOrder)
{
    const txeRect first{0, 0, 10, 50};
    const txeRect second{10, 0, 20, 30};
    const txeMemory shape = txeNewShape(OBTxeEngineGlobals()->memory, &first);
    // The two touch at 10 but reach to 50 and to 30, so together they form no single rectangle and
    // must stay two.
    txeAddRect(shape, &second);
    OBShape converted;
    OBShapeFromTxeShape(converted, shape);
    txeDisposeShape(shape);

    ASSERT_EQ(converted.GetRects().size(), 2u);
    EXPECT_EQ(converted.GetRects()[0], OBFromTxeRect(first));
    EXPECT_EQ(converted.GetRects()[1], OBFromTxeRect(second));
}

} // namespace
