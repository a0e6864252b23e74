// Script notes, their definitions, omitted scenes, dual dialogue and scene properties in the XML format.
#include "tests/Common/OBScriptFixture.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Core/Common/xml/OBBuiltXML.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <memory>
#include <string>

namespace {

// Holds the script, title page and user data that a document is written from and read into. In the
// texts compared below, an embedded object takes up two characters, shown as "[]", and offsets
// count both of them.
class OBXMLEmbeddedObjectsTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mTitlePage = std::make_unique<OBMultiPageText>(nullptr, nullptr);
        // Done before a test looks up an element by its type, since several tests dereference the
        // result of that lookup directly.
        mScript->CompleteElements();
    }
    void TearDown() override
    {
        // The title page goes first, while the script of the base fixture still exists.
        mTitlePage.reset();
        OBScriptFixture::TearDown();
    }

    // Built on each call because it holds plain pointers. Tests replace mScript, and parts kept
    // from before would point to the destroyed script.
    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &mUserData, mScript.get(), mTitlePage.get(), false}; }
    OBSPText& Text() { return *mScript->GetText(); }
    OBScriptNoteMgr& Notes() { return Text().Data().Data().mScriptNoteMgr; }
    std::string Saved() { return OBXMLDocumentFactory::Instance().CreateFor(Parts())->SaveToBytes(); }
    // The saved bytes without the line breaks and indents between elements.
    std::string SavedCompact()
    {
        // Line breaks stay in the result at first, as marks that the spaces after them are
        // indentation. Spaces elsewhere are kept, and the marks are erased at the end: "<a>", a
        // line break, two spaces and "<b>" become "<a><b>".
        std::string compact;
        for (const char c : Saved()) {
            if (c == '\n')
                compact += '\n';
            else if (c != ' ' || compact.empty() || compact.back() != '\n')
                compact += c;
        }
        std::erase(compact, '\n');
        return compact;
    }
    void Load(const std::string& bytes)
    {
        std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
        ASSERT_TRUE(reader);
        // Reads into the present script. Settings that a test made on it beforehand, such as its
        // named colours, are there while the file is read.
        reader->ReadInto(Parts(), "Test");
    }
    // Into a new script, as a file is opened.
    void Reload(const std::string& bytes)
    {
        // Objects and text references taken from the old script end here. Reload(Saved()) still
        // works, because the argument is complete before the script is replaced.
        mScript = std::make_unique<OBScript>();
        Load(bytes);
    }
    void LoadBody(const std::string& body)
    {
        Load(R"(<Ombrel Version="1" DocumentType="Script" Template="No">)" + body + "</Ombrel>");
    }
    void LoadContent(const std::string& paragraphs)
    {
        // The note definitions come before the content, so notes in the paragraphs can refer to
        // the IDs 1 and 2.
        LoadBody(kDefinitions + "<Content>" + paragraphs + "</Content>");
    }
    // The first object of the type in the script.
    txeMemory Object(std::int32_t type)
    {
        // The search starts at this offset and sets it to where the object was found. This helper
        // drops the position and returns just the object's memory.
        std::int32_t offset = 0;
        return Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, type).Item();
    }
    static std::string All(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, false); }
    // Element types of the text's paragraphs, in order.
    static std::vector<std::int32_t> Types(OBSPText& text)
    {
        std::vector<std::int32_t> types;
        for (std::int32_t start = 0; start <= text.TextLength();) {
            types.push_back(text.ElementTypeAt(OBRangeSpec(start)));
            start = text.ParagraphRangeAt(start).mEnd;
            if (start == text.TextLength() && text.CharAt(start - 1) != '\r')
                break;
        }
        return types;
    }
    // Each paragraph of the text as its characters, after its element's type where the text is script text, and
    // each object in it, in braces, as its kind and what it holds, as deep as objects nest.
    std::string Nested(OBTxeText& text, bool script = true)
    {
        // A paragraph's characters come first and its objects after them, so "Bo[]b." with a note
        // in it becomes "4:Bo[]b.", the paragraph mark, then "{note:why}". The number is the type
        // code of the element that the paragraph's style sheet leads to: 3 for a scene heading, 4
        // for action.
        std::string out;
        for (std::int32_t start = 0; start < text.TextLength();) {
            const OBGenericRange<int> paragraph = text.ParagraphRangeAt(start);
            if (script)
                out += std::to_string(OBElement::GetTypeCode(
                           Text().Elements().FindByStyleSheetID(text.StyleSheetIDAt(OBRangeSpec(paragraph))))) +
                       ":";
            out += text.GetText(OBRangeSpec(paragraph), false, false);
            for (std::int32_t offset = paragraph.mStart; offset < paragraph.mEnd; ++offset) {
                const OBEmbeddedRef object = text.EmbeddedRefAt(offset);
                out += NestedObject(object);
                // Skips the rest of the object's characters, less the one that the loop adds
                // itself. With an object at 3 in "See[] here", the next offset looked at is 5.
                if (object.Type() != 0)
                    offset += OBTxeText::kEmbedLength - 1;
            }
            // A range that does not move forward would otherwise repeat forever.
            if (paragraph.mEnd <= start)
                break;
            start = paragraph.mEnd;
        }
        return out;
    }
    // Calls Nested for the text inside an object, which calls back here for the objects in that
    // text, so the description goes down through every level. Type 0 means that no object stands
    // at the offset and adds nothing.
    std::string NestedObject(const OBEmbeddedRef& object)
    {
        switch (object.Type()) {
        // A note's own paragraphs are listed without type codes, while those of an omitted scene
        // or a dual dialogue have them, even inside a note.
        case OBScriptNote::kType: return "{note:" + Nested(*OBScriptNote(object.Item()).Text(), false) + "}";
        case OBEmbeddedOmittedScene::kType:
            return "{omitted:" + Nested(*OBEmbeddedOmittedScene(object.Item()).Text()) + "}";
        case OBEmbeddedDualDialogue::kType: {
            const OBEmbeddedDualDialogue dual(&Text(), object.Item());
            return "{dual:" + Nested(dual.GetLeftText()) + "/" + Nested(dual.GetRightText()) + "}";
        }
        case OBEmbeddedHeaderObject::kType: return "{field:" + OBEmbeddedHeaderObject(object.Item()).Name() + "}";
        default: return object.Type() == 0 ? "" : "{kind " + std::to_string(object.Type()) + "}";
        }
    }
    // Where the characters first stand in the script, objects counted.
    std::int32_t Where(const char* characters)
    {
        // Characters that are not in the script give -1, as npos is cut to 32 bits.
        return static_cast<std::int32_t>(All(Text()).find(characters));
    }
    // What the script holds is what it held after the file is saved and opened again, and after it is written in
    // the binary form and read again.
    void ExpectKeptThroughEitherForm(const std::string& expected)
    {
        // Checked first and fatal, so a mistake in building the text is not reported as a loss in
        // the file.
        ASSERT_EQ(Nested(Text()), expected) << "as made";
        Reload(Saved());
        EXPECT_EQ(Nested(Text()), expected) << "reopened";
        // Starts from the reopened script, so the binary form is tried on what the XML reader
        // built.
        SaveAndReadAgain(Text());
        EXPECT_EQ(Nested(Text()), expected) << "read again from its binary form";
    }

    static std::string Paragraph(const char* type, const char* text)
    {
        // The text is put in as it stands, so a caller has to escape markup characters itself.
        return std::string(R"(<Paragraph Type=")") + type + R"("><Text>)" + text + "</Text></Paragraph>";
    }

    // Two definitions that differ in marker and colour, the second one active. Tests that expect
    // the first as fallback look for ID 1 and the marker "!".
    static inline const std::string kDefinitions =
        R"(<ScriptNoteDefinitions Active="2">)"
        R"(<ScriptNoteDefinition ID="1" Name="Note" Marker="!" Color="#000000000000"/>)"
        R"(<ScriptNoteDefinition ID="2" Name="Query" Marker="" Color="#FFFF00000000"/></ScriptNoteDefinitions>)";

    OBXMLUserDataList mUserData;
    std::unique_ptr<OBMultiPageText> mTitlePage;
};

