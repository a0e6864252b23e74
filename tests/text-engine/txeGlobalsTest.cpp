/*
 * Checks the state set up for the whole engine and the helpers that depend on it: file handlers,
 * the error filter, the standard file procedures, character classes, case mapping, hex parsing and
 * wide text. The handler tests work on mGlobals.handlerList, which installing a handler creates
 * with the standard set when it is absent. Lookups return a pointer into that list and leave it in
 * use, so a successful one has to be paired with a release. The file procedures share a position
 * that successful transfers move forward, and the tests set it again before the next transfer.
 */
#include "tests/text-engine/txeEngineFixtures.h"

#include "text-engine/internal/txeWideText.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformFile.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class txeGlobalsTest : public txeEngineFixture {
protected:
    std::vector<std::int16_t> Keys(txeMemory list)
    {
        std::vector<std::int16_t> keys;
        const std::int32_t count = txeGetRecordCount(list);
        // The list stays in use while the loop reads through the pointer. The keys are returned in
        // list order, so callers can check sorting.
        txeMemoryUse<txeFileHandler> records(list);
        for (std::int32_t index = 0; index < count; ++index)
            keys.push_back(records[index].key);
        return keys;
    }

    txeFileHandler Handler(std::int16_t key)
    {
        std::int32_t index = 0;
        txeFileHandler* record = txeFindFileHandler(mGlobals.handlerList, key, &index);
        EXPECT_NE(record, nullptr);
        // The record lies inside the list, so it is copied before the list is released. A failed
        // lookup gives an empty handler and skips the release, because it did not put the list in
        // use.
        const txeFileHandler copy = record ? *record : txeFileHandler{};
        if (record)
            txeUnuseMemory(mGlobals.handlerList);
        return copy;
    }

};

// Does no work; the tests only need an address that differs from the standard handlers.
std::int32_t CustomHandler(txeDocument*, std::int16_t, void*, void*, std::int32_t, std::int32_t*)
{
    return 1;
}

TEST_F(txeGlobalsTest, InitialisationFillsSettingsAndDefaults)
{
    EXPECT_EQ(mGlobals.maximumBlockSize, 10240);
    EXPECT_EQ(mGlobals.characterCodes[0], 13);
    EXPECT_EQ(mGlobals.characterCodes[13], 0);
    EXPECT_EQ(mGlobals.specialCharacters[11][1], 0xD4);
    EXPECT_EQ(mGlobals.specialCharacters[16][0], 1);
    EXPECT_EQ(mGlobals.defaultStyle.pointSize, 12 << 16);
    EXPECT_EQ(mGlobals.defaultStyle.backColor, (txeColor{0xFFFF, 0xFFFF, 0xFFFF, 0}));
    EXPECT_EQ(mGlobals.defaultParagraph.defaultTabSpacing, 24);
    EXPECT_EQ(mGlobals.defaultColor, mGlobals.defaultBackground);
    EXPECT_TRUE(txeShapeIsEmpty(mGlobals.emptyShape));
    // Each cache begins at -1 instead of a real start offset. The mask picks out the priority
    // bits, so other flags on the array do not disturb the comparison.
    for (const txeBlockCache& cache : mGlobals.blockCaches) {
        EXPECT_EQ(cache.start, -1);
        EXPECT_EQ(txeGetMemoryFlags(cache.positions) & kTxePriorityMask, 0xE0);
    }
}

TEST_F(txeGlobalsTest, InstallingAnAbsentKeyKeepsTheListSortedWithAStandardRecord)
{
    // No list exists yet, so the 26 standard handlers are installed first and key 20 makes 27.
    // Null arguments select the standard procedures, which sets both standard bits, hence flags 3.
    txeInstallFileHandler(&mGlobals, 20, nullptr, nullptr, nullptr, nullptr);
    const std::vector<std::int16_t> keys = Keys(mGlobals.handlerList);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.size(), 27u);
    EXPECT_EQ(Handler(20).flags, 3);
    EXPECT_EQ(Handler(20).readIo, txeFileReadProc);
}

TEST_F(txeGlobalsTest, CustomWriteHandlerClearsOnlyItsStandardBit)
{
    txeInstallFileHandler(&mGlobals, 6, nullptr, CustomHandler, nullptr, nullptr);
    // Flags record which directions still use the standard handler. Replacing the write side
    // leaves only the read bit.
    EXPECT_EQ(Handler(6).flags, kTxeStandardRead);
    EXPECT_EQ(Handler(6).writeHandler, CustomHandler);
}

