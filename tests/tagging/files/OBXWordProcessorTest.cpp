// The tagging program and the word processor on one file: the fixture is the word processor's own writing.
#include "tests/Common/OBScriptFixture.h"
#include "tests/tagging/files/OBXFileTestSupport.h"

#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLFormat.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/model/CurrentSelectionData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace OBXFileTest;

namespace {

// Curly quotes, an ellipsis, an e acute and an en dash, in the word processor's UTF-8.
const std::string kScript =
    R"(<Ombrel Version="1" DocumentType="Script" Template="No">)"
    R"(<ScriptNoteDefinitions Active="1"><ScriptNoteDefinition ID="1" Name="Note" Marker="!" Color="#000000000000"/>)"
    R"(</ScriptNoteDefinitions><Content>)"
    R"(<Paragraph Type="Scene Heading" Bookmark="b &quot;&lt;&gt;&amp;'^"><SceneProperties Title="t &quot;&lt;&gt;&amp;'^"/>)"
    "<Text>INT. CAF\xC3\x89 \xE2\x80\x93 NIGHT</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>\xE2\x80\x9C\xC3\x89" "clair\xE2\x80\xA6\xE2\x80\x9D she says. A GUN.</Text>"
    R"(<UserParagraphData><Other Offset="3"/></UserParagraphData></Paragraph>)"
    R"(<Paragraph Type="Action"><Text>See</Text><ScriptNote ID="1"><Paragraph><Text>check this</Text></Paragraph>)"
    R"(</ScriptNote><Text> the knife here.</Text></Paragraph>)"
    R"(<Paragraph Type="General"><DualDialogue><Paragraph Type="Character"><Text>ANN</Text></Paragraph>)"
    R"(<Paragraph Type="Dialogue"><Text>Go.</Text></Paragraph><Paragraph Type="Character"><Text>BOB</Text>)"
    R"(<UserParagraphData><Other Offset="1"/></UserParagraphData></Paragraph>)"
    R"(<Paragraph Type="Dialogue"><Text>No.</Text></Paragraph></DualDialogue></Paragraph>)"
    R"(<Paragraph Type="Action"><Text>They leave.</Text></Paragraph>)"
    R"(</Content><UserDocumentData><Other a="1"/></UserDocumentData></Ombrel>)";

// A scene whose action starts with a name and names a thing in its middle.
const std::string kNight = Script(Content(Paragraph("Scene Heading", "EXT. HILL - NIGHT") +
                                          Paragraph("Action", "Keira waits by the telescope.")));

// Each element of the name, with the line break and indent before it, out of the bytes; with `onlyEmpty`, only
// those holding nothing but white space.
void Erase(std::string& bytes, const std::string& name, bool onlyEmpty)
{
    const std::string open = "<" + name;
    const std::string close = "</" + name + ">";
    for (std::size_t at = bytes.find(open); at != std::string::npos; at = bytes.find(open, at + 1)) {
        const std::size_t end = bytes.find(close, at) + close.size();
        const std::size_t inside = bytes.find('>', at) + 1;
        if (onlyEmpty && bytes.find_first_not_of(" \n", inside) != end - close.size())
            continue;
        const std::size_t lineStart = bytes.find_last_not_of(' ', at - 1);
        bytes.erase(lineStart, end - lineStart);
        at = lineStart;
    }
}

// The program's sections taken out of a saved file, with the lines they stood on, and the UserParagraphData
// elements made to hold them.
std::string WithoutTheProgramsSections(std::string bytes)
{
    Erase(bytes, "QuendarParagraphData", false);
    Erase(bytes, "QuendarDocumentData", false);
    Erase(bytes, "UserParagraphData", true);
    return bytes;
}

class OBXWordProcessorTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mTitlePage = std::make_unique<OBMultiPageText>(nullptr, nullptr);
    }
    void TearDown() override
    {
        mTitlePage.reset();
        OBScriptFixture::TearDown();
    }

    // Read by the word processor into a new script, as it opens a file.
    void LoadInWordProcessor(const std::string& bytes)
    {
        mScript = std::make_unique<OBScript>();
        mScript->CompleteElements();
        mUserData.clear();
        std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
        ASSERT_TRUE(reader);
        reader->ReadInto(Parts(), "Pilot");
    }
    std::string SavedByWordProcessor()
    {
        return OBXMLDocumentFactory::Instance().CreateFor(Parts())->SaveToBytes();
    }
    // Inserted in the word processor before the first occurrence of the text.
    void InsertBefore(const std::string& text, const std::string& inserted)
    {
        OBSPText& spText = *mScript->GetText();
        const std::string all = spText.GetText(OBRangeSpec(0, spText.TextLength()), false, false);
        const auto at = static_cast<std::int32_t>(all.find(text));
        spText.InsertText(inserted, OBRangeSpec(at), false, true);
    }

    // Edited in the word processor where the first occurrence of the word starts, moved by `from`: `deleted`
    // characters taken out there, then `inserted` typed.
    void EditAt(const std::string& word, std::int32_t from, std::int32_t deleted, const std::string& inserted)
    {
        OBSPText& spText = *mScript->GetText();
        const std::string all = spText.GetText(OBRangeSpec(0, spText.TextLength()), false, false);
        const auto at = static_cast<std::int32_t>(all.find(word)) + from;
        if (deleted > 0)
            spText.DeleteText(OBRangeSpec(at, at + deleted));
        if (!inserted.empty())
            spText.InsertText(inserted, OBRangeSpec(at), false, true);
    }
    // The tags of the file as the tagging program reads them.
    std::vector<std::string> TaggedTextsOf(const std::string& bytes)
    {
        Document read;
        OBXFileIO reader(mProgress, TreeStationery());
        if (!reader.LoadXML(FolderItem(mFolder.Write("Read.obx", bytes)), read))
            return {"not read"};
        return TaggedTexts(read);
    }

    // Each tag's text, as the paragraph it names holds it.
    static std::vector<std::string> TaggedTexts(const Document& document)
    {
        std::vector<std::string> texts;
        for (const auto& instance : document.ElementInstanceList.List()) {
            const std::string& text = document.ParagraphList.GetParagraphByID(instance->ParagraphID())->GetText();
            texts.push_back(instance->Start() < 0 ? "" : text.substr(instance->Start(), instance->Length()));
        }
        return texts;
    }

    void Tag(Document& document, std::int32_t paragraph, const std::string& text, std::string_view category)
    {
        const std::string& paragraphText = document.ParagraphList.GetParagraphByID(paragraph)->GetText();
        CurrentSelectionData selection;
        selection.SetCurrentSelection(1, paragraph, static_cast<std::int32_t>(paragraphText.find(text)),
                                      static_cast<std::int32_t>(text.size()), text);
        selection.SetElementText(text);
        document.AddElementToListSilently(0, category, selection);
    }

    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &mUserData, mScript.get(), mTitlePage.get(), false}; }

    OBXMLUserDataList mUserData;
    std::unique_ptr<OBMultiPageText> mTitlePage;
    TemporaryFolder mFolder;
    ScriptedResponder mResponder;
    RecordingProgress mProgress;
};

} // namespace

