/*
 * Checks how a category is filtered, stored and read back, with FilterTextForXML tested alone
 * first. The categories are built in memory, written as a binary record or as one of two XML
 * forms, and read into a second object that is compared field by field. Exact bytes and strings
 * pin the stored layouts, while round trips show that reader and writer agree. Damaged or partial
 * input has cases of its own, where a missing part and an empty one give different results.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/FilterTextForXML.h"
#include "tagging/model/TagFormatException.h"
#include "tagging/model/ZAZCategory.h"

#include <gtest/gtest.h>

#include <array>

using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;

namespace {

// "Café" in Mac OS Roman, with the characters that XML escapes and a run that looks like a reference.
const std::string kAwkwardName = "Caf\x8E \"A\" & <B> &amp;";

// The three channels differ from each other, so a record that swapped two of them would not match
// the expected bytes.
ZAZCategory Props()
{
    ZAZCategory props("Props", 4, 4);
    props.SetTextColor({163, 99, 57});
    return props;
}

// The checks are EXPECT rather than ASSERT, so one run reports every field that differs.
void ExpectSameCategory(const ZAZCategory& read, const ZAZCategory& written)
{
    EXPECT_EQ(read.GetText(), written.GetText());
    EXPECT_EQ(read.ID(), written.ID());
    EXPECT_EQ(read.SortOrder(), written.SortOrder());
    EXPECT_EQ(read.TextColor(), written.TextColor());
    EXPECT_EQ(read.TextBold(), written.TextBold());
    EXPECT_EQ(read.TextItalic(), written.TextItalic());
    EXPECT_EQ(read.TextUnderline(), written.TextUnderline());
}

} // namespace

TEST(FilterTextForXML, DropsTheControlCharactersThatXMLForbidsAndKeepsTheRest)
{
    // The length 14 takes in the zero byte that ends the literal: 13 characters are spelled out
    // and the last one is that zero, which must be dropped with 0C, 0B and 01. The literal is
    // split after 0C and 0B because a hex escape would otherwise swallow the letters e and f.
    EXPECT_EQ(FilterTextForXML(std::string("a\tb\nc\rd\x0C" "e\x0B" "f\x01g", 14)), "a\tb\nc\rdefg");
    // Without the length the string would end at its first byte and the filter would get nothing
    // to drop.
    EXPECT_EQ(FilterTextForXML(std::string("\0\x1F", 2)), "");
    // Text is held one byte to a character, so 7F and the bytes above it must pass unchanged.
    EXPECT_EQ(FilterTextForXML("Caf\x8E \x7F\xFF"), "Caf\x8E \x7F\xFF");
}

TEST(ZAZCategory, ANamedCategoryIsBlackAndBoldWithItsNameFilteredAnEmptyOneIsNotBold)
{
    const ZAZCategory named("Pro\x0Cps\t", 3, 7);
    EXPECT_EQ(named.GetText(), "Props\t");
    EXPECT_EQ(named.ID(), 3);
    EXPECT_EQ(named.SortOrder(), 7);
    EXPECT_EQ(named.TextColor(), Color(0, 0, 0));
    EXPECT_EQ(named.TextBold(), 1);
    EXPECT_EQ(named.TextItalic() + named.TextUnderline(), 0);
    const ZAZCategory empty;
    EXPECT_EQ(empty.GetText(), "");
    EXPECT_EQ(empty.TextBold() + empty.ID() + empty.SortOrder(), 0);
}

TEST(ZAZCategory, TheBinaryRecordIsTheNameThenEightLongsWithUnderlineBeforeItalic)
{
    BinaryStream stream;
    Props().Write(stream);
    // The name has a two-byte length, high byte first, and each number takes four bytes: ID 4,
    // sort order 4, then red A3, green 63 and blue 39 for 163, 99 and 57, then bold, underline and
    // italic.
    EXPECT_EQ(stream.Bytes(), Hex("00 05 50 72 6F 70 73") + Long(4) + Long(4) + Long(0xA3) + Long(0x63) + Long(0x39) +
                                  Long(1) + Long(0) + Long(0));

    ZAZCategory italic("I", 0, 0);
    // The setter takes bold, italic, underline, while the record ends with underline and then
    // italic. Setting italic alone makes that order visible, since in the record above both are 0.
    italic.SetTextStyle(0, 1, 0);
    BinaryStream styled;
    italic.Write(styled);
    EXPECT_EQ(styled.Bytes().substr(styled.Bytes().size() - 8), Long(0) + Long(1));

    stream.SetPosition(0);
    ZAZCategory read;
    read.Read(stream, TagFileType::TG2);
    ExpectSameCategory(read, Props());
    EXPECT_TRUE(stream.AtEnd());
}

TEST(ZAZCategory, AFirstGenerationRecordHoldsUnsignedShortsAndReadsAsTheSameFields)
{
    // After the name X come eight two-byte values: FF FF is the ID and must read as 65535, not -1,
    // and 01 2C is a red of 300, which is cut to 255. Three bytes of name and sixteen of numbers
    // make the 19 at which the stream must stand.
    BinaryStream old(Hex("00 01 58  FF FF 00 02 01 2C 00 00 00 07 00 01 00 00 00 01"));
    ZAZCategory read;
    read.Read(old, TagFileType::TAG);
    EXPECT_EQ(old.Position(), 18 + 1);
    EXPECT_EQ(read.GetText(), "X");
    EXPECT_EQ(read.ID(), 65535);
    EXPECT_EQ(read.SortOrder(), 2);
    EXPECT_EQ(read.TextColor(), Color(255, 0, 7)) << "a channel beyond 255 is brought to it";
    EXPECT_EQ(read.TextBold(), 1);
    EXPECT_EQ(read.TextUnderline(), 0);
    EXPECT_EQ(read.TextItalic(), 1);

    // The same values as four-byte numbers. TG1 already uses the wide layout, so only the TAG type
    // selects the short one.
    BinaryStream current(Hex("00 01 58") + Long(65535) + Long(2) + Long(300) + Long(0) + Long(7) + Long(1) + Long(0) +
                         Long(1));
    ZAZCategory same;
    same.Read(current, TagFileType::TG1);
    ExpectSameCategory(same, read);
}

TEST(ZAZCategory, AWriteStoresTheNameAsItStandsAndANameTooLongForItsLengthFails)
{
    ZAZCategory category(kAwkwardName, 1, 1);
    BinaryStream stream;
    category.Write(stream);
    EXPECT_EQ(category.GetText(), kAwkwardName);
    stream.SetPosition(0);
    ZAZCategory read;
    read.Read(stream, TagFileType::TG2);
    EXPECT_EQ(read.GetText(), kAwkwardName);

    BinaryStream tooLong;
    // The exception is caught by hand because its message is checked too: it has to say which list
    // failed.
    try {
        ZAZCategory(std::string(32768, 'x'), 1, 1).Write(tooLong);
        FAIL() << "a name of 32768 bytes was written";
    } catch (const TagFormatException& e) {
        EXPECT_NE(e.GetMessage().find("category list"), std::string::npos) << e.GetMessage();
    }
    BinaryStream longest;
    ZAZCategory(std::string(32767, 'x'), 1, 1).Write(longest);
    // Two bytes of name length and eight numbers of four bytes make 34. 32767 is the greatest
    // length a signed two-byte number holds, so one byte more is refused.
    EXPECT_EQ(longest.Length(), 34 + 32767);
}

TEST(ZAZCategory, TheTwoXMLFormsPutNameIDAndSortOrderInChildrenOrInAttributes)
{
    ZAZCategory props("Props", 4, 2);
    props.SetTextColor({255, 0, 0});
    EXPECT_EQ(props.WriteXML()->GetXMLString(),
              "<Category><Text>Props</Text><ID>4</ID><SortOrder>2</SortOrder>"
              "<TextColor red=\"255\" green=\"0\" blue=\"0\"/><TextStyle bold=\"1\" underline=\"0\" italic=\"0\"/>"
              "</Category>");
    EXPECT_EQ(props.WriteOBXML()->GetXMLString(),
              "<Category Text=\"Props\" ID=\"4\" SortOrder=\"2\">"
              "<TextColor red=\"255\" green=\"0\" blue=\"0\"/><TextStyle bold=\"1\" underline=\"0\" italic=\"0\"/>"
              "</Category>");
}

TEST(ZAZCategory, EachXMLFormReadsBackEveryFieldAwkwardNamesToo)
{
    // A negative ID and a style without bold differ from what the constructors set, so a field
    // that the reader skipped would show.
    ZAZCategory written(kAwkwardName, -2, 9);
    written.SetTextColor({1, 2, 3});
    written.SetTextStyle(0, 1, 1);
    ZAZCategory fromTagDocument;
    fromTagDocument.ReadXML(*TagModelTest::Saved(written.WriteXML())->GetElement("Category"));
    ExpectSameCategory(fromTagDocument, written);
    ZAZCategory fromScript;
    fromScript.ReadOBXML(*TagModelTest::Saved(written.WriteOBXML())->GetElement("Category"));
    ExpectSameCategory(fromScript, written);
}

TEST(ZAZCategory, MissingPartsOfAStoredCategoryLeaveTheirFieldsOrReadEmptyAndZero)
{
    ZAZCategory category(kAwkwardName, 5, 6);
    category.SetTextColor({9, 9, 9});
    // An absent child leaves its field, so the sort order stays 6, but an empty one overwrites:
    // the text becomes empty and the ID 0. A TextColor that is present replaces all three
    // channels: red 300 is cut to 255, the missing green reads 0 rather than keeping 9, and blue
    // -5 is raised to 0.
    category.ReadXML(*Parsed("<Category><Text/><ID></ID><TextColor red=\"300\" blue=\"-5\"/></Category>"));
    EXPECT_EQ(category.GetText(), "");
    EXPECT_EQ(category.ID(), 0);
    EXPECT_EQ(category.SortOrder(), 6);
    EXPECT_EQ(category.TextColor(), Color(255, 0, 0));
    EXPECT_EQ(category.TextBold(), 1) << "no TextStyle child";

    // A number is read as far as its digits go, so 12abc gives 12. The TextStyle child is present,
    // so its missing bold attribute clears the bold that was kept above.
    category.ReadOBXML(*Parsed("<Category ID=\"12abc\"><TextStyle italic=\"1\"/></Category>"));
    EXPECT_EQ(category.ID(), 12);
    EXPECT_EQ(category.TextBold(), 0);
    EXPECT_EQ(category.TextItalic(), 1);

    ZAZCategory fresh;
    fresh.ReadXML(*Parsed("<Category><Text>A</Text><SortOrder>x</SortOrder></Category>"));
    EXPECT_EQ(fresh.GetText(), "A");
    EXPECT_EQ(fresh.SortOrder(), 0);
    EXPECT_EQ(fresh.TextBold() + fresh.TextItalic() + fresh.TextUnderline(), 0);
}