TEST_F(txeGlobalsTest, NegativeKeyFindsNothingAndLeavesTheIndex)
{
    txeInstallStandardHandlers(&mGlobals);
    // The odd start value shows whether a lookup wrote the index. A negative key leaves it alone,
    // while the absent key 3 sets it to 3, and a missing list sets it to 0.
    std::int32_t index = 99;
    EXPECT_EQ(txeFindFileHandler(mGlobals.handlerList, -1, &index), nullptr);
    EXPECT_EQ(index, 99);
    EXPECT_EQ(txeFindFileHandler(mGlobals.handlerList, 3, &index), nullptr);
    EXPECT_EQ(index, 3);
    // Failed lookups leave no use behind, so a caller must not release the list after a null
    // result.
    EXPECT_EQ(txeGetUseCount(mGlobals.handlerList), 0);
    EXPECT_EQ(txeFindFileHandler(kTxeNoMemory, 3, &index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(txeGlobalsTest, RemovingTheOnlyHandlerDisposesTheListAndInstallRebuildsIt)
{
    // A list with a single record makes the next removal empty it. The list is then disposed and
    // its handle reset to kTxeNoMemory, so removing again reports kTxeNoHandler instead of
    // touching freed memory.
    const std::int16_t only = 5;
    mGlobals.handlerList = txeCopyFileHandlers(&mGlobals, &only, 1);
    EXPECT_EQ(txeRemoveFileHandler(&mGlobals, 5), 0);
    EXPECT_EQ(mGlobals.handlerList, kTxeNoMemory);
    EXPECT_EQ(txeRemoveFileHandler(&mGlobals, 5), kTxeNoHandler);
    txeInstallFileHandler(&mGlobals, 7, CustomHandler, nullptr, nullptr, nullptr);
    // Rebuilding brings back the full standard set, in which key 7 is already present, so the
    // count is 26 and not 27.
    EXPECT_EQ(Keys(mGlobals.handlerList).size(), 26u);
    EXPECT_EQ(Handler(7).flags, kTxeStandardWrite);
}

TEST_F(txeGlobalsTest, CopyingListedKeysKeepsTheirOrderAndSkipsAbsentOnes)
{
    // The request is deliberately unsorted: the copy keeps this order, unlike the installed list,
    // and leaves out key 3.
    const std::int16_t keys[] = {5, 3, 1};
    const txeMemory copy = txeCopyFileHandlers(&mGlobals, keys, 3);
    EXPECT_EQ(Keys(copy), (std::vector<std::int16_t>{5, 1}));
}

TEST_F(txeGlobalsTest, ErrorFilterMayChangeTheCode)
{
    txeDocument document{};
    document.globals = &mGlobals;
    // Before this test installs a handler, the code -39 comes back as 0. Once the list exists, the
    // reading direction returns it unchanged.
    EXPECT_EQ(txeFilterError(&document, kTxeNoMemory, -39, txeFileDirection::Reading, nullptr), 0);
    txeInstallFileHandler(&mGlobals, kTxeErrorFilterKey, nullptr,
                          [](txeDocument*, std::int16_t, void*, void* parameters, std::int32_t,
                             std::int32_t* counter) -> std::int32_t {
                              // The new code travels back through the parameters; the return value
                              // is not the code. As this is installed on the write side, reading
                              // does not reach it.
                              static_cast<txeFilterParameters*>(parameters)->code = 1027;
                              return *counter >= 1 ? 1 : 0;
                          },
                          nullptr, nullptr);
    EXPECT_EQ(txeFilterError(&document, kTxeNoMemory, -39, txeFileDirection::Writing, nullptr), 1027);
    // The filtered code, not the original -39, is also recorded as the last error.
    EXPECT_EQ(mMemory.lastError, 1027);
    // The standard read filter leaves the code alone.
    EXPECT_EQ(txeFilterError(&document, kTxeNoMemory, -39, txeFileDirection::Reading, nullptr), -39);
}

TEST_F(txeGlobalsTest, StandardIoProceduresReadAndWriteAtPositions)
{
    const txeFileRefNum file = txeCreateScratchFile();
    ASSERT_NE(file, 0);
    // The procedures take the file number wrapped in a one-record array, not the number itself.
    const txeMemory reference = txeNewMemoryFromBuffer(&mMemory, &file, sizeof file, 1);
    std::string text = "engine";
    // Writing six bytes at 4 moves the position to 10, which also becomes the end of the file.
    std::int32_t position = 4;
    std::int32_t length = 6;
    EXPECT_EQ(txeFileWriteProc(text.data(), kTxeIoBytes, &position, &length, reference), 0);
    EXPECT_EQ(position, 10);
    std::int32_t end = 0;
    EXPECT_EQ(txeFileReadProc(&end, kTxeIoEndOfFile, &position, &length, reference), 0);
    EXPECT_EQ(end, 10);

    // For an array transfer the buffer argument is the address of the array's handle. The array
    // starts empty, is sized to the six bytes read, and is left out of use.
    txeMemory bytes = txeAllocMemory(&mMemory, 1, 0, 0, txeClearRecords::No);
    position = 4;
    length = 6;
    EXPECT_EQ(txeFileReadProc(&bytes, kTxeIoArray, &position, &length, reference), 0);
    EXPECT_EQ(txeGetRecordCount(bytes), 6);
    EXPECT_EQ(txeGetUseCount(bytes), 0);
    txeMemoryUse<char> read(bytes);
    EXPECT_EQ(std::string(read.get(), 6), "engine");

    // Reading 5 bytes from 8 would need the file to reach 13, but it ends at 10, so the read
    // reports -39.
    position = 8;
    length = 5;
    char past[5];
    EXPECT_EQ(txeFileReadProc(past, kTxeIoBytes, &position, &length, reference), -39);
    // Setting the end takes its value from the position, which cuts the file to 3 bytes. It needs
    // no buffer.
    position = 3;
    EXPECT_EQ(txeFileWriteProc(nullptr, kTxeIoSetEndOfFile, &position, &length, reference), 0);
    EXPECT_EQ(txeFileReadProc(&end, kTxeIoEndOfFile, &position, &length, reference), 0);
    EXPECT_EQ(end, 3);
    std::int16_t number = 0;
    EXPECT_EQ(txeFileReadProc(&number, kTxeIoReferenceNumber, &position, &length, reference), 0);
    EXPECT_EQ(number, file);
    txeCloseFileRef(file);
    // After closing, even setting the position fails, with -38 where reading past the end gave
    // -39.
    EXPECT_EQ(txeFileReadProc(past, kTxeIoSetPosition, &position, &length, reference), -38);
}

TEST_F(txeGlobalsTest, CountSameClassAsksTheWalkersStyle)
{
    txeStyleRecord style = mGlobals.defaultStyle;
    // Classes digits as 0x20 and other characters as 1, and passes bit 0x100000 of the mask
    // through. Finding that bit in the result below proves that the counter asked with it set.
    style.styleProcs.charClass = [](txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t index, std::uint32_t mask) {
        return (text[index] >= '0' && text[index] <= '9' ? 0x20u : 0x1u) | (mask & 0x100000);
    };
    txeRunWalker walker{};
    // Only the style is filled in, as the class procedure is reached through it. The run covers 1,
    // 2 and 3 and stops at the space.
    walker.walkStyle = &style;
    txeDocument document{};
    const std::uint8_t text[] = {'1', '2', '3', ' ', '4'};
    std::uint32_t characterClass = 0;
    EXPECT_EQ(txeCountSameClass(&document, &walker, text, 5, &characterClass), 3);
    EXPECT_EQ(characterClass, 0x100020u);
    EXPECT_EQ(txeCountSameClass(&document, &walker, text + 3, 1, &characterClass), 1);
}

TEST_F(txeGlobalsTest, FileWalkerStartsAtTheOffsetWithTheArrayInUse)
{
    const char bytes[] = "0123456789";
    const txeMemory array = txeNewMemoryFromBuffer(&mMemory, bytes, 1, 10);
    txeFileWalker walker;
    txeInitFileWalker(&walker, 4, array);
    EXPECT_EQ(walker.position, 4);
    EXPECT_EQ(walker.bytesLeft, 6);
    EXPECT_EQ(*walker.cursor, '4');
    // The array stays in use because the walker's cursor points straight into its bytes.
    EXPECT_EQ(txeGetUseCount(array), 1);
}

TEST_F(txeGlobalsTest, CaseMappedTextFollowsTheStylesCaseValues)
{
    const std::string text = "Fade in \x8E"; // e acute
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    txeStyleRecord style = mGlobals.defaultStyle;
    // With neither case value set no array is made, which tells the caller to use the text as it
    // is.
    EXPECT_EQ(txeCaseMappedText(&mGlobals, &style, bytes, length), kTxeNoMemory);
    // The style is captured by reference, so each call sees the settings made just before it.
    const auto mapped = [&] {
        const txeMemory array = txeCaseMappedText(&mGlobals, &style, bytes, length);
        txeMemoryUse<char> characters(array);
        return std::string(characters.get(), static_cast<std::size_t>(txeGetRecordCount(array)));
    };
    style.styleValues[15] = 1;
    EXPECT_EQ(mapped(), "FADE IN \x83");
    // With both values set, lower case wins over upper case. Flag 0x2000 below turns mapping off
    // although both are still set.
    style.styleValues[16] = 1;
    EXPECT_EQ(mapped(), "fade in \x8E");
    style.styleFlags = 0x2000;
    EXPECT_EQ(txeCaseMappedText(&mGlobals, &style, bytes, length), kTxeNoMemory);
}

TEST(txeParseHex, ParsesSignAndDigits)
{
    struct Case {
        std::string text;
        std::int32_t consumed;
        std::int32_t value;
    };
    // Parsing stops at the first character that is not a digit and returns how many were used:
    // "-1A," uses 3 and gives -26. A lone minus sign is consumed but has the value 0.
    const Case cases[] = {{"-1A,", 3, -26}, {",", 0, 0}, {"FF", 2, 255}, {"7FFFFFFF ", 8, 0x7FFFFFFF}, {"-", 1, 0}};
    for (const Case& test : cases) {
        // Starting from 99 shows that the value is written even when there are no digits.
        std::int32_t value = 99;
        EXPECT_EQ(txeParseHex(reinterpret_cast<const std::uint8_t*>(test.text.c_str()), &value), test.consumed)
            << test.text;
        EXPECT_EQ(value, test.value) << test.text;
    }
}

TEST(txeWideText, WidenNarrowAndNormalize)
{
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    std::uint8_t wide[6] = {};
    EXPECT_EQ(txeWidenText(abc, wide, nullptr, 3), 3);
    EXPECT_EQ(std::vector<std::uint8_t>(wide, wide + 6), (std::vector<std::uint8_t>{0, 'a', 0, 'b', 0, 'c'}));
    // Plain text without a destination gives 0, while the marked text below gives its number of
    // two-byte units, 2 for 4 bytes.
    EXPECT_EQ(txeWidenText(abc, nullptr, nullptr, 3), 0);
    std::uint8_t narrow[3] = {};
    EXPECT_EQ(txeNarrowText(wide, narrow, nullptr, 3), 3);
    EXPECT_EQ(std::string(narrow, narrow + 3), "abc");

    // In place, from the last byte backwards.
    std::uint8_t inPlace[6] = {'x', 'y', 'z'};
    // Going forwards, writing the pair for x would overwrite y before it was read. From the end,
    // each pair lands on bytes already read.
    txeWidenText(inPlace, inPlace, nullptr, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(inPlace, inPlace + 6), (std::vector<std::uint8_t>{0, 'x', 0, 'y', 0, 'z'}));

    std::uint8_t bigEndian[] = {0xFE, 0xFF, 0x00, 0x41};
    EXPECT_EQ(txeWidenText(bigEndian, nullptr, nullptr, 4), 2);
    std::uint8_t fromBigEndian[1] = {};
    EXPECT_EQ(txeNarrowText(bigEndian, fromBigEndian, nullptr, 2), 1);
    EXPECT_EQ(fromBigEndian[0], 0x00);
    // Normalising drops the byte order mark, returns the one unit left and clears the freed pair.
    // Both marks lead to the same order, low byte first, so 00 41 and 41 00 both end as 41 00.
    EXPECT_EQ(txeNormalizeWideText(bigEndian, 2, txeByteSwap::No), 1);
    EXPECT_EQ(std::vector<std::uint8_t>(bigEndian, bigEndian + 4), (std::vector<std::uint8_t>{0x41, 0, 0, 0}));
    std::uint8_t littleEndian[] = {0xFF, 0xFE, 0x41, 0x00};
    EXPECT_EQ(txeNormalizeWideText(littleEndian, 2, txeByteSwap::No), 1);
    EXPECT_EQ(littleEndian[0], 0x41);
    EXPECT_EQ(littleEndian[1], 0x00);
}

TEST(txeWideText, CopyCharStringStopsAfterAZero)
{
    const std::uint8_t source[] = {'a', 0, 'c'};
    std::uint8_t destination[3] = {9, 9, 9};
    // The zero is copied but not counted, and nothing after it is written, so the last byte keeps
    // its 9.
    EXPECT_EQ(txeCopyCharString(source, destination, 3), 1);
    EXPECT_EQ(destination[1], 0);
    EXPECT_EQ(destination[2], 9);
    // A limit of 0 does not mean an empty copy; the zero in the source still ends it after one
    // character.
    EXPECT_EQ(txeCopyCharString(source, destination, 0), 1);
    const std::uint8_t full[] = {'x', 'y', 'z', 'w'};
    // The source has no zero and the limit is 9, yet the count stays at 3, the size of the
    // destination.
    EXPECT_EQ(txeCopyCharString(full, destination, 9), 3);
}

} // namespace