TEST_F(OBXMLEmbeddedObjectsTest, DefinitionsReadTheirFieldsAndTheActiveOneAndAnEmptyMarkerIsNone)
{
    LoadBody(kDefinitions);
    ASSERT_EQ(Notes().GetDefinitions().size(), 2u);
    const OBNoteMarker& query = Notes().GetDefinitions()[1];
    EXPECT_EQ(query.GetName(), "Query");
    EXPECT_EQ(query.Marker(), '\0');
    EXPECT_EQ(query.GetColor(), (OBColor{0xFFFF, 0, 0}));
    // The file names the active definition by its ID, while the index counts from zero, so ID 2 is
    // index 1.
    EXPECT_EQ(Notes().GetCurrentDefinitionIndex(), 1);
    const std::string saved = Saved();
    EXPECT_NE(saved.find(R"(<ScriptNoteDefinitions Active="2">)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<ScriptNoteDefinition ID="2" Name="Query" Marker="" Color="#FFFF00000000"/>)"),
              std::string::npos)
        << saved;
}

TEST_F(OBXMLEmbeddedObjectsTest, DefinitionsFallBackToTheFirstAndNeverLeaveTheListEmpty)
{
    struct Case {
        const char* body;
        std::vector<std::int32_t> ids;
        std::int32_t current;
    };
    // In order: an active ID that no definition has selects the first one; a file without
    // definitions leaves one with ID 1; definitions with a negative or no ID are dropped, which
    // again leaves that one; and a repeated ID 6 changes the first entry without adding a third.
    const Case cases[] = {
        {R"(<ScriptNoteDefinitions Active="9"><ScriptNoteDefinition ID="4"/><ScriptNoteDefinition ID="5"/>)"
         R"(</ScriptNoteDefinitions>)",
         {4, 5}, 0},
        {"", {1}, 0},
        {R"(<ScriptNoteDefinitions Active="1"><ScriptNoteDefinition ID="-3"/><ScriptNoteDefinition/>)"
         R"(</ScriptNoteDefinitions>)",
         {1}, 0},
        {R"(<ScriptNoteDefinitions Active="6"><ScriptNoteDefinition ID="6" Name="a"/><ScriptNoteDefinition ID="7"/>)"
         R"(<ScriptNoteDefinition ID="6" Name="b"/></ScriptNoteDefinitions>)",
         {6, 7}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        // Starts with three blank definitions, so any that survive the load show up in the list of
        // IDs.
        Notes().GetDefinitions().assign(3, OBNoteMarker());
        LoadBody(test.body);
        std::vector<std::int32_t> ids;
        for (const OBNoteMarker& definition : Notes().GetDefinitions())
            ids.push_back(definition.GetID());
        EXPECT_EQ(ids, test.ids);
        EXPECT_EQ(Notes().GetCurrentDefinitionIndex(), test.current);
    }
    // Looks at what the last case left behind, so that case has to stay at the end.
    EXPECT_EQ(Notes().GetDefinitions().front().GetName(), "b") << "the last of one ID wins in the first's place";
}

TEST_F(OBXMLEmbeddedObjectsTest, ANoteNamingNoDefinitionTakesTheFirstAndKeepsItsText)
{
    // No definition has ID 7, so the note must take both the ID and the marker of the first.
    LoadContent(R"(<Paragraph Type="Action"><Text>See</Text><ScriptNote ID="7"><Paragraph><Text>check this</Text>)"
                R"(</Paragraph></ScriptNote><Text> here</Text></Paragraph>)");
    EXPECT_EQ(All(Text()), "See[] here");
    const OBScriptNote note(Object(OBScriptNote::kType));
    EXPECT_EQ(note.GetID(), 1);
    EXPECT_EQ(note.GetMarker(), '!');
    EXPECT_EQ(All(*note.Text()), "check this");
}

TEST_F(OBXMLEmbeddedObjectsTest, NotesInsideNotesKeepTheirPlaceDefinitionAndText)
{
    LoadBody(kDefinitions);
    // The notes are filled from the innermost outwards, so each is complete when it goes into the
    // next.
    OBScriptNote deepest(1, '!');
    deepest.Text()->InsertString("deepest", OBRangeSpec(0));
    OBScriptNote inner(2, '\0');
    inner.Text()->InsertString("in\rner", OBRangeSpec(0));
    // Offset 2 lies before the paragraph mark, so the note belongs to the first paragraph: "in[]",
    // the mark, "ner".
    inner.Text()->InsertEmbeddedRef(deepest, 2);
    OBScriptNote outer(1, '!');
    outer.Text()->InsertString("before after", OBRangeSpec(0));
    outer.Text()->InsertEmbeddedRef(inner, 6);
    Text().InsertString("See here", OBRangeSpec(0));
    Text().InsertEmbeddedRef(outer, 3);

    Reload(Saved());
    const OBScriptNote readOuter(Object(OBScriptNote::kType));
    EXPECT_EQ(All(*readOuter.Text()), "before[] after");
    std::int32_t offset = 0;
    const OBScriptNote readInner(
        readOuter.Text()->FindEmbeddedRef(OBSearchDirection::Forward, offset, OBScriptNote::kType).Item());
    // The search moved the offset to the note it found, right behind the six letters of "before".
    EXPECT_EQ(offset, 6);
    EXPECT_EQ(readInner.GetID(), 2);
    EXPECT_EQ(All(*readInner.Text()), "in[]\rner");
    // Back to the start, as the next search runs in another text and would otherwise begin at 6.
    offset = 0;
    const OBScriptNote readDeepest(
        readInner.Text()->FindEmbeddedRef(OBSearchDirection::Forward, offset, OBScriptNote::kType).Item());
    EXPECT_EQ(readDeepest.GetMarker(), '!');
    EXPECT_EQ(All(*readDeepest.Text()), "deepest");
}

TEST_F(OBXMLEmbeddedObjectsTest, AnOmittedScenesLastMarkIsLeftOutOnWritingAndAddedBackOnReading)
{
    // The scene has two paragraphs in the file, and its text ends with a paragraph mark after the
    // second. Written as it stands, that mark would add an empty third paragraph with each save.
    LoadContent(R"(<Paragraph Type="Scene Heading"><Text>OMITTED</Text><OmittedScene>)" +
                Paragraph("Scene Heading", "INT. HOUSE") + Paragraph("Action", "She waits.") +
                "</OmittedScene></Paragraph>");
    const OBEmbeddedOmittedScene scene(Object(OBEmbeddedOmittedScene::kType));
    EXPECT_EQ(All(*scene.Text()), "INT. HOUSE\rShe waits.\r");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("She waits.</Text>\n"), std::string::npos);
    EXPECT_EQ(saved.find("<Text></Text>"), std::string::npos) << "no empty paragraph after the last" << saved;
}

TEST_F(OBXMLEmbeddedObjectsTest, AnEmptyOmittedSceneIsOneEmptySceneHeading)
{
    Text().InsertEmbeddedRef(OBEmbeddedOmittedScene(), 0);
    const std::string saved = Saved();
    const auto scene = saved.find("<OmittedScene>");
    ASSERT_NE(scene, std::string::npos) << saved;
    // Cuts out the inside of the scene, so the paragraph that holds it is not counted.
    const std::string inside = saved.substr(scene, saved.find("</OmittedScene>") - scene);
    EXPECT_NE(inside.find(R"(Type="Scene Heading")"), std::string::npos) << inside;
    // Searches on from just behind the first paragraph tag, so a hit would be a second paragraph.
    EXPECT_EQ(inside.find("<Paragraph", inside.find("<Paragraph") + 1), std::string::npos) << inside;

    Reload(saved);
    const OBEmbeddedOmittedScene read(Object(OBEmbeddedOmittedScene::kType));
    // The one empty paragraph comes back as its mark alone, not as a scene without text.
    EXPECT_EQ(All(*read.Text()), "\r");
}

TEST_F(OBXMLEmbeddedObjectsTest, DualDialogueSplitsAtTheSecondCueNeverTheFirstParagraph)
{
    // ANN is a cue too, but as the first paragraph it opens the left column. The split comes at
    // BOB, and the mark between "Go." and "BOB" is in neither column.
    LoadContent(R"(<Paragraph Type="General"><DualDialogue>)" + Paragraph("Character", "ANN") +
                Paragraph("Parenthetical", "(low)") + Paragraph("Dialogue", "Go.") + Paragraph("Character", "BOB") +
                Paragraph("Dialogue", "No.") + "</DualDialogue></Paragraph>");
    const OBEmbeddedDualDialogue dual(&Text(), Object(OBEmbeddedDualDialogue::kType));
    EXPECT_EQ(All(dual.GetLeftText()), "ANN\r(low)\rGo.");
    EXPECT_EQ(All(dual.GetRightText()), "BOB\rNo.");
}

TEST_F(OBXMLEmbeddedObjectsTest, DualDialogueWithoutASecondCueHasAnEmptyRightColumnThatStaysEmpty)
{
    LoadContent(R"(<Paragraph Type="General"><DualDialogue>)" + Paragraph("Character", "ANN") +
                Paragraph("Dialogue", "Go.") + "</DualDialogue></Paragraph>");
    // Goes through the file once more, so the empty right column has to survive being written as
    // well as being read.
    Reload(Saved());
    const OBEmbeddedDualDialogue dual(&Text(), Object(OBEmbeddedDualDialogue::kType));
    EXPECT_EQ(All(dual.GetLeftText()), "ANN\rGo.");
    EXPECT_EQ(All(dual.GetRightText()), "");
}

TEST_F(OBXMLEmbeddedObjectsTest, ObjectsWithoutParagraphsInsertNothing)
{
    // The omitted scene is empty, and the dual dialogue has loose text but no paragraph. Neither
    // becomes an object, and the loose "x" does not reach the script.
    LoadContent(R"(<Paragraph Type="Action"><Text>a</Text><OmittedScene/><DualDialogue><Text>x</Text>)"
                R"(</DualDialogue></Paragraph>)");
    EXPECT_EQ(All(Text()), "a");
}

// A scene is omitted with an omitted scene inside it once the label of that one is no scene heading.
TEST_F(OBXMLEmbeddedObjectsTest, AnOmittedSceneInsideAnOmittedSceneKeepsItsParagraphsAndNotesInEitherForm)
{
    LoadContent(Paragraph("Scene Heading", "INT. A") + Paragraph("Action", "Ann.") +
                Paragraph("Scene Heading", "INT. B") + Paragraph("Action", "Bob.") +
                Paragraph("Scene Heading", "INT. C") + Paragraph("Action", "End."));
    OBScriptNote note(1, '!');
    note.Text()->InsertString("why", OBRangeSpec(0));
    // "INT. A", "Ann." and "INT. B" with their marks take 7 + 5 + 7 = 19 characters, so 21 lies
    // between "Bo" and "b.".
    Text().InsertEmbeddedRef(note, 21);
    // The inner scene goes first. Its end is looked up after the note was inserted, so the note's
    // two characters are counted.
    Text().OmitScene({Where("INT. B"), Where("INT. C")});
    mScript->SetElementOfRange(*Text().Elements().FindByType(OBElement::kAction), OBRangeSpec(Where("OMITTED")),
                               true);
    Text().OmitScene({0, Where("INT. C")});

    ExpectKeptThroughEitherForm("3:OMITTED[]\r{omitted:3:INT. A\r4:Ann.\r4:OMITTED[]\r"
                                "{omitted:3:INT. B\r4:Bo[]b.\r{note:why}}}3:INT. C\r4:End.");
    // Restoring the outer scene brings the inner one back into the script, where the second round
    // finds it. Both rounds search from the start, since the first restore changes the offsets.
    for (int level = 0; level < 2; ++level) {
        std::int32_t offset = 0;
        Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedOmittedScene::kType);
        Text().RestoreOmittedScene(offset);
    }
    // Both "OMITTED" labels are gone, INT. B is a scene heading again, and the note still stands
    // inside "Bob.".
    EXPECT_EQ(Nested(Text()), "3:INT. A\r4:Ann.\r3:INT. B\r4:Bo[]b.\r{note:why}3:INT. C\r4:End.");
}

