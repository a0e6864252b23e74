/*
 * Writes documents to a byte array in engine memory, reads them back into new documents and
 * compares the two. A file is a row of items, each with a header of 20 hexadecimal digits (four
 * for the key, eight for the length, eight for a parameter) followed by its data. Tests change the
 * saved bytes, build items by hand or install file handlers between writing and reading. The last
 * part saves to real files and mixes two documents in one file. The fixture keeps its document in
 * use, so that use is given up around each save.
 */
#include "Core/Common/base/OBException.h"
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txeFileRecords.h"
#include "text-engine/internal/txeStdFileHandlers.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"
#include "text-engine/txeTransfer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include <stdlib.h>

namespace {

class txeDocumentFileTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        txeInstallEmbedHandler(&mGlobals, nullptr, nullptr);
        // Records of one byte, none at first, so the record count of mFile is the length of the
        // file in bytes.
        mFile = txeAllocMemory(&mMemory, 1, 0, 0, txeClearRecords::No);
    }
    void TearDown() override
    {
        txeDisposeMemory(mFile);
        txeTextFixture::TearDown();
    }

    // Writes the whole document from position 0, closing item included. The fixture's use of
    // mHandle is released for the write and taken again afterwards, so calls must stay paired if
    // this changes.
    void Save()
    {
        std::int32_t position = 0;
        txeUnuseMemory(mHandle);
        ASSERT_EQ(txeWriteDocumentItems(mHandle, &position, txeMemoryWriteProc, mFile), 0);
        txeUseMemory(mHandle);
    }

    // The length comes from the record count and not from a terminator, because saved text can
    // contain zero bytes. An empty file skips the copy.
    std::string FileBytes()
    {
        std::string bytes(static_cast<std::size_t>(txeGetRecordCount(mFile)), '\0');
        if (!bytes.empty())
            std::memcpy(bytes.data(), txeMemoryUse<char>(mFile).get(), bytes.size());
        return bytes;
    }

    void SetFileBytes(const std::string& bytes)
    {
        txeSetMemorySize(mFile, static_cast<std::int32_t>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(txeMemoryUse<char>(mFile).get(), bytes.data(), bytes.size());
    }

    // A new document read from the file; the caller disposes it.
    txeMemory ReadNew(txeErrorCode* code)
    {
        // The handle comes back even when the read fails, with the result in code, so tests can
        // look at what a refused file left behind.
        const txeMemory handle = txeNewDocument(&mGlobals);
        std::int32_t position = 0;
        *code = txeReadDocument(handle, &position, nullptr, 0, txeMemoryReadProc, mFile);
        return handle;
    }

    // Two styles over the text, the second carrying an embedded text object, and a mark.
    void MakeStyledDocument()
    {
        SetBlocks({"Hello [", "]world"});
        // The new style starts as a copy of the document's first one, so only the fields set below
        // differ before the object is attached.
        txeStyleRecord bold = txeMemoryUse<txeStyleRecord>(mDocument->styles)[0];
        bold.pointSize = 14 << 16;
        bold.styleValues[3] = 1;
        // The values given here are looked for after a read: kind 11, the text "caption" of 7
        // bytes, a descent of 3 from -3 << 16, and the reference 42.
        const txeMemory object = txeNewEmbed(&mGlobals, 11, "caption", 7, 0, -3 << 16, 42, false);
        txeAttachEmbed(mDocument, &bold, object);
        bold.clusterExtra = 1;
        txeFontRecord font = txeMemoryUse<txeFontRecord>(mDocument->fonts)[0];
        // Measuring goes through the procedures in the style itself, so it follows the attaching,
        // and it precedes the append so that the stored record holds the measured values.
        bold.styleProcs.measure(mDocument, &bold, &font);
        *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, txeClearRecords::No)) = bold;
        // Appending or inserting records returns a pointer into the array and leaves the array in
        // use, so each such call here is followed by a matching release.
        txeUnuseMemory(mDocument->styles);
        txeRun* runs = static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 1, 1));
        // The insert was made at index 1, so runs[0] is the new run: style 1 from offset 6, the
        // "[" that ends the first block.
        runs[0] = txeRun{6, 1, 0};
        txeUnuseMemory(mDocument->styleRuns);
        txeMarkRecord* mark = static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1));
        *mark = txeMarkRecord{};
        mark->start = 0;
        mark->end = 5;
        std::strcpy(reinterpret_cast<char*>(mark->inlineData), "greeting");
        mark->stateValues[1] = -2;
        txeUnuseMemory(mDocument->firstMarks);
        // The size must match the blocks set above: 7 characters in "Hello [" and 6 in "]world"
        // make 13.
        txeSetTextSizeByHand(mDocument, 13);
    }

    txeMemory mFile = kTxeNoMemory;
};

