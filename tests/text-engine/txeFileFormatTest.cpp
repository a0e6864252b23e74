/*
 * Packs numbers and raw bytes into the engine's item text, reads them back, and checks item
 * headers and the rejection of malformed tokens. Pack and Unpack share one pattern: a walker runs
 * from offset 0 over an array of one-byte records, is ended, and then the array is disposed. In
 * the expected strings a number is a code byte, 1 or 2, followed by hex digits, and raw bytes are
 * a zero byte, a length, a comma and the data. Bytes with the top bit set stand for repeated
 * numbers, and byte 3 closes the item.
 */
#include "tests/text-engine/txeEngineFixtures.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class txeFileFormatTest : public txeMemoryFixture {
protected:
    // The item data after packing the numbers (code 2 unless given), finished.
    std::string Pack(const std::vector<std::int32_t>& values, std::uint8_t code = kTxeLong)
    {
        // The array starts without records and packing appends to it, so its record count
        // afterwards is the packed length.
        const txeMemory buffer = txeAllocMemory(&mGlobals, 1, 0, 0, txeClearRecords::No);
        txeFileWalker walker;
        txeInitFileWalker(&walker, 0, buffer);
        for (const std::int32_t value : values)
            txePackNumber(&walker, code, value);
        // The item is finished while the walker is still active, and the count is read after that,
        // so the result includes the closing byte 3.
        txeFinishItemData(&walker);
        txeEndFileWalker(&walker);
        std::string bytes(static_cast<std::size_t>(txeGetRecordCount(buffer)), '\0');
        for (std::int32_t index = 0; index < txeGetRecordCount(buffer); ++index)
            txeGetRecord(buffer, index, &bytes[static_cast<std::size_t>(index)]);
        txeDisposeMemory(buffer);
        return bytes;
    }

    std::vector<std::int32_t> Unpack(const std::string& data, int count)
    {
        const auto size = static_cast<std::int32_t>(data.size());
        const txeMemory buffer = txeNewMemoryFromBuffer(&mGlobals, data.data(), 1, size);
        txeFileWalker walker;
        txeInitFileWalker(&walker, 0, buffer);
        std::vector<std::int32_t> values;
        // The count may exceed the numbers stored, because reading past the end gives 0.
        for (int index = 0; index < count; ++index)
            values.push_back(txeUnpackNumber(&walker));
        txeEndFileWalker(&walker);
        txeDisposeMemory(buffer);
        return values;
    }
};

TEST_F(txeFileFormatTest, NumbersPackAsSignAndHexDigits)
{
    // Literals are split after a code byte when a hex digit follows, since "\x010" would be read
    // as one escape. The lowest 32-bit value packs as a minus sign and the magnitude 80000000, and
    // 0xFFFF keeps its positive form even under the short code.
    const struct {
        std::int32_t value;
        std::uint8_t code;
        std::string bytes;
    } cases[] = {
        {0, kTxeShort, std::string("\x01" "0\x03", 3)},
        {-1, kTxeShort, "\x01-1\x03"},
        {static_cast<std::int32_t>(0x80000000u), kTxeLong, "\x02-80000000\x03"},
        {0xFFFF, kTxeShort, "\x01" "FFFF\x03"},
        {0x77AA, kTxeShort, "\x01" "77AA\x03"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Pack({test.value}, test.code), test.bytes) << test.value;
        EXPECT_EQ(Unpack(test.bytes, 1), std::vector<std::int32_t>{test.value});
    }
}

TEST_F(txeFileFormatTest, EqualNumbersBecomeRepeatsAndRuns)
{
    // Two repeats cost one byte each, 0x82 being 0x80 plus code 2. Three repeats become a run
    // instead: 0xC2 and a count byte of 3.
    EXPECT_EQ(Pack({5, 5, 5}), "\x02" "5\x82\x82\x03");
    EXPECT_EQ(Pack({5, 5, 5, 5}), "\x02" "5\xC2\x03\x03");
    const std::vector<std::int32_t> many(200, 7);
    const std::string packed = Pack(many);
    // The first 7 is written out and 199 repeats remain, split into runs of 127 (0x7F) and 72
    // (0x48).
    EXPECT_EQ(packed, "\x02" "7\xC2\x7F\xC2\x48\x03");
    EXPECT_EQ(Unpack(packed, 201), [] { std::vector<std::int32_t> v(200, 7); v.push_back(0); return v; }());
}