TEST_F(OBXWordProcessorTest, ATaggedScriptKeepsTheWordProcessorsBytesAndItsTagsFollowTheTextThroughItsEdits)
{
    LoadInWordProcessor(kScript);
    const std::string fixture = SavedByWordProcessor();
    const FolderItem file(mFolder.Write("Pilot.obx", fixture));

    Document document;
    document.ZAZCategoryList.LoadDefaultCategories();
    OBXFileIO tagging(mProgress, TreeStationery());
    ASSERT_TRUE(tagging.LoadXML(file, document));
    ASSERT_EQ(document.ParagraphList.List().size(), 8U);
    EXPECT_EQ(document.ParagraphList.List()[0]->GetText(), "INT. CAF\x83 \xD0 NIGHT");
    EXPECT_EQ(document.ParagraphList.List()[2]->GetText(), "See the knife here.");
    Tag(document, 1, "GUN", "Props");
    Tag(document, 2, "knife", "Props");
    // Inside the dual-dialogue block, whose inner paragraphs count one each in both programs, and after it.
    Tag(document, 4, "Go", "Extras");
    Tag(document, 5, "BOB", "Cast Members");
    Tag(document, 7, "leave", "Extras");
    ASSERT_TRUE(tagging.SaveXML(document));
    const std::string tagged = ReadFile(file.Path());
    EXPECT_EQ(WithoutTheProgramsSections(tagged), fixture);

    // No question is scripted: a warning would fail the test.
    LoadInWordProcessor(tagged);
    EXPECT_EQ(SavedByWordProcessor(), tagged);

    Document reopened;
    OBXFileIO again(mProgress, TreeStationery());
    ASSERT_TRUE(again.LoadXML(file, reopened));
    EXPECT_EQ(TaggedTexts(reopened), (std::vector<std::string>{"GUN", "knife", "Go", "BOB", "leave"}));

    InsertBefore("INT. CAF", "FADE IN:\r");
    InsertBefore("A GUN", "Look: ");
    InsertBefore(" the knife", "ee, s");
    mFolder.Write("Edited.obx", SavedByWordProcessor());
    Document edited;
    OBXFileIO third(mProgress, TreeStationery());
    ASSERT_TRUE(third.LoadXML(FolderItem(mFolder.Path() + "Edited.obx"), edited));
    EXPECT_EQ(TaggedTexts(edited), (std::vector<std::string>{"GUN", "knife", "Go", "BOB", "leave"}));
    ASSERT_EQ(edited.ElementInstanceList.List().size(), 5U);
    EXPECT_EQ(edited.ElementInstanceList.List()[3]->ParagraphID(), 6);
    EXPECT_EQ(edited.ElementInstanceList.List()[4]->ParagraphID(), 8);
}