TEST_F(txeDocumentFileTest, FileOpensAndClosesWithTheFormatItems)
{
    Save();
    const std::string bytes = FileBytes();
    // Key FFFF, length 6 and the format version 0x20001 fill 20 digits; the six data bytes bring
    // the item to 26. The literal is split after \x01 because the digits behind it would otherwise
    // be taken into the escape. The closing item differs in its key, FFFE.
    EXPECT_EQ(bytes.substr(0, 26), "FFFF0000000600020001\x01" "77AA\x03");
    EXPECT_EQ(bytes.substr(bytes.size() - 26), "FFFE0000000600020001\x01" "77AA\x03");
}

TEST_F(txeDocumentFileTest, StyledDocumentWithObjectReadsBackEqual)
{
    MakeStyledDocument();
    Save();
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        txeMemoryUse<txeDocument> read(handle);
        EXPECT_EQ(read->textSize, 13);
        ASSERT_EQ(txeGetRecordCount(read->blocks), 2);
        txeTextBlock second;
        txeGetRecord(read->blocks, 1, &second);
        EXPECT_EQ(std::string(txeMemoryUse<char>(second.text).get(), 6), "]world");
        ASSERT_EQ(txeGetRecordCount(read->styles), 2);
        const txeStyleRecord original = txeMemoryUse<txeStyleRecord>(mDocument->styles)[1];
        const txeStyleRecord style = txeMemoryUse<txeStyleRecord>(read->styles)[1];
        EXPECT_EQ(style.pointSize, original.pointSize);
        EXPECT_EQ(style.styleValues[3], 1);
        const txeMemory object = style.refWords[kTxeEmbedReferenceWord];
        ASSERT_NE(object, kTxeNoMemory);
        EXPECT_NE(object, original.refWords[kTxeEmbedReferenceWord]) << "linked to a new object, not the old handle";
        const txeEmbedObject copy = txeMemoryUse<txeEmbedObject>(object)[0];
        EXPECT_EQ(txeEmbedKind(copy), 11);
        EXPECT_EQ(copy.descent, 3);
        EXPECT_EQ(copy.applicationReference, 42u);
        EXPECT_STREQ(reinterpret_cast<const char*>(copy.inlineData), "caption");
        EXPECT_EQ(copy.referenceCount, 1);
        ASSERT_EQ(txeGetRecordCount(read->styleRuns), 3);
        EXPECT_EQ(txeMemoryUse<txeRun>(read->styleRuns)[1].runStart, 6);
        // The closing run starts two past the end of the text: 13 + 2 = 15.
        EXPECT_EQ(txeMemoryUse<txeRun>(read->styleRuns)[2].runStart, 15);
        // Whole records, the object handle aside.
        txeStyleRecord expected = original;
        // A handle differs between the two documents by design, so it is replaced before whole
        // records are compared.
        expected.refWords[kTxeEmbedReferenceWord] = object;
        EXPECT_TRUE(txeRecordsEqual(style, expected));
        EXPECT_TRUE(txeRecordsEqual(txeMemoryUse<txeParRecord>(read->paragraphs)[0],
                                    txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0]));
        // Blocks hold handles to their own text and line arrays, so they are compared by chosen
        // fields and not as whole records.
        for (std::int32_t index = 0; index < 2; ++index) {
            txeTextBlock written = Block(index);
            txeTextBlock block;
            txeGetRecord(read->blocks, index, &block);
            EXPECT_EQ(std::tie(block.start, block.end, block.bounds, block.lineCount, block.blockWord3),
                      std::tie(written.start, written.end, written.bounds, written.lineCount, written.blockWord3));
        }
        EXPECT_EQ(read->extent, mDocument->extent);
        EXPECT_EQ(read->scaling, mDocument->scaling);
        EXPECT_EQ(read->backgroundColor, mDocument->backgroundColor);
        const txeMarkRecord mark = txeMemoryUse<txeMarkRecord>(read->firstMarks)[0];
        EXPECT_EQ(mark.end, 5);
        EXPECT_EQ(mark.stateValues[1], -2);
        EXPECT_STREQ(reinterpret_cast<const char*>(mark.inlineData), "greeting");
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, CopiedPiecesReadBackAsManyAsWritten)
{
    SetText("abcdefgh");
    // The pieces leave a gap at 2..5, and the second one ends at the text size, 8, so both order
    // and bounds have to survive the round trip.
    const std::vector<txeOffsetPair> pieces{{0, 2}, {5, 8}};
    mDocument->textRanges = txeNewMemoryFromBuffer(&mMemory, pieces.data(), sizeof(txeOffsetPair), 2);
    Save();
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(txeDocumentPieces(txeMemoryUse<txeDocument>(handle).get()), pieces);
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, DamagedFilesAreRefusedAndKeepNothing)
{
    MakeStyledDocument();
    Save();
    const std::string good = FileBytes();
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string longItem = good;
    // Characters 4 to 11 are the length of the first item. 7FFFFFFF is the largest signed 32-bit
    // number, so adding it to a position would overflow if the reader did not compare with care.
    longItem.replace(4, 8, "7FFFFFFF");
    // Each entry damages one thing in an otherwise good file. Cutting 26 bytes removes exactly the
    // closing item, and the four digits at 21 follow the 20 header digits and one \x01 byte.
    const Damage damages[] = {
        {"no closing item", good.substr(0, good.size() - 26)},
        {"first item key 1", "0001" + good.substr(4)},
        {"item longer than the file", longItem},
        {"bad magic number", good.substr(0, 21) + "77AB" + good.substr(25)},
    };
    for (const Damage& damage : damages) {
        // Setting the bytes replaces the whole file, so damage does not add up from one round to
        // the next. A refused file must also leave the new document without text.
        SetFileBytes(damage.bytes);
        txeErrorCode code = 0;
        const txeMemory handle = ReadNew(&code);
        EXPECT_EQ(code, kTxeBadFile) << damage.what;
        EXPECT_EQ(txeTextSize(handle), 0) << damage.what;
        txeDisposeDocument(handle);
    }
}