// A writer pastes into a note what the script holds, and a note inside it.
TEST_F(OBXMLEmbeddedObjectsTest, ANotesOwnNotesOmittedScenesAndDualDialogueKeepTheirPlaceAndContentsInEitherForm)
{
    LoadContent(Paragraph("Scene Heading", "INT. HOUSE") + Paragraph("Character", "ANN") +
                Paragraph("Dialogue", "Go.") + Paragraph("Character", "BOB") + Paragraph("Dialogue", "No.") +
                Paragraph("Scene Heading", "INT. YARD") + Paragraph("Action", "Rain.") +
                Paragraph("Scene Heading", "EXT. END"));
    // "INT. HOUSE" and its mark take 11 characters, so this is the start of the cue ANN.
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 11));
    Text().OmitScene({Where("INT. YARD"), Where("EXT. END")});
    OBScriptNote inner(2, '\0');
    inner.Text()->InsertString("inner", OBRangeSpec(0));
    OBScriptNote note(1, '!');
    note.Text()->InsertString("Keep: ", OBRangeSpec(0));
    // Copies the dual dialogue and the omitted scene from the script to the end of "Keep: ", which
    // is six characters long.
    note.Text()->ScrapPaste(*Text().CopyToScrap(OBRangeSpec(11, Where("EXT. END"))), OBRangeSpec(6));
    // Inserted after the paste, because at offset 4 it moves everything behind it by two and the 6
    // above would no longer fit.
    note.Text()->InsertEmbeddedRef(inner, 4);
    note.Text()->InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", OBEmbeddedHeaderObject::kPageNumberKind),
                                   note.Text()->TextLength());
    // The note goes into the script after the copy was taken from it, so it does not contain
    // itself.
    Text().InsertString("See ", OBRangeSpec(0));
    Text().InsertEmbeddedRef(note, 3);

    // Code 5 is the character cue and 7 the dialogue. These two pieces are expected twice, once
    // inside the note and once in the script.
    const std::string dual = "{dual:5:ANN\r7:Go./5:BOB\r7:No.}";
    const std::string omitted = "{omitted:3:INT. YARD\r4:Rain.\r}";
    ExpectKeptThroughEitherForm("3:See[] INT. HOUSE\r{note:Keep[]: []\r{note:inner}" + dual + "OMITTED[]\r" + omitted +
                                "[]{field:Page #}}2:[]\r" + dual + "3:OMITTED[]\r" + omitted + "3:EXT. END");
}

