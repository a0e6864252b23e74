/*
 * Builds files of this format in memory and checks which paragraphs and element types they leave
 * in the script. Word, kHeader and Record assemble the bytes, Import runs the importer over them,
 * and the fixture's Imported reads the script back for comparison. One test gets its bytes from
 * the exporter instead, which makes it a round trip. Tests that import more than once, or fill the
 * script first, call NewScript before importing, so that the comparison sees nothing but what the
 * file held.
 */
#include "tests/Common/importers/ImportFixture.h"

#include "Common/exporters/OBFileConverterExportObject.h"
#include "Common/importers/OBFileConverterImportObject.h"
#include "Core/Common/base/OBException.h"

using namespace std::string_literals;

namespace {

using Paragraphs = std::vector<ExportParagraph>;

std::string Word(std::uint32_t value)
{
    // High byte first, so Word(2) gives the bytes 00 00 00 02. The braces build the string from a
    // list of four characters, so zero bytes stay in it and the result is four bytes long whatever
    // the value.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Twenty bytes: the four-letter tag and four words. A file that stops inside them is refused, as
// the first damaged case below shows.
const std::string kHeader = "FCF2" + Word(1) + Word(0) + Word(0) + Word(0);

std::string Record(const std::string& type, std::uint32_t code, const std::string& text)
{
    // The stored length counts the four bytes of the code as well as the text, but not the type or
    // the length itself: "A\r" is stored with the length 6. A length below 4 therefore has no room
    // for the code.
    return type + Word(static_cast<std::uint32_t>(text.size()) + 4) + Word(code) + text;
}

class OBFileConverterImportTest : public ImportFixture {
protected:
    void Import(std::string_view bytes)
    {
        // The lengths in the records count bytes as they stand in the file, so the bytes go in
        // without any conversion beforehand.
        OBImportSource source(bytes, OBImportSource::Encoding::kAsStored);
        OBFileConverterImportObject(Text(), source.Stream(), "script.fcf").RunQuietly();
    }
};

TEST_F(OBFileConverterImportTest, TheExportComesBackWithItsParagraphsAndTheEightElements)
{
    Text().SetFrame({72, 72, 540, 2000});
    const Paragraphs script{{kHeading, "INT. CAF\x83 - DAY"}, {kAction, "John waits."},
                            {OBElement::kCharacter, "JOHN"},     {OBElement::kParenthetical, "(quietly)"},
                            {OBElement::kDialogue, "Hello."},    {OBElement::kTransition, "CUT TO:"},
                            {OBElement::kCastList, "JOHN"},      {OBElement::kAct, "ACT ONE"},
                            {OBElement::kShot, "CLOSE ON JOHN"}, {OBElement::kGeneral, "The end"}};
    SetParagraphs(script);
    OBFileConverterExportObject exporter(&Text(), OBFileSpec(Path("script.fcf")));
    ASSERT_EQ(exporter.Run(), 0);
    NewScript();
    Import(Read("script.fcf"));
    Paragraphs expected = script;
    // Index 8 is the shot, CLOSE ON JOHN. It is the one element of this script that does not
    // survive the round trip: its text comes back, but as a general paragraph.
    expected[8].first = OBElement::kGeneral;
    EXPECT_EQ(Imported(), expected);
}

TEST_F(OBFileConverterImportTest, RecordsOfOtherTypesAreSkippedControlBytesLeftOutAndAZeroByteEndsAParagraph)
{
    // The NOTE record leaves nothing behind, and the code 99 gives a general paragraph. The s
    // suffix on the last literal is needed: without it the string would end at its zero byte and
    // the importer would not see "after". That word and the return behind it are dropped, which is
    // why no empty paragraph follows "Before".
    Import(kHeader + Record("NOTE", 0, "skipped") + Record("FTXT", 99, "Odd\r") + Record("FTXT", 2, "Con\x1Btrol\x7F\r") +
           Record("FTXT", 2, "Before\0after\r"s));
    EXPECT_EQ(Imported(), (Paragraphs{{OBElement::kGeneral, "Odd"}, {kAction, "Control"}, {kAction, "Before"}}));
}

TEST_F(OBFileConverterImportTest, TheTextFormTellsElementsByLeadingTabsAndSpaces)
{
    // Without the FCF2 tag the bytes are read as lines. SHE RUNS and She runs. have the same
    // indent and differ in case alone, which makes one a heading and the other action; one more
    // space makes CUT TO: a transition. Three, two and one tabs give character, parenthetical and
    // dialogue. The line of three spaces leaves no paragraph, while the return at the very end
    // leaves an empty one with element 0.
    Import("INT. HOUSE - DAY\r         SHE RUNS\r         She runs.\r          CUT TO:\r   \r\t\t\tJOHN\r"
           "\t\t(quietly)\r\tHello.\r");
    EXPECT_EQ(Imported(), (Paragraphs{{kHeading, "INT. HOUSE - DAY"},
                                        {kHeading, "SHE RUNS"},
                                        {kAction, "She runs."},
                                        {OBElement::kTransition, "CUT TO:"},
                                        {OBElement::kCharacter, "JOHN"},
                                        {OBElement::kParenthetical, "(quietly)"},
                                        {OBElement::kDialogue, "Hello."},
                                        {0, ""}}));
}

TEST_F(OBFileConverterImportTest, DamagedRecordsAreRefused)
{
    // In order: a header cut off after 8 of its 20 bytes, a type cut off after three letters, a
    // length too small for the code, a length beyond the end of the file, and one near the top of
    // the 32-bit range. Added to the offset 28 in 32 bits, that last length would wrap around to
    // 12 and look as if it fitted.
    const std::string cases[] = {
        "FCF2" + Word(1),
        kHeader + "FTX",
        kHeader + "FTXT" + Word(3) + "abc",
        kHeader + "FTXT" + Word(100) + Word(2) + "short",
        kHeader + "FTXT" + Word(0xFFFFFFF0) + Word(2),
    };
    for (const std::string& bytes : cases) {
        NewScript();
        // The bytes hold zeros and do not print well, so the size names the case; the five sizes
        // 8, 23, 31, 37 and 32 are all different.
        EXPECT_THROW(Import(bytes), OBException) << bytes.size();
    }
}

// Records without a return run on into the next record's paragraph, which takes the element of the record that ends
// it; each record that sets its paragraph's element turns the paragraph's first soft return into a return.
TEST_F(OBFileConverterImportTest, RecordsWithoutReturnsJoinAsBeforeWithAndWithoutSoftReturns)
{
    constexpr std::int32_t kCharacter = OBElement::kCharacter;
    constexpr std::int32_t kDialogue = OBElement::kDialogue;
    struct Case {
        std::string records;
        Paragraphs expected;
    };
    // The codes 2, 3 and 5 are action, character and dialogue. In the first case A and B have no
    // return and run on into C, whose record ends the paragraph, so ABC is dialogue. In the sixth,
    // the first record turns its first soft return and leaves A as action, the second turns the
    // next one and leaves B as character, and the third turns the one between E and F, so CDE and
    // F are both dialogue.
    const Case cases[] = {
        {Record("FTXT", 2, "A") + Record("FTXT", 3, "B") + Record("FTXT", 5, "C\r") + Record("FTXT", 2, "D\r"),
         {{kDialogue, "ABC"}, {kAction, "D"}, {kCharacter, ""}}},
        {Record("FTXT", 2, "A\r") + Record("FTXT", 3, "B") + Record("FTXT", 5, "C"),
         {{kAction, "A"}, {kDialogue, "BC"}}},
        {Record("FTXT", 2, "") + Record("FTXT", 3, "B") + Record("FTXT", 2, "") + Record("FTXT", 5, "\r"),
         {{kDialogue, "B"}, {kAction, ""}}},
        {Record("FTXT", 2, "A\nB") + Record("FTXT", 3, "C") + Record("FTXT", 5, "D\r"),
         {{kAction, "A"}, {kDialogue, "BCD"}, {kCharacter, ""}}},
        {Record("FTXT", 2, "A") + Record("FTXT", 3, "B\nC") + Record("FTXT", 5, "D"),
         {{kCharacter, "AB"}, {kDialogue, "CD"}}},
        {Record("FTXT", 2, "A\nB\nC") + Record("FTXT", 3, "D") + Record("FTXT", 5, "E\nF\r"),
         {{kAction, "A"}, {kCharacter, "B"}, {kDialogue, "CDE"}, {kDialogue, "F"}, {kCharacter, ""}}},
        {Record("FTXT", 2, "A\nB\nC\nD") + Record("FTXT", 3, "E") + Record("FTXT", 5, "F") + Record("FTXT", 2, "\r"),
         {{kAction, "A"}, {kCharacter, "B"}, {kDialogue, "C"}, {kAction, "DEF"}, {kDialogue, ""}}},
        {Record("FTXT", 2, "A\r\nB") + Record("FTXT", 3, "C") + Record("FTXT", 5, "D\r"),
         {{kAction, "A"}, {kCharacter, ""}, {kDialogue, "BCD"}, {kCharacter, ""}}},
    };
    for (const Case& test : cases) {
        NewScript();
        Import(kHeader + test.records);
        EXPECT_EQ(Imported(), test.expected) << test.records.size();
    }
}

TEST_F(OBFileConverterImportTest, FiftyThousandRecordsBecomeAsManyParagraphs)
{
    constexpr int kRecords = 50000;
    std::string bytes = kHeader;
    Paragraphs expected;
    for (int index = 0; index < kRecords; ++index) {
        const std::string word = "Word" + std::to_string(index);
        // The last record goes without its return, since a return at the end would add an empty
        // paragraph that the expected list does not hold.
        bytes += Record("FTXT", 2, index + 1 < kRecords ? word + "\r" : word);
        expected.push_back({kAction, word});
    }
    Import(bytes);
    EXPECT_EQ(Imported(), expected);
}

} // namespace