TEST_F(txeDocumentFileTest, ReadingAtTheEndFailsAndUnknownKeysAreSkipped)
{
    Save();
    std::string bytes = FileBytes();
    txeErrorCode code = 0;
    // An empty file gives different answers: reading reports that it started at the end, while the
    // check for an engine file reports a bad file.
    SetFileBytes("");
    txeDisposeDocument(ReadNew(&code));
    EXPECT_EQ(code, kTxeStartAtEnd);
    EXPECT_EQ(txeIsEngineFile(0, txeMemoryReadProc, mFile), kTxeBadFile);
    SetFileBytes(bytes);
    EXPECT_EQ(txeIsEngineFile(0, txeMemoryReadProc, mFile), 0);
    SetFileBytes("0000" + bytes.substr(4));
    EXPECT_EQ(txeIsEngineFile(0, txeMemoryReadProc, mFile), 0) << "a file may open with key 0";
    // The added item has key 1E, which is 30, length 3 and parameter 12. It goes in behind the 26
    // bytes of the opening item, so the items after it must still be found once it is skipped.
    SetFileBytes(bytes.substr(0, 26) + "001E000000030000000C" + std::string("\x01" "1\x03", 3) + bytes.substr(26));
    txeDisposeDocument(ReadNew(&code));
    EXPECT_EQ(code, 0) << "the unknown key 30 item is filtered";
}

