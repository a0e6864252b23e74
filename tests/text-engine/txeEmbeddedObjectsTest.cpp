/*
 * Checks embedded objects by themselves: how their data is stored, written and read back,
 * measured, drawn and joined to a style. An object is a memory block whose handle sits in a
 * reference word of a style record, and that style's procedures then measure and class the
 * brackets standing for it. RoundTrip sends an object through a written document and back, while
 * the drawing tests call the drawing functions on records built on the stack and look at what the
 * fake graphics recorded. Objects that no stored style refers to are disposed by the test itself.
 */
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txeEmbedProcs.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class txeEmbeddedObjectsTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        txeInstallEmbedHandler(&mGlobals, nullptr, nullptr);
    }

    // Returns a copy, so the memory is in use just for this statement and later changes to the
    // object do not show in the result.
    txeEmbedObject Record(txeMemory object) { return txeMemoryUse<txeEmbedObject>(object)[0]; }

    // The object carried by a second style over the whole text, written and read into a new document; the read
    // object, or none. The caller disposes the document.
    txeMemory RoundTrip(txeMemory object, txeMemory* document)
    {
        SetText("[]");
        // An earlier call in the same test left its style behind. The reference to its object is
        // given up first, then the array is cut to one record, so that the new style becomes
        // number 1 again.
        if (txeGetRecordCount(mDocument->styles) > 1) {
            txeStyleRecord previous = txeMemoryUse<txeStyleRecord>(mDocument->styles)[1];
            previous.styleProcs.recordDeleted(mDocument, &previous, 0);
            txeSetMemorySize(mDocument->styles, 1);
        }
        // Starts from the document's first style, so that everything but the object is a valid
        // style for the text.
        txeStyleRecord style = txeMemoryUse<txeStyleRecord>(mDocument->styles)[0];
        txeAttachEmbed(mDocument, &style, object);
        *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, txeClearRecords::No)) = style;
        // Balances the use that txeAppendRecords leaves on the array when it returns a pointer
        // into it.
        txeUnuseMemory(mDocument->styles);
        // Points the first style run at the new record; without this the text "[]" would stay in
        // style 0.
        txeMemoryUse<txeRun>(mDocument->styleRuns)[0].runIndex = 1;
        // Elements of one byte, none at first; the write procedure fills the array.
        const txeMemory file = txeAllocMemory(&mMemory, 1, 0, 0, txeClearRecords::No);
        std::int32_t position = 0;
        // The fixture keeps the document in use. That use is given up while the document is
        // written by handle and taken again afterwards.
        txeUnuseMemory(mHandle);
        EXPECT_EQ(txeWriteDocumentItems(mHandle, &position, txeMemoryWriteProc, file), 0);
        txeUseMemory(mHandle);
        *document = txeNewDocument(&mGlobals);
        // Writing has moved the position to the end of what it wrote, and reading has to start at
        // the front.
        position = 0;
        EXPECT_EQ(txeReadDocument(*document, &position, nullptr, 0, txeMemoryReadProc, file), 0);
        txeDisposeMemory(file);
        txeMemoryUse<txeDocument> read(*document);
        // The handle is taken from style 1, the place it was written from. It belongs to the new
        // document and is good until the caller disposes that.
        return txeMemoryUse<txeStyleRecord>(read->styles)[1].refWords[kTxeEmbedReferenceWord];
    }

    static std::vector<std::uint8_t> Bytes(txeMemory array)
    {
        // Data kept inline has no array; an empty vector lets callers compare without a special
        // case.
        if (array == kTxeNoMemory)
            return {};
        txeMemoryUse<std::uint8_t> bytes(array);
        // Two pointers in braces choose the range constructor, as a pointer is no byte. The copy
        // is made before the use of the array ends.
        return {bytes.get(), bytes.get() + txeGetMemorySize(array)};
    }
};

// The boundary is 42 bytes: that many stay in the record, and one more moves the whole text to an
// array.
TEST_F(txeEmbeddedObjectsTest, ShortTextsStayInlineAndLongerOnesGetAnArray)
{
    const std::string fortyTwo(42, 'x');
    const std::string fortyThree(43, 'y');
    const txeMemory inlineText = txeNewEmbed(&mGlobals, 11, fortyTwo.data(), 42, 0, 0, 0, false);
    const txeMemory arrayText = txeNewEmbed(&mGlobals, 11, fortyThree.data(), 43, 0, 0, 0, false);
    EXPECT_EQ(Record(inlineText).data, kTxeNoMemory);
    // Built up to the first zero byte, so it also shows that a zero follows the 42nd character.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Record(inlineText).inlineData)), fortyTwo);
    // Exactly 43, so the array holds the text without a terminator.
    EXPECT_EQ(Bytes(Record(arrayText).data).size(), 43u);
    // No style record ever referred to these two, so nothing else would free them.
    txeDisposeEmbed(inlineText);
    txeDisposeEmbed(arrayText);
}