// As deep as the parser lets elements nest.
TEST_F(OBXMLEmbeddedObjectsTest, ObjectsNestAsDeepAsTheFileLetsThemAndAllAreRead)
{
    std::string nested = Paragraph("Action", "deepest");
    // Each level adds a Paragraph and an OmittedScene, so 126 levels are 252 elements. With the
    // root, Content, the innermost Paragraph and its Text, the file is 256 elements deep.
    constexpr int kLevels = 126;
    for (int level = 0; level < kLevels; ++level)
        nested = R"(<Paragraph Type="Scene Heading"><Text>L</Text><OmittedScene>)" + nested +
                 "</OmittedScene></Paragraph>";
    LoadContent(nested);
    std::shared_ptr<OBTxeText> text;
    txeMemory item = Object(OBEmbeddedOmittedScene::kType);
    for (int level = 0; level < kLevels; ++level) {
        // Zero means that no further scene was found, so the failure names the level at which the
        // nesting broke off.
        ASSERT_NE(item, 0u) << "level " << level;
        // Shared ownership keeps the text after the temporary scene object is gone, and the next
        // search needs it.
        text = OBEmbeddedOmittedScene(item).Text();
        std::int32_t offset = 0;
        item = text->FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedOmittedScene::kType).Item();
    }
    EXPECT_EQ(All(*text), "deepest\r");
}