TEST_F(txeDocumentFileTest, RecordsNotToBeSavedAreDroppedWithTheirIndexesRemapped)
{
    MakeStyledDocument();
    {
        txeMemoryUse<txeStyleRecord> styles(mDocument->styles);
        styles[0].styleFlags |= kTxeStyleNotSaved;  // in use by the first run: written all the same
    }
    // The copy is taken after the flag was set, so the spare style is marked as not saved too.
    // Unlike the first style it has no run using it, and that is why it is dropped.
    txeStyleRecord spare = txeMemoryUse<txeStyleRecord>(mDocument->styles)[0];
    spare.pointSize = 30 << 16;
    spare.refWords[kTxeEmbedReferenceWord] = 0;
    *static_cast<txeStyleRecord*>(txeInsertRecords(mDocument->styles, 1, 1)) = spare;  // unused, not saved
    txeUnuseMemory(mDocument->styles);
    // Inserting at 1 pushed the styled record to index 2, so the run is pointed there by hand.
    // With the spare left out of the file the same style is number 1 again.
    txeMemoryUse<txeRun>(mDocument->styleRuns)[1].runIndex = 2;
    Save();
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        txeMemoryUse<txeDocument> read(handle);
        ASSERT_EQ(txeGetRecordCount(read->styles), 2);
        EXPECT_EQ(txeMemoryUse<txeRun>(read->styleRuns)[1].runIndex, 1);
        EXPECT_EQ(txeMemoryUse<txeStyleRecord>(read->styles)[1].pointSize, 14 << 16);
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, StylesSharingAnObjectWriteOneItemAndBothLinkAgain)
{
    MakeStyledDocument();
    txeStyleRecord twin = txeMemoryUse<txeStyleRecord>(mDocument->styles)[1];
    // A changed value keeps the twin from being equal to the style it was copied from, so the two
    // stay separate records that share one object.
    twin.styleValues[4] = 9;
    // Attaching again registers the second style with the same object. After the read the object's
    // reference count must likewise be 2.
    txeAttachEmbed(mDocument, &twin, twin.refWords[kTxeEmbedReferenceWord]);
    *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, txeClearRecords::No)) = twin;
    txeUnuseMemory(mDocument->styles);
    Save();
    const std::string bytes = FileBytes();
    std::size_t items = 0;
    // 0014 is key 20 in hexadecimal. The same digits can occur elsewhere in the file, so a match
    // counts only if the parameter field, 12 characters further on, is zero.
    for (std::size_t at = bytes.find("0014"); at != std::string::npos; at = bytes.find("0014", at + 1))
        items += bytes.compare(at + 12, 8, "00000000") == 0 ? 1 : 0;
    EXPECT_EQ(items, 1u);
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        txeMemoryUse<txeDocument> read(handle);
        txeMemoryUse<txeStyleRecord> styles(read->styles);
        const txeMemory object = styles[1].refWords[kTxeEmbedReferenceWord];
        ASSERT_NE(object, kTxeNoMemory);
        EXPECT_EQ(styles[2].refWords[kTxeEmbedReferenceWord], object);
        EXPECT_EQ(txeMemoryUse<txeEmbedObject>(object)->referenceCount, 2);
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, StyleNamingAnObjectNoItemSuppliesRefersToNone)
{
    MakeStyledDocument();
    // The list leaves out key 20, the item that carries embedded objects, so the saved style still
    // names an object that the file does not hold.
    const std::int16_t keys[] = {0, 1, 2, 4, 6, 8};
    std::int32_t position = 0;
    txeUnuseMemory(mHandle);
    ASSERT_EQ(txeSaveDocument(mHandle, &position, keys, 6, txeMemoryWriteProc, mFile, 0), 0);
    // Saving by key list does not close the file. The end item is written separately and goes on
    // from the position that the save left.
    ASSERT_EQ(txeWriteEndItem(mHandle, &position, txeMemoryWriteProc, mFile), 0);
    txeUseMemory(mHandle);
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    const txeMemory styles = txeMemoryUse<txeDocument>(handle)->styles;
    // The reference must become 0. A handle value from the saving document would mean nothing in
    // the new one.
    EXPECT_EQ(txeMemoryUse<txeStyleRecord>(styles)[1].refWords[kTxeEmbedReferenceWord], 0u);
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, ParagraphKeepsThirtyTwoOfMoreTabsAndTheFieldsBehindThem)
{
    // Written by hand: a paragraph item whose tab count is 33.
    std::string data = "\x01" "1\x01" "0\x01" "0";
    // Writes 26 numbers, the first of them 5, which is read back as the left indent. Numbers in
    // the data are hexadecimal.
    for (int field = 0; field < 15 + 1 + 1 + 1 + 8; ++field)
        data += field == 0 ? "\x02" "5" : "\x02" "0";
    data += "\x01" "21";  // 33 tabs
    // Each tab is four numbers with its position second. The first 32 tabs stand at 0x10 and the
    // last at 0x7F, so finding 0x10 in slot 31 shows that the extra tab did not overwrite it.
    for (int tab = 0; tab < 33; ++tab)
        data += "\x02" "1\x02" + std::string(tab == 32 ? "7F" : "10") + "\x02" "0\x02" "0";
    // This value is read correctly only if the reader also consumed the 33rd tab that it has no
    // room for.
    data += "\x02" "24\x03";  // default tab spacing after the tabs
    // Twenty header digits and the terminator that snprintf adds.
    char header[21];
    std::snprintf(header, sizeof header, "0007%08X00000001", static_cast<unsigned>(data.size()));
    SetFileBytes(std::string("FFFF0000000600020001\x01" "77AA\x03") + header + data +
                 "FFFE0000000600020001\x01" "77AA\x03");
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        const txeParRecord paragraph = txeMemoryUse<txeParRecord>(txeMemoryUse<txeDocument>(handle)->paragraphs)[0];
        EXPECT_EQ(paragraph.alignment, 1);
        EXPECT_EQ(paragraph.leftIndent, 5);
        EXPECT_EQ(paragraph.tabCount, 32);
        EXPECT_EQ(paragraph.tabs[31].tabPosition, 0x10);
        EXPECT_EQ(paragraph.defaultTabSpacing, 0x24);
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, ErrorFilterDecidesWhatEndsAReadOrASave)
{
    // Handlers are plain function pointers, so the lambda cannot capture; a static variable
    // carries the code out of it.
    static txeErrorCode kept;
    // This filter records the error code and leaves it unchanged, so the error stands and ends the
    // operation.
    const auto keep = [](txeDocument*, std::int16_t, void*, void* parameters, std::int32_t, std::int32_t*) {
        kept = static_cast<txeErrorCode>(static_cast<txeFilterParameters*>(parameters)->code);
        return std::int32_t{1};
    };
    const auto ownWriter = [](txeDocument*, std::int16_t, void* data, void* parameters, std::int32_t,
                              std::int32_t*) {
        // For a writer, data points to the handle of the item's buffer. The three bytes put there
        // become the item's data, which is why the file must contain 001E followed by a length of
        // 3.
        const txeMemory buffer = *static_cast<txeMemory*>(data);
        txeSetMemorySize(buffer, 3);
        std::memcpy(txeMemoryUse<char>(buffer).get(), "\x01" "1\x03", 3);
        *static_cast<std::int32_t*>(parameters) = 0;
        return std::int32_t{1};
    };
    txeInstallFileHandler(&mGlobals, 30, nullptr, ownWriter, nullptr, nullptr);
    Save();  // the own writer's 1028 is filtered to 0
    EXPECT_NE(FileBytes().find("001E00000003"), std::string::npos);
    txeRemoveFileHandler(&mGlobals, 30);

    // With the handler for key 30 removed, the saved item is unknown to the reader. The default
    // filter would skip it; this one lets kTxeNoHandler through.
    txeInstallFileHandler(&mGlobals, kTxeErrorFilterKey, keep, nullptr, nullptr, nullptr);
    txeErrorCode code = 0;
    txeDisposeDocument(ReadNew(&code));
    EXPECT_EQ(code, kTxeNoHandler) << "the unknown key 30 item ends the read";
    EXPECT_EQ(kept, kTxeNoHandler);
}