// Sends one object of each listed kind through a document and compares data and record fields. The
// values differ from zero, so a field that was skipped in writing or reading is noticed.
TEST_F(txeEmbeddedObjectsTest, KindDataReadsBackEqual)
{
    // Frame 1, 2, 3; two points (5, 6) and (-7, 8).
    const std::vector<std::uint8_t> polygon = {0, 1, 0, 2, 0, 3, 0, 2, 0, 0, 0, 5,
                                               0, 0, 0, 6, 0xFF, 0xFF, 0xFF, 0xF9, 0, 0, 0, 8};
    const std::vector<std::uint8_t> drawing = {
        0, 1, 0, 2, 0xFF, 0xFE, 0, 2,
        0, 7, 0, 1, 0, 0, 0, 9, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0x12, 0x34, 0x56, 0x78,
        0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'};
    const struct {
        std::int32_t kind;
        std::vector<std::uint8_t> data;
    } cases[] = {{6, polygon}, {10, drawing}, {12, {1, 2, 3, 4}}, {15, {9, 9}}};
    for (const auto& test : cases) {
        const auto size = static_cast<std::int32_t>(test.data.size());
        const txeMemory object = txeNewEmbed(&mGlobals, test.kind, test.data.data(), size, 0, 0, 5, false);
        {
            // Used in a block of its own, so that the record is let go before the round trip works
            // with the object.
            txeMemoryUse<txeEmbedObject> record(object);
            record->width = 40;
            record->height = 20;
            // Negative, to show that the sign survives the file.
            record->insets[1] = -2;
            record->block[0] = 1;
            record->inlineData[0] = 0x12;  // an extra field's high byte
        }
        txeMemory document = kTxeNoMemory;
        const txeMemory read = RoundTrip(object, &document);
        // Stops the test here, as the lines below would read the record of an object that does not
        // exist.
        ASSERT_NE(read, kTxeNoMemory) << test.kind;
        const txeEmbedObject copy = Record(read);
        EXPECT_EQ(txeEmbedKind(copy), test.kind);
        EXPECT_EQ(copy.width, 40);
        EXPECT_EQ(copy.insets[1], -2);
        EXPECT_EQ(copy.block[0], 1);
        EXPECT_EQ(copy.applicationReference, 5u);
        EXPECT_EQ(Bytes(copy.data), test.data) << test.kind;
        // Extra fields are held to their exact place for kinds 10 and 15 alone.
        if (test.kind == 10 || test.kind == 15) {
            EXPECT_EQ(copy.inlineData[0], 0x12) << "extra fields come back in place";
        }
        // Frees the document that was read. The object written stays with the test's own document
        // until the next round trip drops it.
        txeDisposeDocument(document);
    }
}

TEST_F(txeEmbeddedObjectsTest, NonTextObjectsMeasureByTheirBoxAndClassTheirBrackets)
{
    SetText("[]");
    const txeMemory object = txeNewEmbed(&mGlobals, 7, nullptr, 0, 0, 0, 0, false);
    {
        txeMemoryUse<txeEmbedObject> record(object);
        record->width = 30;
        record->height = 20;
        record->descent = 4;
        // The first inset adds to the ascent: 20 - 4 + 1 = 17.
        record->insets[0] = 1;
        // These two add to the width: 30 + 2 + 2 = 34, so a pair of brackets starting at 100 ends
        // at 134.
        record->insets[2] = record->insets[3] = 2;
    }
    txeStyleRecord style = txeMemoryUse<txeStyleRecord>(mDocument->styles)[0];
    // Also gives the style the object's procedures, which the calls below go through. The style is
    // a copy that is never stored in the document.
    txeAttachEmbed(mDocument, &style, object);
    txeFontRecord font = txeMemoryUse<txeFontRecord>(mDocument->fonts)[0];
    style.styleProcs.measure(mDocument, &style, &font);
    EXPECT_EQ(style.ascent, 20 - 4 + 1);
    txeRunWalker walker{};
    walker.walkStyle = &style;
    // The first entry is the starting position and is given; the others are filled in by the call.
    std::int32_t positions[3] = {100, 0, 0};
    style.styleProcs.charPositions(mDocument, &walker, reinterpret_cast<const std::uint8_t*>("[]"), 2, 0, positions,
                                   nullptr, 0, 0, 0, 0);
    EXPECT_EQ(positions[2], 100 + 30 + 4);
    EXPECT_EQ(style.styleProcs.charClass(mDocument, &walker, reinterpret_cast<const std::uint8_t*>("[]"), 0, 0, 2, 1,
                                         0xFFFFFFFF),
              4150u);
    // The mask limits the answer to the bits asked for: 2054 is 0x806, of which 0xFF leaves 6.
    EXPECT_EQ(style.styleProcs.charClass(mDocument, &walker, reinterpret_cast<const std::uint8_t*>("[]"), 0, 0, 2, 0,
                                         0xFF),
              2054u & 0xFF);
    style.styleProcs.recordDeleted(mDocument, &style, 0);  // the last reference frees the object
}

// Each case gives the label a kind is drawn with and whether its box is filled. Kind 99 gets the
// label for unknown kinds, and kind 12 draws neither text nor fill.
TEST_F(txeEmbeddedObjectsTest, KindsDrawAsTheirPlaceholders)
{
    const txeRect box{10, 10, 30, 70};
    const struct {
        std::int32_t kind;
        const char* label;
        bool filled;
    } cases[] = {{99, "Unkn", true}, {7, "Obj", false}, {15, "Meta", false}, {17, "ddbmp", true}, {12, nullptr, false}};
    for (const auto& test : cases) {
        // The recordings grow from call to call, so they are emptied for each kind.
        mGraphics.drawn.clear();
        mGraphics.filled.clear();
        txeEmbedObject object{};
        object.typeWord = static_cast<std::uint32_t>(test.kind);
        txeDrawEmbed(object, box);
        // Nothing drawn counts as an empty label, which is what a null label in the table expects.
        EXPECT_EQ(mGraphics.drawn.empty() ? std::string() : mGraphics.drawn[0].text,
                  test.label ? test.label : "") << test.kind;
        EXPECT_EQ(!mGraphics.filled.empty(), test.filled) << test.kind;
    }
}

TEST_F(txeEmbeddedObjectsTest, RuleModesDrawTheirEdges)
{
    const txeRect box{10, 10, 30, 70};
    txeEmbedObject object{};
    object.typeWord = 12;
    object.block[0] = 1;
    object.block[1] = 4;
    // The low byte of a two-byte number; the high byte in block[2] stays 0 from the
    // initialisation.
    object.block[3] = 3;  // pen size 3, big-endian
    mGraphics.lines.clear();
    txeDrawEmbedRules(object, box);
    ASSERT_EQ(mGraphics.lines.size(), 6u);
    // The vertical comes first: 8 is two above the box's top of 10, and the next line ends at 31,
    // one below its bottom of 30.
    EXPECT_EQ(mGraphics.lines[4].from, (txePoint{8, 11}));
    EXPECT_EQ(mGraphics.lines[5].to, (txePoint{31, 70}));
    mGraphics.lines.clear();
    object.block[0] = 5;  // not a mode the rules know
    txeDrawEmbedRules(object, box);
    EXPECT_TRUE(mGraphics.lines.empty());
}

TEST_F(txeEmbeddedObjectsTest, BuiltStyleCarriesTheObjectAndTellsTheCallback)
{
    SetText("ab");
    // Static so that the lambda can use it without a capture; a lambda with captures would not
    // convert to a callback pointer.
    static std::int16_t told;
    const auto callback = [](txeDocument*, txeEmbedObject*, std::int32_t, std::int16_t command, std::uint32_t, void*,
                             void*) {
        told = command;
        return std::int32_t{0};
    };
    const txeMemory object = txeNewEmbed(&mGlobals, 7, nullptr, 0, 1u << 20, 0, 77, false);
    txeStyleRecord style;
    txeStyleRecord mask;
    txeFontRecord font;
    txeFontRecord fontMask;
    // The result equals the kind the object was made with. Style and mask are filled side by side,
    // the mask telling which parts of the style count.
    EXPECT_EQ(
        txeBuildEmbedStyle(mDocument, 1, object, 3, callback, 55, &style, &mask, &font, &fontMask, txeStripLater::No),
        7);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(style.refWords[kTxeEmbedReferenceWord], object);
    // The object's application reference is copied into the style.
    EXPECT_EQ(style.refWords[5], 77u);
    EXPECT_EQ(style.refWords[6], 1u);
    EXPECT_EQ(style.styleValues[21], 3);
    // Both bits have to be set; testing for nonzero would pass with one of them.
    EXPECT_EQ(style.styleFlags & 0x2004u, 0x2004u);
    // All bits set, so the reference word is applied, while the zero point size in the mask keeps
    // the text's own size.
    EXPECT_EQ(mask.refWords[kTxeEmbedReferenceWord], 0xFFFFFFFFu);
    EXPECT_EQ(mask.pointSize, 0);
    EXPECT_EQ(Record(object).referenceCount, 0) << "a reference is counted when a record is stored";
    // Undoes the joining: the object goes from the style and the default procedures come back.
    txeEmbedStripStyle(mDocument, &style);
    EXPECT_EQ(style.refWords[kTxeEmbedReferenceWord], 0u);
    EXPECT_EQ(style.styleProcs.measure, mGlobals.defaultStyleProcs.measure);
    // The count is still 0, so no style record will free the object.
    txeDisposeEmbed(object);
}

} // namespace