TEST_F(txeFileFormatTest, AnItemOfManyThousandNumbersReadsBackWhole)
{
    std::vector<std::int32_t> values;
    // The values mix signs, single numbers and short repeats: 0, 0, 0, 1, 1, 1, 2, -7, 2, 3 and so
    // on.
    for (std::int32_t index = 0; index < 50000; ++index)
        values.push_back(index % 7 == 0 ? -index : index / 3);
    const std::string packed = Pack(values);

    EXPECT_EQ(packed.back(), '\x03');
    EXPECT_EQ(Unpack(packed, static_cast<int>(values.size())), values);
}

TEST_F(txeFileFormatTest, HeaderIsTwentyUpperCaseDigits)
{
    std::uint8_t text[kTxeItemHeaderBytes];
    txeFormatItemHeader(txeItemHeader{-1, 6, kTxeFileVersion}, text);
    // The digits are the key in four (-1 is FFFF), the second field in eight and the version in
    // eight.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text), sizeof text), "FFFF0000000600020001");
    txeItemHeader header;
    ASSERT_TRUE(txeParseItemHeader(text, &header));
    EXPECT_EQ(header.key, -1);
    txeFormatItemHeader(txeItemHeader{296, 0, 0}, text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text), 4), "0128");
    // Position 5 lies in the second field, and a lower-case digit there is enough to refuse the
    // header.
    text[5] = 'a';
    EXPECT_FALSE(txeParseItemHeader(text, &header));
}

TEST_F(txeFileFormatTest, MalformedTokensAreRefused)
{
    const std::string bad[] = {
        std::string("\x00" "5,ab\x03", 6),  // bytes past the item
        "\x02" "5",                        // no end byte
        "\x02\x03",                        // number without digits
        "\x02" "5\xC2\x02\x03",            // run shorter than three
        "\x05\x03",                        // unknown code
        "\x02" "123456789\x03",            // more than eight digits
        std::string("\x02" "5\x03\x02" "6", 5),  // end byte before the end
    };
    for (const std::string& data : bad)
        EXPECT_FALSE(txeIsWellFormedItem(reinterpret_cast<const std::uint8_t*>(data.data()),
                                         static_cast<std::int32_t>(data.size())));
    // The two 3 bytes after the comma are data covered by the length 2, so they do not end the
    // item. The 0x82 then repeats the number 5 from before the bytes.
    const std::string good = std::string("\x02" "5\x00" "2,\x03\x03\x82\x03", 9);
    EXPECT_TRUE(txeIsWellFormedItem(reinterpret_cast<const std::uint8_t*>(good.data()), 9));
}

TEST_F(txeFileFormatTest, BytesLeaveNumbersAloneAndEmptyBytesLeaveNoToken)
{
    const txeMemory buffer = txeAllocMemory(&mGlobals, 1, 0, 0, txeClearRecords::No);
    txeFileWalker walker;
    txeInitFileWalker(&walker, 0, buffer);
    txePackNumber(&walker, kTxeLong, 9);
    txePackBytes(&walker, "", 0);
    txePackBytes(&walker, "xy", 2);
    txePackNumber(&walker, kTxeLong, 9);
    txeFinishItemData(&walker);
    txeEndFileWalker(&walker);
    std::string bytes(static_cast<std::size_t>(txeGetRecordCount(buffer)), '\0');
    for (std::int32_t index = 0; index < txeGetRecordCount(buffer); ++index)
        txeGetRecord(buffer, index, &bytes[static_cast<std::size_t>(index)]);
    // The second 9 is still packed as a repeat, so a byte token in between does not make the
    // packer forget the last number.
    EXPECT_EQ(bytes, std::string("\x02" "9\x00" "2,xy\x82\x03", 9));

    txeInitFileWalker(&walker, 0, buffer);
    char name[1] = {'q'};
    // The mismatch consumes nothing, which is why the 9 can still be read below.
    EXPECT_EQ(txeUnpackBytes(&walker, name, 1), -1) << "a number where bytes are expected";
    EXPECT_EQ(name[0], 'q');
    EXPECT_EQ(txeUnpackNumber(&walker), 9);
    // The measure is in unpacked size: two bytes for "xy" and four for the repeated long number.
    EXPECT_EQ(txeMeasureRemaining(&walker), 2 + 4);
    // The result is the stored length, 2, although only one character fits in the destination.
    EXPECT_EQ(txeUnpackBytes(&walker, name, 1), 2) << "the surplus is skipped";
    EXPECT_EQ(name[0], 'x');
    EXPECT_EQ(txeUnpackNumber(&walker), 9);
    EXPECT_EQ(txeUnpackNumber(&walker), 0) << "past the end reads as zero";
    txeEndFileWalker(&walker);
    txeDisposeMemory(buffer);
}

} // namespace