TEST_F(txeDocumentFileTest, OlderStyleRecordsReadTheirExtraValuesInPlace)
{
    // A version 0x1000A file: one more number after the colours and one after the scaled values.
    std::string document = "\x02" "1000A";
    std::string style = "\x01" "0";
    for (int value = 0; value < 6; ++value)
        style += "\x01" "0";
    style += "\x02" "0\x02" "0";                // flags, sheet
    for (int value = 0; value < 8; ++value)
        style += "\x01" "0";                    // colours
    style += "\x02" "3";                        // the old face value
    // C0000 is 12 * 65536, so the point size reads back as 12 << 16.
    style += "\x02" "0\x02" "C0000";            // aux 9, point size 12
    for (int value = 0; value < 9; ++value)
        style += "\x02" "0";
    // This last number has to end up in the style's flags: 0x44 is expected there although the
    // flags field near the start of the record was written as 0.
    style += "\x02" "44";                       // the old flags
    std::string items = std::string("FFFF0000000600020001\x01" "77AA\x03");
    // Builds one item. The length is the size of the data plus 1 because the closing \x03 is
    // counted too.
    const auto item = [](const char* key, const std::string& data, unsigned parameter) {
        char header[21];
        std::snprintf(header, sizeof header, "%s%08X%08X", key, static_cast<unsigned>(data.size() + 1), parameter);
        return std::string(header) + data + "\x03";
    };
    // The document item goes first because it carries the version, which decides how the style
    // record behind it is to be read.
    items += item("0000", document, 0) + item("0006", "\x01" "0" + style, 1);
    items += "FFFE0000000600020001\x01" "77AA\x03";
    SetFileBytes(items);
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    const txeStyleRecord read = txeMemoryUse<txeStyleRecord>(txeMemoryUse<txeDocument>(handle)->styles)[0];
    EXPECT_EQ(read.pointSize, 12 << 16);
    EXPECT_EQ(read.styleFlags, 0x44u);
    EXPECT_EQ(read.faceBits, 0u) << "recomputed after the read";
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, TextSavedAsTwoByteUnitsReadsBackAsSingleBytes)
{
    // The byte \x8E lies outside ASCII, so getting it back shows that the conversion to two-byte
    // units and back agrees. The sizes are 4 and 5, together 9.
    SetBlocks({"Caf\x8E", " noir"});
    mDocument->attributes2 |= kTxeWideText;
    Save();
    // The text begins with the byte order mark FE FF and stores C as 00 43. A is hexadecimal for
    // 10, which matches a mark of 2 bytes and four units of 2. The explicit length 7 is needed
    // because the string contains zero bytes.
    EXPECT_NE(FileBytes().find(std::string("\x00" "A,\xFE\xFF\x00" "C", 7)), std::string::npos);
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        txeMemoryUse<txeDocument> read(handle);
        EXPECT_EQ(read->textSize, 9);
        EXPECT_EQ(read->attributes2 & kTxeWideText, 0u);
        txeTextBlock first;
        txeGetRecord(read->blocks, 0, &first);
        EXPECT_EQ(std::string(txeMemoryUse<char>(first.text).get(), 4), "Caf\x8E");
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, SavingToAFileReplacesItWholeOrLeavesItAlone)
{
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/txeDocumentFileXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "script.txe").string();
    { std::ofstream(path) << "old contents"; }
    MakeStyledDocument();
    // Saves to memory as well, which gives the bytes that the file on disk is compared with.
    Save();
    txeUnuseMemory(mHandle);
    EXPECT_EQ(txeSaveDocumentToFile(mHandle, path), 0);
    // A folder that does not exist is reported by an exception and not by a returned code.
    EXPECT_THROW(txeSaveDocumentToFile(mHandle, (folder / "missing" / "script.txe").string()), OBException);
    txeUseMemory(mHandle);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), FileBytes());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
    std::filesystem::remove_all(folder);
}

