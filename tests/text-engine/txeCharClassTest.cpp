/*
 * Checks the class bits that layout and editing get for a character under a given mask. Most tests
 * go through txeCharClass with a run walker, which brings in style, hidden text and clusters. The
 * last calls the default hook directly, so that only the bytes and the font's script count.
 */
#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txeLineBreak.h"
#include "text-engine/txeFormatRecords.h"

namespace {

class txeCharClassTest : public txeMeasuringFixture {
protected:
    // Makes the byte the document's whole text, so the class depends on no neighbour. The walk
    // must be ended with the same paragraph choice it was begun with.
    std::uint32_t ClassOf(std::uint8_t byte, std::uint32_t mask)
    {
        const std::string text(1, static_cast<char>(byte));
        SetText(text);
        txeRunWalker walker;
        txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
        const std::uint32_t bits = txeCharClass(mDocument, &walker, Bytes(text), -1, 0, 1, 0, mask);
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
        return bits;
    }
};

TEST_F(txeCharClassTest, SingleByteClassesUnderTheFullLowMask)
{
    // A digit gets the same bits as a letter here; only the higher bit 0x40000 tells them apart.
    // The single quotation marks class like letters with 0x30, but the opening double mark 0xD2
    // classes like a period with 0x14.
    const std::pair<std::uint8_t, std::uint32_t> cases[] = {
        {13, 0x147}, {' ', 0x7}, {'A', 0x30}, {'\'', 0x30}, {'-', 0x32}, {':', 0x14}, {'.', 0x14},
        {127, 0x80}, {31, 0xF9}, {9, 0x447},  {10, 0x247}, {12, 0x8047}, {14, 0x4047}, {1, 0xC6},
        {'7', 0x30}, {'!', 0x14}, {0xD2, 0x14}, {0xD4, 0x30},
    };
    for (const auto& [byte, expected] : cases)
        EXPECT_EQ(ClassOf(byte, 0xFFFF), expected) << "byte " << int(byte);
}

TEST_F(txeCharClassTest, HighBitsForDecimalQuotesCaseAndDigits)
{
    EXPECT_EQ(ClassOf('.', 0x80000), 0x80000u);
    // Four bits describe a quotation mark. The straight and the curly single mark share 0x8000000,
    // both straight marks share 0x4000000, 0xD2 has 0x10000000 as an opening mark and 0xD5 has
    // 0x20000000 as a closing one.
    EXPECT_EQ(ClassOf('\'', 0x3C000000), 0xC000000u);
    EXPECT_EQ(ClassOf('"', 0x3C000000), 0x4000000u);
    EXPECT_EQ(ClassOf(0xD2, 0x3C000000), 0x10000000u);
    EXPECT_EQ(ClassOf(0xD5, 0x3C000000), 0x28000000u);
    EXPECT_EQ(ClassOf('A', kTxeClassUpperCase), kTxeClassUpperCase);
    EXPECT_EQ(ClassOf(0x80, kTxeClassUpperCase), kTxeClassUpperCase);  // A with diaeresis
    EXPECT_EQ(ClassOf('a', kTxeClassUpperCase), 0u);
    EXPECT_EQ(ClassOf('5', 0x40000), 0x40000u);
}

TEST_F(txeCharClassTest, NarrowMasksAnswerOnlyWhatTheyAsk)
{
    EXPECT_EQ(ClassOf('!', 0x1), 0u);
    EXPECT_EQ(ClassOf(' ', 0x1), 0x1u);
    EXPECT_EQ(ClassOf(13, 0x1), 0x1u);
    EXPECT_EQ(ClassOf('A', 0x1800), 0u);
    // The same byte has 0xF9 under the full low mask; here only the bit asked for comes back.
    EXPECT_EQ(ClassOf(31, 0x40), 0x40u);
}

// Layout skips the bytes from the first non-control byte on without asking their classes, whatever the codes say.
TEST_F(txeCharClassTest, OnlyControlBytesEndLinesMakeTabStopsOrBreakOptionally)
{
    constexpr std::uint32_t kLooked = kTxeClassParagraphEnd | kTxeClassLineEnd | kTxeClassColumnBreak |
                                      kTxeClassPageBreak | kTxeClassTab | kTxeClassOptionalBreak;
    // The second round gives every character a printable code, which shows that the answer does
    // not hang on the code table.
    for (const bool printableCodes : {false, true}) {
        if (printableCodes) {
            for (auto& code : mGlobals.characterCodes)
                code = '~';
        }
        for (int byte = kTxeFirstNonControlByte; byte < 256; ++byte)
            EXPECT_EQ(ClassOf(static_cast<std::uint8_t>(byte), 0xFFFF) & kLooked, 0u) << byte << ' ' << printableCodes;
    }
}

TEST_F(txeCharClassTest, HiddenTextHasNoClass)
{
    mDocument->attributes |= kTxeHiddenText;
    // The hidden value of the style is set together with the document's hidden text attribute, and
    // then even the full low mask gives nothing.
    Style(0).styleValues[kTxeHiddenValue] = 1;
    EXPECT_EQ(ClassOf('A', 0xFFFF), 0u);
}

TEST_F(txeCharClassTest, ClustersClassTheirFirstLastAndInnerBytes)
{
    // Two extra bytes make clusters of three, so "abc" and "def" give the same three classes in
    // turn: first byte 0x2000806, inner byte 0x2002000, last byte 0x2001036.
    Style(0).clusterExtra = 2;
    SetText("abcdef");
    txeRunWalker walker;
    txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
    std::vector<std::uint32_t> classes;
    for (std::int32_t offset = 0; offset < 6; ++offset) {
        // The walker has to stand at the offset being asked about, so it is moved before each
        // call.
        txeWalkSetOffset(&walker, offset);
        classes.push_back(txeCharClass(mDocument, &walker, Bytes("abcdef"), 0, 0, 6, offset, 0x2003FFF));
    }
    txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
    EXPECT_EQ(classes, (std::vector<std::uint32_t>{0x2000806, 0x2002000, 0x2001036, 0x2000806, 0x2002000,
                                                    0x2001036}));
}

TEST(txeCharClassHookTest, EastAsianScriptsForbidLineStartsAndEnds)
{
    // No document is passed to the hook, so the script number in this font record is what
    // separates the cases.
    txeFontRecord font{};
    const auto classOf = [&](std::int16_t script, std::initializer_list<std::uint8_t> bytes) {
        font.scriptClass = script;
        const std::vector<std::uint8_t> character(bytes);
        return txeDefaultCharClassHook(nullptr, character.data(), static_cast<std::int32_t>(character.size()),
                                       nullptr, &font, 0x2);
    };
    EXPECT_EQ(classOf(1, {0x81, 0x41}), 0x2u | kTxeClassNoLineStart);  // ideographic comma
    EXPECT_EQ(classOf(1, {0x81, 0x65}), 0x2u | kTxeClassNoLineEnd);    // opening quotation mark
    EXPECT_EQ(classOf(1, {'$'}), 0x2u | kTxeClassNoLineEnd);
    EXPECT_EQ(classOf(3, {'%'}), 0x2u | kTxeClassNoLineStart);
    // The percent sign may not start a line in script 3, yet script 2 gives the same byte no ban:
    // the rule belongs to the script and not to the character.
    EXPECT_EQ(classOf(2, {'%'}), 0x2u);
    EXPECT_EQ(classOf(25, {0xA3, 0xA8}), 0x2u | kTxeClassNoLineEnd);
    EXPECT_EQ(classOf(0, {'!'}), 0x2u);
}

} // namespace
