/*
 * Checks how two list managers, one for script element definitions and one for scene infos, answer
 * lookups and survive storage. The tests fill a manager through its own calls, hex bytes or parsed
 * XML and compare flattened fields with literals. ReadXML is given the parent of the list element,
 * not the list itself. Binary lists open with a 16-bit bound, the count less one, so an empty list
 * is FF FF.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/SceneInfoListManager.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/ScriptElementListManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

// One comparison covers six numbers, in this order: element type, paragraph type, left, right, top
// extra, just.
std::vector<std::int32_t> Numbers(const ScriptElement& e)
{
    return {e.GetElementType(), e.GetParagraphType(), e.LeftMargin(), e.RightMargin(), e.GetTopExtra(), e.GetJust()};
}

// Joins each record as ID/pages/eighths/length/start. The binary record holds the first three the
// other way round: 5/1/2 is stored as 2, 1, 5.
std::vector<std::string> SceneInfoFields(const SceneInfoListManager& list)
{
    std::vector<std::string> fields;
    for (const auto& r : list.List())
        fields.push_back(std::to_string(r->SceneID()) + "/" + std::to_string(r->Pages()) + "/" +
                         std::to_string(r->Eighths()) + "/" + std::to_string(r->SceneLength()) + "/" + r->Start());
    return fields;
}

} // namespace

TEST(ScriptElementListManager, NamesFindTheFirstDefinitionsCodeIgnoringCaseAndNothingElse)
{
    ScriptElementListManager list(nullptr);
    EXPECT_EQ(list.GetElementType("Action"), 0);
    list.AddElement("Scene Heading", 2, 108, 72);
    list.AddElement("Action", 3, 108, 72);
    list.AddElement("ACTION", 4, 0, 0);
    for (const char* name : {"action", "ACTION", "Action"})
        EXPECT_EQ(list.GetElementTypeByName(name), 3) << name;
    // Case is ignored but the trailing blank is not, so no name matches.
    EXPECT_EQ(list.GetElementType("Action "), 0);

    // A second element with code 3. The next call reaches only the first, Action, and with 0 as
    // its second argument sets the paragraph type to the code, 3; Dialogue keeps its zeros.
    list.AddElement("Dialogue", 3, 0, 0);
    list.SetElementParams(3, 0, 180, 144, 12);
    list.SetElementParams(9, 1, 1, 1, 1);
    EXPECT_EQ(Numbers(*list.List()[1]), (std::vector<std::int32_t>{3, 3, 180, 144, 12, 0}));
    EXPECT_EQ(Numbers(*list.List()[3]), (std::vector<std::int32_t>{3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list.GetElementByParagraphType(3), list.List()[1]);
    EXPECT_EQ(list.GetElementByElementType(3, 0), list.List()[3]);
    // Scene Heading has code 2 but never had its parameters set, so its paragraph type is still 0.
    EXPECT_EQ(list.GetElementByParagraphType(2), nullptr);
}

TEST(ScriptElementListManager, AParagraphPrintsInTheLetterCaseOfItsCodesFirstDefinition)
{
    using Case = ScriptElement::LetterCase;
    ScriptElementListManager list(nullptr);
    // Twin repeats code 2 in lower case; if the last definition won, code 2 would not print in
    // capitals.
    for (const auto& [name, code, letterCase] : {std::tuple{"Scene Heading", 2, Case::Capitals},
                                                 {"Shout", 3, Case::LowerCase}, {"Action", 4, Case::AsTyped},
                                                 {"Twin", 2, Case::LowerCase}}) {
        list.AddElement(name, code, 0, 0);
        list.List().back()->SetLetterCase(letterCase);
    }
    list.SetLetterCase(9, Case::Capitals);
    ScriptParagraph paragraph;
    // The text is single-byte: 8E is é in Mac Roman and 83 its capital, so the change of case has
    // to reach past ASCII.
    paragraph.SetText("Int. Caf\x8E - night");
    for (const auto& [code, printed] : {std::pair{2, "INT. CAF\x83 - NIGHT"}, {3, "int. caf\x8E - night"},
                                        {4, "Int. Caf\x8E - night"}, {9, "Int. Caf\x8E - night"}}) {
        paragraph.SetElementType(code);
        EXPECT_EQ(list.PrintedText(paragraph), printed) << code;
    }
    EXPECT_EQ(paragraph.GetText(), "Int. Caf\x8E - night") << "the stored text stays as typed";
}

TEST(ScriptElementListManager, SettingsNumberedAsTheScreenplayReaderNumbersThemGetTheirNumbersAsCodes)
{
    ScriptElementListManager list(nullptr);
    for (std::int32_t number = 1; number <= 10; ++number) {
        if (number == 4)
            continue; // a setting without a type uses up its number
        list.AddElement("E" + std::to_string(number), number, 108, 72);
        list.SetElementParams(number, 0, 108, 72, 22);
    }
    // Nine elements, 1 to 10 without 4, give bound 8. E5 stands at position 3 yet has code 5:
    // codes come from the numbers passed in, not from positions.
    ASSERT_EQ(list.GetUbound(), 8);
    EXPECT_EQ(list.GetElementType("E5"), 5);
    EXPECT_EQ(list.GetElementType("E4"), 0);
    for (const auto& element : list.List())
        EXPECT_EQ(Numbers(*element), (std::vector<std::int32_t>{element->GetElementType(), element->GetElementType(),
                                                                108, 72, 22, 0}));
}

TEST(ScriptElementListManager, TheRecordIsTwentySixBytesBeyondItsNameAndFourteenInTheFirstGeneration)
{
    ScriptElementListManager list(nullptr);
    BinaryStream empty;
    list.Write(empty);
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));
    list.AddElement("Caf\x8E \"S\" & <H>", 2, 108, 72);
    list.SetElementParams(2, 1, 108, 72, 22);
    BinaryStream stream;
    list.Write(stream);
    // The bound takes 2 bytes, the fixed part of the record 26 and the name 14, with 8E counting
    // as one.
    EXPECT_EQ(stream.Length(), 2 + 26 + 14);
    stream.SetPosition(0);
    ScriptElementListManager read(nullptr);
    read.Read(stream, TagFileType::TG1);
    ASSERT_EQ(read.List().size(), 1u);
    EXPECT_EQ(read.List()[0]->GetName(), "Caf\x8E \"S\" & <H>");
    EXPECT_EQ(Numbers(*read.List()[0]), Numbers(*list.List()[0]));

    // Bound 0 for one record, length 1 and the letter A, then six 16-bit numbers: 2 + 12 bytes
    // beyond the name. The fields are read unsigned, so FF FF comes back as 65535.
    BinaryStream first(Hex("00 00  00 01 41  00 02 FF FF 00 6C 00 48 00 16 00 00"));
    read.Read(first, TagFileType::TAG);
    EXPECT_TRUE(first.AtEnd());
    EXPECT_EQ(Numbers(*read.List()[0]), (std::vector<std::int32_t>{2, 65535, 108, 72, 22, 0}));
}

TEST(ScriptElementListManager, TheXMLFormRoundTripsAndIsReadAsFarAsItsCountAndChildrenGo)
{
    ScriptElementListManager list(nullptr);
    list.AddElement("Caf\x8E \"S\" & <H>", 2, 108, 72);
    list.SetElementParams(2, -1, 108, 72, 22);
    list.AddElement("Action", 3, 108, 72);
    ScriptElementListManager read(nullptr);
    read.ReadXML(*Saved(list.WriteXML()));
    ASSERT_EQ(read.List().size(), 2u);
    EXPECT_EQ(read.List()[0]->GetName(), "Caf\x8E \"S\" & <H>");
    EXPECT_EQ(Numbers(*read.List()[0]), Numbers(*list.List()[0]));
    EXPECT_EQ(Numbers(*read.List()[1]), Numbers(*list.List()[1]));

    // Count and children each set a limit: count 2 takes two of the three, count 9 stops at three.
    // The tag X is taken like the others, and Just 4x gives its leading digit, 4.
    const std::string three = "<ScriptElement Name=\"A\"/><ScriptElement Name=\"B\"/><X Name=\"C\" Just=\"4x\"/>";
    read.ReadXML(*Parsed("<D><ScriptElementList count=\"2\">" + three + "</ScriptElementList></D>"));
    EXPECT_EQ(read.GetUbound(), 1);
    read.ReadXML(*Parsed("<D><ScriptElementList count=\"9\">" + three + "</ScriptElementList></D>"));
    EXPECT_EQ(read.List()[2]->GetJust(), 4);
    read.ReadXML(*Parsed("<D/>"));
    EXPECT_EQ(read.GetUbound(), 2);
}

TEST(SceneInfoListManager, EachGenerationGivesTheStartPageAsText)
{
    SceneInfoListManager list(nullptr);
    // After the bound come 16-bit eighths, pages, ID, length and start page. TG1 widens them to 32
    // bits, where a length of all one bits is -1; TG2 makes the start page a length-prefixed text,
    // so that 12A can be stored.
    BinaryStream first(Hex("00 00  00 02 00 01 00 05 FF FF 00 0C"));
    list.Read(first, TagFileType::TAG);
    EXPECT_EQ(SceneInfoFields(list), std::vector<std::string>{"5/1/2/65535/12"});
    BinaryStream second(Hex("00 00") + Long(2) + Long(1) + Long(5) + Long(-1) + Long(12));
    list.Read(second, TagFileType::TG1);
    EXPECT_EQ(SceneInfoFields(list), std::vector<std::string>{"5/1/2/-1/12"});
    BinaryStream current(Hex("00 00") + Long(2) + Long(1) + Long(5) + Long(-1) + Hex("00 03 31 32 41"));
    list.Read(current, TagFileType::TG2);
    EXPECT_EQ(SceneInfoFields(list), std::vector<std::string>{"5/1/2/-1/12A"});
}

TEST(SceneInfoListManager, ThreeRecordsRoundTripInBothFormsAndAMissingListChangesNothing)
{
    SceneInfoListManager list(nullptr);
    BinaryStream empty;
    list.Write(empty);
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));
    BinaryStream three(Hex("00 02") + Long(1) + Long(2) + Long(0) + Long(9) + Hex("00 01 31") + Long(0) + Long(1) +
                       Long(4) + Long(8) + Hex("00 02 32 41") + Long(7) + Long(0) + Long(9) + Long(7) +
                       Hex("00 03 22 26 3C"));
    list.Read(three, TagFileType::TG2);
    const std::vector<std::string> expected{"0/2/1/9/1", "4/1/0/8/2A", "9/0/7/7/\"&<"};
    EXPECT_EQ(SceneInfoFields(list), expected);
    BinaryStream written;
    list.Write(written);
    EXPECT_EQ(written.Bytes(), three.Bytes());

    SceneInfoListManager fromXML(nullptr);
    CountedListProgress progress;
    fromXML.ReadXML(*Saved(list.WriteXML(progress)));
    EXPECT_EQ(progress.updates, 3);
    EXPECT_EQ(SceneInfoFields(fromXML), expected);
    // The count promises two but one child exists, so one record is read; absent attributes give 0
    // or an empty start.
    fromXML.ReadXML(*Parsed("<D><SceneInfoList count=\"2\"><SceneInfo SceneID=\"3\"/></SceneInfoList></D>"));
    EXPECT_EQ(SceneInfoFields(fromXML), std::vector<std::string>{"3/0/0/0/"});
    // SceneInfos is not the list's element name, so even its count of 0 must not empty the list.
    fromXML.ReadXML(*Parsed("<D><SceneInfos count=\"0\"/></D>"));
    EXPECT_EQ(fromXML.List().size(), 1u);
}
