/*
 * Checks script paragraphs and their list: how numbers and texts are stored, how scenes are found,
 * and how element definitions and scene numbers apply. AddParagraphs makes IDs equal to positions,
 * so in a list filled by it alone an expected offset can be read as an ID too. A bare list takes
 * code 2 as the scene heading, while a list inside a Document goes by the element definitions
 * added to that document.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/TagFormatException.h"

#include <gtest/gtest.h>

#include <vector>

using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

// Paragraphs 0 to 3 of the element codes given, each text "P" and its identifier.
void AddParagraphs(ScriptParagraphListManager& list, const std::vector<std::int32_t>& codes)
{
    for (std::size_t id = 0; id < codes.size(); ++id)
        list.AddParagraph("", "", "", static_cast<std::int32_t>(id), codes[id], "P" + std::to_string(id));
}

// AddParagraphs gives no paragraph here the ID 9, so the last slot shows the answer for an unknown
// ID.
std::vector<std::int32_t> SceneOffsets(const ScriptParagraphListManager& list)
{
    std::vector<std::int32_t> offsets;
    for (const std::int32_t id : {0, 1, 2, 3, 9})
        offsets.push_back(list.GetSceneOffsetByID(id));
    return offsets;
}

// Leaves out page start and length, which the binary form does not keep. A size mismatch ends only
// this helper; the calling test goes on.
void ExpectSameParagraphs(const ScriptParagraphListManager& read, const ScriptParagraphListManager& written)
{
    ASSERT_EQ(read.List().size(), written.List().size());
    for (std::size_t at = 0; at < read.List().size(); ++at) {
        const ScriptParagraph& a = *read.List()[at];
        const ScriptParagraph& b = *written.List()[at];
        EXPECT_EQ(a.GetText(), b.GetText()) << at;
        EXPECT_EQ(a.GetElementNumber(), b.GetElementNumber()) << at;
        EXPECT_EQ((std::vector<std::int32_t>{a.GetParagraphID(), a.ParagraphIndex(), a.GetParagraphType(),
                                             a.GetElementType(), a.LeftMargin(), a.RightMargin(), a.TopExtra(),
                                             a.Just()}),
                  (std::vector<std::int32_t>{b.GetParagraphID(), b.ParagraphIndex(), b.GetParagraphType(),
                                             b.GetElementType(), b.LeftMargin(), b.RightMargin(), b.TopExtra(),
                                             b.Just()}))
            << at;
    }
}

} // namespace

TEST(ScriptParagraph, TheNumberIsRightAlignedInFiveAndTheTextFilteredForXML)
{
    ScriptParagraph paragraph;
    // The number is held five wide: 7 gets four blanks in front, 123456 loses its first digit, and
    // an empty one becomes five blanks.
    for (const auto& [number, stored] : {std::pair{"7", "    7"}, {"123456", "23456"}, {"", "     "}}) {
        paragraph.SetNumber(number);
        EXPECT_EQ(paragraph.GetElementNumber(), stored) << number;
    }
    // The literal is split because the e would otherwise be read as a further digit of the hex
    // escape. Byte 01 is dropped; tab, line feed and carriage return stay.
    paragraph.SetText("a\tb\nc\rd\x01" "e");
    EXPECT_EQ(paragraph.GetText(), "a\tb\nc\rde");
}

TEST(ScriptParagraph, TheBinaryRecordIsFortyBytesBeyondItsTextsAndTwentyFourInTheFirstGeneration)
{
    ScriptParagraphListManager list(nullptr);
    list.AddParagraph("", "", "", 0, 0, "");
    BinaryStream record;
    list.List()[0]->Write(record);
    EXPECT_EQ(record.Bytes(), std::string(40, '\0'));

    ScriptParagraph old;
    // Number and text with their lengths, then 16-bit index, paragraph type, element type and ID,
    // four bytes that reach none of the fields checked, then the right margin before the left, top
    // extra and just: 4 + 8 + 4 + 8 = 24 bytes besides the texts.
    BinaryStream first(Hex("00 01 37  00 01 58  00 07 FF FF 00 02 00 09  12 34 56 78  00 0A 00 0B 00 0C 00 0D"));
    old.Read(first, TagFileType::TAG);
    EXPECT_TRUE(first.AtEnd());
    EXPECT_EQ(old.GetElementNumber(), "7");
    EXPECT_EQ(old.GetText(), "X");
    EXPECT_EQ((std::vector<std::int32_t>{old.ParagraphIndex(), old.GetParagraphType(), old.GetElementType(),
                                         old.GetParagraphID(), old.RightMargin(), old.LeftMargin(), old.TopExtra(),
                                         old.Just()}),
              (std::vector<std::int32_t>{7, 65535, 2, 9, 10, 11, 12, 13}));
}

TEST(ScriptParagraphListManager, BothFormsRoundTripEveryStoredFieldAndTheXMLIDIsTheKey)
{
    ScriptParagraphListManager list(nullptr);
    list.AddParagraph("12A", "3", "1 2/8", 9, 2, "INT. CAF\x83 - \"DAY\" & <NIGHT>");
    list.List()[0]->SetParagraphIndex(7);
    list.List()[0]->SetMargins(108, 72);
    list.List()[0]->SetTopExtra(22);
    AddParagraphs(list, {3, 4});
    CountedListProgress progress;
    const obXMLElement::Ref written = list.WriteXML(progress);
    // The attribute ID holds the paragraph index, 7, while the identifier 9 that lookups use goes
    // into ParagraphID; mixing them up would make lookups miss after a read.
    EXPECT_EQ(written->GetElement(1)->GetAttribute("ID")->GetValue(), "7");
    EXPECT_EQ(written->GetElement(1)->GetAttribute("ParagraphID")->GetValue(), "9");

    ScriptParagraphListManager fromXML(nullptr);
    fromXML.ReadXML(*Saved(written));
    ExpectSameParagraphs(fromXML, list);
    EXPECT_EQ(fromXML.GetParagraphOffsetByID(9), 0);

    BinaryStream stream;
    list.Write(stream);
    stream.SetPosition(0);
    ScriptParagraphListManager fromBinary(nullptr);
    fromBinary.Read(stream, TagFileType::TG2);
    ExpectSameParagraphs(fromBinary, list);
    EXPECT_EQ(fromBinary.List()[0]->PageStart(), "") << "the start and length live in the screenplay only";
    EXPECT_EQ(list.List()[0]->PageLength(), "1 2/8");

    // Thirty bytes end inside the first record, which alone takes at least 40. The three
    // paragraphs read before have to survive the failure.
    BinaryStream shortened(stream.Bytes().substr(0, 30));
    EXPECT_THROW(fromBinary.Read(shortened, TagFileType::TG2), TagFormatException);
    EXPECT_EQ(fromBinary.List().size(), 3u);
    fromXML.ReadXML(*Parsed("<D><ParagraphList count=\"1\"><Paragraph ID=\"4\"/><Paragraph/></ParagraphList></D>"));
    ASSERT_EQ(fromXML.List().size(), 1u);
    EXPECT_EQ(fromXML.List()[0]->ParagraphIndex(), 4);
    fromXML.ReadXML(*Parsed("<D/>"));
    EXPECT_EQ(fromXML.List().size(), 1u);
}

TEST(ScriptParagraphListManager, ScenesAreFoundFromTheirHeadingsAndLookupsTakeTheFirstOfAnIdentifier)
{
    ScriptParagraphListManager list(nullptr);
    EXPECT_EQ(list.GetParagraphByID(0), nullptr);
    EXPECT_EQ(list.GetSceneOffsetByID(0), -1);
    AddParagraphs(list, {1, 2, 3, 2});
    // Paragraph 0 stands before the first heading and gets -1; 1 and 2 belong to the heading at 1,
    // and 3 is a heading itself.
    EXPECT_EQ(SceneOffsets(list), (std::vector<std::int32_t>{-1, 1, 1, 3, -1}));
    // Unlike the scene lookup, this one answers an unknown ID with the first paragraph, so a
    // non-null result does not prove that the ID exists.
    EXPECT_EQ(list.GetParagraphByID(9), list.List()[0]);
    EXPECT_EQ(list.GetParagraphByID(2), list.List()[2]);

    // The new paragraph repeats ID 2 ahead of the old one and so wins the lookup. Position 99 is
    // past the end and appends: after four paragraphs and one insertion, ID 5 lands at offset 5.
    list.InsertElement(0, 2, 7);
    list.InsertElement(99, 5, 7);
    EXPECT_EQ(list.GetParagraphOffsetByID(2), 0);
    EXPECT_EQ(list.GetParagraphOffsetByID(5), 5);
    EXPECT_EQ(list.GetParagraphByID(3)->GetText(), "P3");
}

TEST(ScriptParagraphListManager, AScriptWhoseHeadingIsNotTheSecondElementKeepsItsScenes)
{
    Document document;
    for (const auto& [name, code] : {std::pair{"General", 1}, {"Action", 2}, {"Scene Heading", 3}})
        document.ScriptElementList.AddElement(name, code, 0, 0);
    AddParagraphs(document.ParagraphList, {3, 2, 1, 3});
    // Under code 2 the second paragraph would open a scene. The element named Scene Heading has
    // code 3, so scenes start at 0 and 3.
    EXPECT_EQ(document.ParagraphList.SceneHeadingCode(), 3);
    EXPECT_EQ(SceneOffsets(document.ParagraphList), (std::vector<std::int32_t>{0, 0, 0, 3, -1}));
}

TEST(SceneNumbers, AScriptThatNumbersNoSceneGoesByEachHeadingsPlaceAndOneThatNumbersAnyByItsOwn)
{
    ScriptParagraphListManager list(nullptr);
    AddParagraphs(list, {2, 1, 2, 2, 1});
    // Neither line numbers a scene: paragraph 1 is no heading and paragraph 2 gets only blanks.
    // The headings at 0, 2 and 3 therefore count as 1, 2 and 3, while paragraph 1 still shows its
    // 9.
    list.List()[1]->SetElementNumber("9");
    list.List()[2]->SetElementNumber("   ");
    const std::vector<std::string> byPlace = {"1", "9", "2", "3", ""};
    const SceneNumbers unnumbered(list);
    for (std::size_t at = 0; at < byPlace.size(); ++at)
        EXPECT_EQ(unnumbered.Of(*list.List()[at]), byPlace[at]) << at;

    // A single heading with a number turns the counting off for all: heading 0 now gives an empty
    // text and heading 2 its three blanks.
    list.List()[3]->SetElementNumber("12A");
    const SceneNumbers numbered(list);
    const std::vector<std::string> own = {"", "9", "   ", "12A", ""};
    for (std::size_t at = 0; at < own.size(); ++at)
        EXPECT_EQ(numbered.Of(*list.List()[at]), own[at]) << at;
}

TEST(ScriptParagraphListManager, ElementTypesComeFromTheFirstDefinitionOfEachParagraphType)
{
    Document document;
    document.ScriptElementList.AddElement("Action", 1, 0, 0);
    document.ScriptElementList.SetElementParams(1, 0, 108, 72, 22);
    document.ScriptElementList.AddElement("Twin", 5, 0, 0);
    document.ScriptElementList.SetElementParams(5, 0, 9, 9, 9);
    // Both definitions now have paragraph type 1. Had Twin won, paragraph 0 would come out with
    // type 5 and margins of 9.
    document.ScriptElementList.List()[1]->SetParagraphType(1);
    AddParagraphs(document.ParagraphList, {1, 4});
    document.ParagraphList.List()[1]->SetMargins(3, 4);

    document.ParagraphList.SetElementTypes();
    const ScriptParagraph& typed = *document.ParagraphList.List()[0];
    EXPECT_EQ((std::vector<std::int32_t>{typed.GetElementType(), typed.LeftMargin(), typed.RightMargin(),
                                         typed.TopExtra()}),
              (std::vector<std::int32_t>{1, 108, 72, 22}));
    // No definition fits code 4, so type and margins stay as they were set.
    const ScriptParagraph& untyped = *document.ParagraphList.List()[1];
    EXPECT_EQ((std::vector<std::int32_t>{untyped.GetElementType(), untyped.LeftMargin(), untyped.RightMargin()}),
              (std::vector<std::int32_t>{4, 3, 4}));
}

TEST(ScriptParagraphListManager, AScenesParagraphsRunToTheNextParagraphOfCodeTwoAndAreAppended)
{
    ScriptParagraphListManager list(nullptr);
    std::vector<ScriptParagraphListManager::Ref> paragraphs;
    // Offset 0 of an empty list yields nothing, whereas offset 5 of the five paragraphs below
    // throws.
    list.GetScene(0, paragraphs);
    list.GetAllParagraphs(paragraphs);
    EXPECT_TRUE(paragraphs.empty());

    AddParagraphs(list, {2, 1, 1, 2, 2});
    const auto texts = [&paragraphs] {
        std::string joined;
        for (const auto& paragraph : paragraphs)
            joined += paragraph->GetText() + " ";
        return joined;
    };
    list.GetScene(0, paragraphs);
    EXPECT_EQ(texts(), "P0 P1 P2 ");
    // The results are added to what the vector holds, so a caller wanting one scene must clear it
    // first. Heading 3 is followed at once by another and is a scene by itself; 4 runs to the end
    // of the list.
    list.GetScene(3, paragraphs);
    list.GetScene(4, paragraphs);
    EXPECT_EQ(texts(), "P0 P1 P2 P3 P4 ");
    paragraphs.clear();
    list.GetAllParagraphs(paragraphs);
    EXPECT_EQ(paragraphs, list.List());
    EXPECT_THROW(list.GetScene(5, paragraphs), std::out_of_range);
}