TEST_F(OBXMLEmbeddedObjectsTest, ASceneHeadingWritesItsPropertiesBeforeItsTextAndAColourOnlyWhenItHasOne)
{
    Text().InsertString("INT. HOUSE\rAnn waits.", OBRangeSpec(0));
    mScript->SetElementOfRange(*Text().Elements().FindByType(OBElement::kSceneHeading), OBRangeSpec(0), true);
    OBParagraphRef heading(&Text(), 0);
    heading.SetSceneTitle("");
    // The paragraph mark divides the summary, which has to become two Paragraph elements inside
    // Summary.
    heading.SetSceneSummary("Ann waits.\rBob comes.");
    // Page and length depend on the layout, so they are taken from the heading itself and not
    // written out as fixed text.
    const std::string expected = R"(Type="Scene Heading"><SceneProperties Page=")" + heading.PageLabel() +
                                 R"(" Length=")" + heading.LengthText() + R"(" Title=""><Summary><Paragraph)";
    // Title ends the attributes: a scene without a colour has no Color.
    const std::string saved = SavedCompact();
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;
    const std::size_t summary = saved.find("<Summary>");
    const std::size_t end = saved.find("</Summary>");
    ASSERT_NE(end, std::string::npos);
    const std::string lines = saved.substr(summary, end - summary);
    EXPECT_NE(lines.find(">Ann waits.</Text></Paragraph><Paragraph"), std::string::npos) << lines;
    EXPECT_NE(lines.find(">Bob comes.</Text></Paragraph>"), std::string::npos) << lines;
    // Searches from the summary to the end of the file, which covers the paragraphs of the summary
    // and the action after the heading.
    EXPECT_EQ(saved.find("<SceneProperties", summary), std::string::npos) << "only the heading has them";

    heading.SetSceneSummary("");
    // The heading's colour was not set. Once the list has a first colour, that one is written for
    // it.
    Text().Data().Data().mNamedColors = {OBNamedColor("Red", OBColor(0xFFFF, 0, 0))};
    EXPECT_NE(SavedCompact().find(R"(Title="" Color="#FFFF00000000"/><Text)"), std::string::npos) << "no summary, no Summary";
}

TEST_F(OBXMLEmbeddedObjectsTest, ScenePropertiesSetTitleSummaryAndColourAndIgnorePageAndLength)
{
    struct Case {
        std::string properties;
        std::string title;
        std::string summary;
        std::int32_t colorIndex;
    };
    // Green is third in the list and gives index 2. "nonsense" reads as black, the fallback for
    // malformed colours, and finds Black at index 1. The last colour is well formed but not in the
    // list, which gives 0.
    const Case cases[] = {
        {R"(<SceneProperties Page="9" Length="7" Title="Dawn" Color="#0000FFFF0000"><Summary>)" +
             Paragraph("Action", "One") + Paragraph("Action", "Two") + "</Summary></SceneProperties>",
         "Dawn", "One\rTwo", 2},
        {R"(<SceneProperties Color="nonsense"/>)", "", "", 1},
        {R"(<SceneProperties Title="" Color="#123412341234"/>)", "", "", 0},
    };
    for (const Case& each : cases) {
        // A new script for each case, so a title or summary from the case before cannot stand in
        // for a missing one.
        mScript = std::make_unique<OBScript>();
        mScript->CompleteElements();
        // Black is deliberately not the first entry, so a colour read as black (1) can be told
        // from one that is not in the list (0).
        Text().Data().Data().mNamedColors = {OBNamedColor("Red", OBColor(0xFFFF, 0, 0)),
                                             OBNamedColor("Black", OBColor()),
                                             OBNamedColor("Green", OBColor(0, 0xFFFF, 0)),
                                             OBNamedColor("Blue", OBColor(0, 0, 0xFFFF))};
        LoadContent(R"(<Paragraph Type="Scene Heading">)" + each.properties + "<Text>EXT. FIELD</Text></Paragraph>" +
                    Paragraph("Action", "Birds."));
        const OBParagraphRef heading(&Text(), 0);
        EXPECT_EQ(All(Text()), "EXT. FIELD\rBirds.") << each.properties;
        EXPECT_EQ(heading.SceneTitle(), each.title) << each.properties;
        EXPECT_EQ(heading.SceneSummary(), each.summary) << each.properties;
        EXPECT_EQ(heading.ColorIndex(), each.colorIndex) << each.properties;
    }
}

TEST_F(OBXMLEmbeddedObjectsTest, EveryObjectKindSavesTheSameBytesAfterALoad)
{
    LoadContent(R"(<Paragraph Type="Action"><Text>See</Text><ScriptNote ID="2"><Paragraph><Text>why</Text>)"
                R"(</Paragraph></ScriptNote></Paragraph><Paragraph Type="Scene Heading">)"
                R"(<SceneProperties Title="Gone" Page="4"><Summary>)" + Paragraph("Action", "Cut.") +
                Paragraph("Action", "For time.") + R"(</Summary></SceneProperties><Text>OMITTED</Text>)"
                R"(<OmittedScene>)" + Paragraph("Scene Heading", "INT. HOUSE") +
                R"(<Paragraph Type="Action"><Text>a</Text><ScriptNote ID="1"><Paragraph><Text>in</Text></Paragraph>)"
                R"(</ScriptNote></Paragraph></OmittedScene></Paragraph><Paragraph Type="General"><DualDialogue>)" +
                Paragraph("Character", "ANN") + Paragraph("Dialogue", "Go.") + Paragraph("Character", "BOB") +
                Paragraph("Dialogue", "No.") + "</DualDialogue></Paragraph>");
    // The comparison starts from the first save and not from the text loaded above, because saving
    // writes values of its own, such as the page, in place of those given.
    const std::string first = Saved();
    Reload(first);
    const std::string second = Saved();
    EXPECT_EQ(second, first);
    // Makes sure that the objects are in the file at all, since two saves that both lost them
    // would also be equal.
    for (const char* part : {"<ScriptNote ID=\"2\">", "<OmittedScene>", "<DualDialogue>", "<ScriptNote ID=\"1\">",
                             "Title=\"Gone\">"})
        EXPECT_NE(first.find(part), std::string::npos) << part;
}

// The light tree that makes every edit itself, streaming nothing.
class OBUnstreamedXML : public OBBuiltXML {
public:
    // Runs the writer on the tree itself, so its edits become nodes and are serialised with the
    // rest of the document.
    void AppendStreamed(const std::function<void(OBXML&)>& write) override { write(*this); }
};

// Paragraphs are streamed as bytes where the light tree takes them, and must write exactly what the same edits
// made in the tree write, also where the stream hands a paragraph back to the tree.
TEST_F(OBXMLEmbeddedObjectsTest, ContentWritesTheSameBytesStreamedAsMadeInTheTree)
{
    // Brings together what the two ways could write differently: attributes to be escaped, text of
    // spaces alone, an empty paragraph, a letter of two bytes in UTF-8, data with markup and a
    // tab, and nested objects. The two bytes stand in an ordinary literal because a raw one does
    // not read escapes.
    LoadContent(R"(<Paragraph Type="Scene Heading" Number="4A" Label="x&quot;" Bookmark="&lt;b">)"
                R"(<SceneProperties Title="T &amp; u"><Summary>)" + Paragraph("Action", "Cut.") +
                Paragraph("Action", "  ") + R"(</Summary></SceneProperties><Text>INT. CAF)" "\xC3\x89" R"(</Text>)"
                R"(</Paragraph><Paragraph Type="Action"><Text>See</Text><ScriptNote ID="2"><Paragraph><Text>why)"
                R"(</Text></Paragraph></ScriptNote><Text RevisionID="2" Font="Helvetica"> revised</Text>)"
                R"(<UserParagraphData><Tag Offset="3" n="a&#9;b">inner <b/> text</Tag><Other/></UserParagraphData>)"
                R"(</Paragraph>)" + Paragraph("Action", "   ") + R"(<Paragraph Type="Action"/>)"
                R"(<Paragraph Type="Scene Heading"><Text>OMITTED</Text><OmittedScene>)" +
                Paragraph("Action", "gone") + R"(</OmittedScene></Paragraph><Paragraph Type="General"><DualDialogue>)" +
                Paragraph("Character", "ANN") +
                R"(<Paragraph Type="Dialogue"><Text>Go.</Text><UserParagraphData><A Offset="1"/>)"
                R"(</UserParagraphData></Paragraph>)" + Paragraph("Character", "BOB") + Paragraph("Dialogue", "No.") +
                "</DualDialogue></Paragraph>" + Paragraph("Scene Heading", "EXT. END") + Paragraph("Action", "last"));
    std::string written[2];
    // The first cursor builds the tree and serves as the reference, and the second is the one used
    // for writing files. Both write the same script, so any difference comes from the cursor.
    std::unique_ptr<OBXML> cursors[2] = {std::make_unique<OBUnstreamedXML>(),
                                         OBXMLFactory::Instance()->CreateForWriting()};
    for (int which = 0; which < 2; ++which) {
        cursors[which]->NewDocument("Ombrel");
        OBSPXMLText(*cursors[which], Text()).WriteContentElement("Content");
        written[which] = cursors[which]->Serialise();
    }
    EXPECT_EQ(written[1], written[0]);
    // Checked on the streamed text. Since both are equal, this also shows that the reference
    // contains these parts.
    for (const char* part : {"<DualDialogue>", "<UserParagraphData>", "inner <b/> text", "<OmittedScene>",
                             "<ScriptNote ID=", "Length=\"", "<Text>   </Text>", "EXT. END"})
        EXPECT_NE(written[1].find(part), std::string::npos) << part << written[1];
}

} // namespace

TEST_F(OBXMLEmbeddedObjectsTest, UserDataInsideADualDialogueStaysWithItsParagraphs)
{
    // Data stands at two levels: A and B belong to paragraphs inside the block, C to the paragraph
    // that holds the block.
    const std::string block =
        R"(<Paragraph Type="General"><DualDialogue><Paragraph Type="Character"><Text>ANN</Text>)"
        R"(<UserParagraphData><A Offset="1"/></UserParagraphData></Paragraph>)" + Paragraph("Dialogue", "Go.") +
        Paragraph("Character", "BOB") +
        R"(<Paragraph Type="Dialogue"><Text>No.</Text><UserParagraphData><B/></UserParagraphData></Paragraph>)"
        R"(</DualDialogue><UserParagraphData><C/></UserParagraphData></Paragraph>)";
    LoadContent(Paragraph("Action", "Hi.") + block);
    const std::string compact = SavedCompact();
    std::size_t at = 0;
    for (const char* part : {R"(<Text>ANN</Text><UserParagraphData><A Offset="1"/></UserParagraphData></Paragraph>)",
                             "<Text>Go.</Text></Paragraph>", "<Text>BOB</Text></Paragraph>",
                             "<Text>No.</Text><UserParagraphData><B/></UserParagraphData></Paragraph></DualDialogue>"
                             "<UserParagraphData><C/></UserParagraphData></Paragraph>"}) {
        // Each search starts where the last part was found, so the parts must appear in this order
        // and not just somewhere in the file.
        at = compact.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << "\n" << compact;
    }
    const std::string first = Saved();
    Reload(first);
    EXPECT_EQ(Saved(), first);
}

// Another program's data on script paragraphs goes with them into a dual-dialogue block or an omitted scene, through
// the file, and back out when the block is expanded or the scene restored.
TEST_F(OBXMLEmbeddedObjectsTest, ParagraphDataFollowsItsParagraphsIntoAndOutOfBlocksAndOmittedScenes)
{
    const auto tagged = [](const char* type, const char* text, const char* tag) {
        return std::string(R"(<Paragraph Type=")") + type + R"("><Text>)" + text +
               "</Text><UserParagraphData><" + tag + "/></UserParagraphData></Paragraph>";
    };
    // Each paragraph's last text with the data kept right after it, in the order saved; a block's own data as "]".
    const auto kept = [this] {
        // The first group is the text before the closing tag, the third the name of the data
        // element: "ANN" followed by A gives "ANN=A". The second group matches when a dual
        // dialogue closes in between, which means that the data belongs to the block and not to
        // its last paragraph.
        static const std::regex data(R"(([^>]*)</Text>(</Paragraph></DualDialogue>)?<UserParagraphData><(\w+)/>)");
        // Kept in a variable because the iterators point into it while the loop runs.
        const std::string saved = SavedCompact();
        std::vector<std::string> pairs;
        for (auto match = std::sregex_iterator(saved.begin(), saved.end(), data); match != std::sregex_iterator();
             ++match)
            pairs.push_back((*match)[2].matched ? "]" : (*match)[1].str() + "=" + (*match)[3].str());
        return pairs;
    };
    LoadContent(tagged("Scene Heading", "INT. HOUSE", "H") + tagged("Character", "ANN", "A") +
                tagged("Dialogue", "Go.", "B") + tagged("Character", "BOB", "C") + tagged("Dialogue", "No.", "D") +
                tagged("Action", "Out.", "E"));
    const std::vector<std::string> original = {"INT. HOUSE=H", "ANN=A", "Go.=B", "BOB=C", "No.=D", "Out.=E"};
    ASSERT_EQ(kept(), original);
    // The length of "INT. HOUSE" with its paragraph mark.
    constexpr std::int32_t kFirstCue = 11;

    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), kFirstCue));
    Reload(Saved());
    // Equality with the original list also rules out an entry "]", so the block itself has taken
    // none of the data.
    EXPECT_EQ(kept(), original) << "each once, in the block";
    // The block stands where its first cue stood, so the same offset finds it.
    OBEmbeddedDualDialogue::Expand(Text(), kFirstCue);
    EXPECT_EQ(kept(), original);

    Text().OmitScene({0, Text().TextLength()});
    Reload(Saved());
    EXPECT_EQ(kept(), original) << "in the omitted scene";
    std::int32_t offset = 0;
    Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedOmittedScene::kType);
    Text().RestoreOmittedScene(offset);
    EXPECT_EQ(kept(), original);
}