TEST_F(txeDocumentFileTest, SavingThroughALinkReplacesTheLinkedFileAndKeepsLinkAndMode)
{
    char pattern[] = "/tmp/txeDocumentFileXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directory(folder / "real");
    const std::string real = (folder / "real" / "script.txe").string();
    { std::ofstream(real) << "old contents"; }
    // The mode is set explicitly because the one a new file gets depends on the process's umask.
    std::filesystem::permissions(real, std::filesystem::perms(0644));
    // The target is relative, so it has to be resolved from the folder of the link and not from
    // the current directory.
    std::filesystem::create_symlink("real/script.txe", folder / "link.txe");
    MakeStyledDocument();
    Save();
    txeUnuseMemory(mHandle);
    EXPECT_EQ(txeSaveDocumentToFile(mHandle, (folder / "link.txe").string()), 0);
    txeUseMemory(mHandle);
    std::ifstream in(real, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), FileBytes());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txe"));
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0644));
    std::filesystem::remove_all(folder);
}

TEST_F(txeDocumentFileTest, SubDocumentItemsGoWhereTheApplicationSaysOrAreSkipped)
{
    SetText("main text");
    const txeMemory other = txeNewDocument(&mGlobals);
    {
        txeMemoryUse<txeDocument> document(other);
        // The record is changed in a copy and stored back below. The text handle in the copy is
        // the document's own, so resizing and filling it needs no store.
        txeTextBlock block = txeMemoryUse<txeTextBlock>(document->blocks)[0];
        txeSetMemorySize(block.text, 4);
        std::memcpy(txeMemoryUse<char>(block.text).get(), "note", 4);
        block.end = 4;
        txeMemoryUse<txeTextBlock>(document->blocks)[0] = block;
        txeSetTextSizeByHand(document.get(), 4);
    }
    // One position runs through both saves and the end item, so the items follow each other in one
    // file. The last argument of each save is the document number, 0 for the main one and 5 for
    // the other.
    std::int32_t position = 0;
    txeUnuseMemory(mHandle);
    ASSERT_EQ(txeSaveDocument(mHandle, &position, nullptr, 0, txeMemoryWriteProc, mFile, 0), 0);
    ASSERT_EQ(txeSaveDocument(other, &position, nullptr, 0, txeMemoryWriteProc, mFile, 5), 0);
    ASSERT_EQ(txeWriteEndItem(mHandle, &position, txeMemoryWriteProc, mFile), 0);
    txeUseMemory(mHandle);

    txeErrorCode code = 0;
    txeMemory read = ReadNew(&code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(txeTextSize(read), 9) << "the sub-document's items are skipped";
    txeDisposeDocument(read);

    static txeMemory receiver;
    // Assigned apart from the declaration, since the initialiser of a static variable runs just
    // once per process.
    receiver = txeNewDocument(&mGlobals);
    const auto supply = [](txeDocument*, std::int16_t, void* data, void* parameters, std::int32_t, std::int32_t*) {
        // The handler is told the sub-document's number and answers by storing a receiving
        // document in data. Number 5 now reaches the receiver with 4 characters, while the main
        // text keeps its 9.
        if (*static_cast<std::int32_t*>(parameters) == 5)
            *static_cast<txeMemory*>(data) = receiver;
        return std::int32_t{1};
    };
    txeInstallFileHandler(&mGlobals, kTxeSubDocumentKey, supply, nullptr, nullptr, nullptr);
    read = ReadNew(&code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(txeTextSize(read), 9);
    EXPECT_EQ(txeTextSize(receiver), 4);
    txeDisposeDocument(read);
    txeDisposeDocument(receiver);
    txeDisposeDocument(other);
}

} // namespace