// Typing or deleting before a tagged word, at its start, inside it or at its end leaves the tag on the word as it
// now stands, at a paragraph's start as in its middle.
TEST_F(OBXWordProcessorTest, ATagCoversItsWordThroughEditsAroundAndInsideIt)
{
    const FolderItem file(mFolder.Write("Tagged.obx", kNight));
    Document document;
    document.ZAZCategoryList.LoadDefaultCategories();
    OBXFileIO tagging(mProgress, TreeStationery());
    ASSERT_TRUE(tagging.LoadXML(file, document));
    Tag(document, 1, "Keira", "Cast Members");
    Tag(document, 1, "telescope", "Props");
    ASSERT_TRUE(tagging.SaveXML(document));
    const std::string tagged = ReadFile(file.Path());

    struct Case {
        const char* edit;
        const char* word;
        std::int32_t from;
        std::int32_t deleted;
        const char* inserted;
        std::vector<std::string> covered;
    };
    const Case cases[] = {
        {"typed before", "telescope", -4, 0, "old ", {"Keira", "telescope"}},
        {"typed at the paragraph's start", "Keira", 0, 0, "At midnight, ", {"Keira", "telescope"}},
        {"typed at a word's start", "telescope", 0, 0, "brass ", {"Keira", "telescope"}},
        {"typed inside", "Keira", 3, 0, "x", {"Keixra", "telescope"}},
        {"typed at the end", "telescope", 9, 0, "s", {"Keira", "telescope"}},
        {"deleted before", "telescope", -4, 4, "", {"Keira", "telescope"}},
        {"deleted at the start", "Keira", 0, 2, "", {"ira", "telescope"}},
        {"deleted inside", "telescope", 3, 3, "", {"Keira", "telope"}},
        {"deleted at the end", "Keira", 3, 2, "", {"Kei", "telescope"}},
        {"deleted after", "Keira", 5, 6, "", {"Keira", "telescope"}},
        {"deleted whole", "telescope", 0, 9, "", {"Keira", ""}},
    };
    for (const Case& c : cases) {
        LoadInWordProcessor(tagged);
        EditAt(c.word, c.from, c.deleted, c.inserted);
        EXPECT_EQ(TaggedTextsOf(SavedByWordProcessor()), c.covered) << c.edit;
    }
}