TEST_F(OBXMLEmbeddedObjectsTest, AnOmittedScenesParagraphsKeepTheirElementsThroughTheFileAndARestore)
{
    // The element of each paragraph with text, in the order saved.
    const auto types = [this] {
        // The delimiter "re" is needed because the pattern contains a closing bracket followed by
        // a quote, which would end a plain raw literal. The final class asks for at least one
        // character of text, so empty paragraphs are not listed.
        static const std::regex type(R"re(<Paragraph [^>]*Type="([^"]*)">(<SceneProperties[^>]*>)?<Text[^>]*>[^<])re");
        const std::string saved = SavedCompact();
        std::vector<std::string> found;
        for (auto match = std::sregex_iterator(saved.begin(), saved.end(), type); match != std::sregex_iterator();
             ++match)
            found.push_back((*match)[1].str());
        return found;
    };
    LoadContent(Paragraph("Scene Heading", "INT. HOUSE") + Paragraph("Action", "She waits.") +
                Paragraph("Character", "ANN") + Paragraph("Dialogue", "Go."));
    Text().OmitScene({0, Text().TextLength()});
    // One more than was loaded: the first Scene Heading is the "OMITTED" label, and the four
    // paragraphs inside the scene follow.
    EXPECT_THAT(types(), testing::ElementsAre("Scene Heading", "Scene Heading", "Action", "Character", "Dialogue"));
    Reload(Saved());
    std::int32_t offset = 0;
    Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedOmittedScene::kType);
    Text().RestoreOmittedScene(offset);
    // Saved and opened again, so the elements are shown to be part of the restored script and not
    // just of its state in memory.
    Reload(Saved());
    EXPECT_THAT(types(), testing::ElementsAre("Scene Heading", "Action", "Character", "Dialogue"));
}

TEST_F(OBXMLEmbeddedObjectsTest, AnObjectMarkedRevisedStaysRevisedAndAnUnmarkedOneWritesNoMark)
{
    LoadContent(R"(<Paragraph Type="Action"><Text>a</Text><ScriptNote ID="1"><Paragraph><Text>n</Text></Paragraph>)"
                R"(</ScriptNote><Text>b</Text><ScriptNote ID="1"><Paragraph><Text>m</Text></Paragraph>)"
                R"(</ScriptNote></Paragraph><Paragraph Type="General"><DualDialogue>)" +
                Paragraph("Character", "ANN") + Paragraph("Dialogue", "Go.") + "</DualDialogue></Paragraph>");
    // Fixes the offsets used below: the notes cover 1 to 3 and 4 to 6, the paragraph mark is at 6,
    // and the dual dialogue covers 7 to 9.
    ASSERT_EQ(All(Text()), "a[]b[]\r[]");
    Text().SetRevisionStamp(1, OBRangeSpec(1, 3));
    Text().SetRevisionStamp(1, OBRangeSpec(7, 9));
    const std::string saved = SavedCompact();
    EXPECT_NE(saved.find(R"(<ScriptNote RevisionID="1" ID="1">)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<DualDialogue RevisionID="1">)"), std::string::npos) << saved;
    // The second note comes right after the text "b" and carries nothing but its ID.
    EXPECT_NE(saved.find(R"(</Text><ScriptNote ID="1">)"), std::string::npos) << saved;
    Reload(Saved());
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(1, 3)), 1);
    // The unmarked note lies between the two marked objects, so a mark that spread on reading
    // would show here.
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(4, 6)), 0);
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(7, 9)), 1);
}

