// The list of a script's notes: its exact lines, the scene and page of each note, notes whose definition is gone,
// and values and names made safe for XML.
#include "tests/Common/ExportFixture.h"
#include "tests/Common/NoteDefinition.h"

#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/exporters/OBScriptNoteExporter.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <gtest/gtest.h>

namespace {

// Every test starts with definition 1, named Note with the marker '!', and adds further
// definitions and notes as it needs them. Notes are embedded in the script at text offsets, and
// the exported file is compared as a whole or by its lines.
class OBScriptNoteExporterTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Text().SetFrame({72, 72, 540, 2000});
        Define(1, "Note", '!');
    }

    void Define(std::int32_t id, const std::string& name, char marker) { DefineNote(Text(), id, name, marker); }
    // Notes go in from the last offset back, so that the earlier offsets stay where they were.
    void AddNote(std::int32_t offset, std::int32_t definitionID, const std::string& text)
    {
        // The note's own marker is '?', yet the tests expect the definition's marker in the type
        // attribute, so a mix-up of the two would show.
        OBScriptNote note(definitionID, '?');
        OBTxeText content(nullptr, nullptr);
        content.InsertString(text, OBRangeSpec(0));
        note.SetText(content);
        Text().InsertEmbeddedRef(note, offset);
    }
    // The file name is a parameter because the episode name in the output is taken from it.
    std::string Export(const std::string& name)
    {
        OBScriptNoteExporter exporter(&Text(), OBFileSpec(Path(name)));
        EXPECT_EQ(exporter.Run(), 0);
        return Read(name);
    }
};

TEST_F(OBScriptNoteExporterTest, EachNoteIsALineNamingItsDefinitionSceneAndPage)
{
    SetParagraphs({{OBElement::kAction, "Before."},
                   {OBElement::kSceneHeading, "INT. HOUSE"},
                   {OBElement::kSceneHeading, "EXT. YARD"},
                   {OBElement::kAction, "Rain."}});
    // The paragraphs start at offsets 0, 8, 19 and 29. Offset 3 is therefore before any heading,
    // 20 and 25 are in the second heading, and 30 is in the text under it.
    Define(2, "Call", 'C');
    AddNote(30, 1, "Check this");
    AddNote(25, 7, "Its definition is gone");
    AddNote(20, 2, " \tPhone him\r");
    AddNote(3, 1, "First");
    // The note with the missing definition 7 gets no line but still uses up number 3, so the ids
    // go from 2 to 4. Only the last extension is cut from the file name, and the spaces, tab and
    // return around "Phone him" are trimmed.
    EXPECT_EQ(Export("Pilot.v2.xml"), "<episode name=\"Pilot.v2\">\r\n"
                                      "   <content>\r\n"
                                      "<Note id=\"1\" type=\"!\" alias=\"\" text=\"First(Scene, P.1)\"/>\r\n"
                                      "<Call id=\"2\" type=\"C\" alias=\"\" text=\"Phone him(Scene2, P.1)\"/>\r\n"
                                      "<Note id=\"4\" type=\"!\" alias=\"\" text=\"Check this(Scene2, P.1)\"/>\r\n"
                                      "   </content>\r\n"
                                      "</episode>\r\n");
}

TEST_F(OBScriptNoteExporterTest, AScriptWithoutNotesGivesExactlyFourLinesAndASecondExportReplacesTheFile)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}});
    AddNote(2, 1, "Gone soon");
    Export("Pilot.xml");
    // Deleting the whole text removes the embedded note with it, so the second file must be
    // shorter than the first.
    Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
    EXPECT_EQ(Export("Pilot.xml"), "<episode name=\"Pilot\">\r\n   <content>\r\n   </content>\r\n</episode>\r\n");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Pilot.xml"});
}

TEST_F(OBScriptNoteExporterTest, ValuesAreEscapedAndTextLeavesAsUTF8)
{
    SetParagraphs({{OBElement::kAction, "Here."}});
    // In the element name the space, the ampersand and the second space each become an underscore,
    // which gives three in a row. In attribute values the ampersand is escaped instead.
    Define(3, "Caf\x8E & co", '&');
    AddNote(0, 3, "Say \"no\" <now> & caf\x8E");
    EXPECT_EQ(Export("A&B.xml"),
              "<episode name=\"A&amp;B\">\r\n"
              "   <content>\r\n"
              "<Caf\xC3\xA9___co id=\"1\" type=\"&amp;\" alias=\"\" "
              "text=\"Say &quot;no&quot; &lt;now&gt; &amp; caf\xC3\xA9(Scene, P.1)\"/>\r\n"
              "   </content>\r\n"
              "</episode>\r\n");
}

TEST(OBScriptNoteExporterNameTest, ADefinitionNameBecomesAValidElementName)
{
    // A character that isn't allowed is replaced, not dropped, and a digit or hyphen is refused
    // only in first place: "1st" gives "_st", while "x-1.2_y" stays. An empty name falls back to
    // Note. Accented letters are still Mac OS Roman here.
    const std::pair<std::string, std::string> cases[] = {
        {"Note", "Note"}, {"", "Note"},          {"My Notes!", "My_Notes_"}, {"1st", "_st"},
        {"a:b", "a_b"},   {"x-1.2_y", "x-1.2_y"}, {"-x", "_x"},               {"\x8E" "t\xE1", "\x8E" "t\xE1"},
    };
    for (const auto& [name, element] : cases)
        EXPECT_EQ(OBScriptNoteExporter::ElementName(name), element) << name;
}

TEST_F(OBScriptNoteExporterTest, ANoteOfSeveralLinesReadsBackWithItsTabsAndReturns)
{
    SetParagraphs({{OBElement::kAction, "Here."}});
    AddNote(0, 1, "One\rTwo\tthree\nfour");
    const std::string exported = Export("Lines.xml");
    // An XML parser turns a raw tab, return or line feed in an attribute into a space. They must
    // be written as character references to survive.
    EXPECT_NE(exported.find("text=\"One&#xD;Two&#x9;three&#xA;four(Scene, P.1)\""), std::string::npos) << exported;
    const std::unique_ptr<OBXML> xml = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(xml->Parse(exported));
    // Parsing leaves the cursor on the episode element, so the note is reached in two moves,
    // through content.
    ASSERT_TRUE(xml->MoveToChild("content"));
    ASSERT_TRUE(xml->MoveToChild("Note"));
    EXPECT_EQ(xml->GetAttribute("text"), "One\rTwo\tthree\nfour(Scene, P.1)");
}

} // namespace