// A tag document may hold control characters, which no XML 1.0 script can: an element name holding them is read
// as "?", with a warning, so that the script it is imported into and saved opens again in both programs.
TEST_F(OBXWordProcessorTest, AnElementNameWithControlCharactersIsImportedWithQuestionMarksAndTheSavedScriptOpens)
{
    const FolderItem script(mFolder.Write("Night.obx", kNight));
    Document tagged;
    tagged.ZAZCategoryList.LoadDefaultCategories();
    ASSERT_TRUE(OBXFileIO(mProgress, TreeStationery()).LoadXML(script, tagged));
    Tag(tagged, 1, "Keira", "Cast Members");
    const auto& element = *tagged.ZAZElementList.List().front();
    ASSERT_TRUE(tagged.ZAZElementList.UpdateElement(element.ElementID(), "Kei\x01r\x1F" "a", element.Category()));
    TagFileType generation = TagFileType::TG2;
    TagFileIO tagFiles(mProgress, generation);
    const FolderItem tagDocument(mFolder.Path() + "Night.tag");
    ASSERT_TRUE(tagFiles.Save(tagDocument, tagged));

    Document document;
    document.ZAZCategoryList.LoadDefaultCategories();
    OBXFileIO tagging(mProgress, TreeStationery());
    ASSERT_TRUE(tagging.LoadXML(script, document));
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK).Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(tagFiles.Import(tagDocument, document));
    ASSERT_EQ(mResponder.Asked().size(), 2u);
    EXPECT_NE(mResponder.Asked().front().mMessage.find("\"?\""), std::string::npos) << mResponder.Asked().front().mMessage;
    EXPECT_EQ(document.ZAZElementList.List().front()->Text(), "Kei?r?a");
    ASSERT_TRUE(tagging.SaveXML(document));

    const std::string saved = ReadFile(script.Path());
    EXPECT_NE(OBXMLDocumentFactory::Instance().CreateFromBytes(saved), nullptr) << saved;
    EXPECT_EQ(TaggedTextsOf(saved), std::vector<std::string>{"Keira"});
}

// The tagging program reads the references of an XML 1.1 script as the word processor does: a control character
// is "?" in both, so that tags count the same characters, and the script saved opens again in both.
TEST_F(OBXWordProcessorTest, AnXML11ScriptsControlCharactersReadAsQuestionMarksInBothProgramsAndItsSaveOpens)
{
    const std::string script =
        "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n"
        R"(<Ombrel Version="1" DocumentType="Script" Template="No"><Content>)"
        R"(<Paragraph Type="Action"><Text>Go&#x1; Keira.</Text></Paragraph></Content>)"
        R"(<UserDocumentData><QuendarDocumentData><CategoryList count="1"><Category Text="Ca&#x2;st" ID="0")"
        R"( SortOrder="0"/></CategoryList></QuendarDocumentData><Other a="&#x3;"/></UserDocumentData></Ombrel>)";
    const FolderItem file(mFolder.Write("Night.obx", script));
    Document document;
    OBXFileIO tagging(mProgress, TreeStationery());
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(tagging.LoadXML(file, document));
    EXPECT_EQ(document.ParagraphList.List().front()->GetText(), "Go? Keira.");
    EXPECT_EQ(document.ZAZCategoryList.List().front()->GetText(), "Ca?st");
    Tag(document, 0, "Keira", "Ca?st");
    ASSERT_TRUE(tagging.SaveXML(document));

    const std::string saved = ReadFile(file.Path());
    EXPECT_NE(saved.find(R"(<Other a="&#x3;"/>)"), std::string::npos) << "kept as the 1.1 file holds it";
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_EQ(TaggedTextsOf(saved), std::vector<std::string>{"Keira"});
    LoadInWordProcessor(saved);
    EXPECT_EQ(mScript->GetText()->GetText(OBRangeSpec(0, 10), false, false), "Go? Keira.");
    EXPECT_NE(OBXMLDocumentFactory::Instance().CreateFromBytes(SavedByWordProcessor()), nullptr);
}