// A scene omitted at the end of the script gets its last mark back from the file; one restored before another scene
// needs it, wherever it was omitted.
TEST_F(OBXMLEmbeddedObjectsTest, AnOmittedLastSceneIsRestoredAsItWasAfterTheFileAndWhereverItStandsThen)
{
    struct Case {
        const char* name;
        bool reopen;
        bool moved;
        const char* restored;
    };
    // The order of the scenes decides where a mark is needed. Left at the end, "Bob." has none
    // after it; moved to the front, it needs one, or INT. A would run on in the same paragraph.
    const Case cases[] = {
        {"in memory", false, false, "3:INT. A\r4:Ann.\r3:INT. B\r4:Bob."},
        {"reopened", true, false, "3:INT. A\r4:Ann.\r3:INT. B\r4:Bob."},
        {"moved to the front", false, true, "3:INT. B\r4:Bob.\r3:INT. A\r4:Ann."},
        {"reopened, moved to the front", true, true, "3:INT. B\r4:Bob.\r3:INT. A\r4:Ann."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        mScript = std::make_unique<OBScript>();
        mScript->CompleteElements();
        LoadContent(Paragraph("Scene Heading", "INT. A") + Paragraph("Action", "Ann.") +
                    Paragraph("Scene Heading", "INT. B") + Paragraph("Action", "Bob."));
        // The range ends with the text, where "Bob." has no paragraph mark of its own.
        Text().OmitScene({Where("INT. B"), Text().TextLength()});
        if (test.reopen)
            Reload(Saved());
        if (test.moved) {
            // As a drop in the outline moves it.
            mScript->UpdateSceneListNow();
            // Copies the second scene, the range from 1 up to but not including 2. This has to
            // happen before DeleteScene, which takes that scene out of the script.
            OBSceneCopyScrap scrap(*mScript, mScript->ScenesBegin() + 1, mScript->ScenesBegin() + 2);
            mScript->DeleteScene(1);
            mScript->InsertScenes(scrap, 0);
        }
        std::int32_t offset = 0;
        // Searches from the start, as the omitted scene may stand at either end by now.
        Text().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedOmittedScene::kType);
        Text().RestoreOmittedScene(offset);
        EXPECT_EQ(Nested(Text()), test.restored);
    }
}
