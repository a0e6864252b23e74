#include "tests/tagging/files/OBXFileTestSupport.h"

#include "tagging/files/FileTypes.h"
#include "tagging/model/CurrentSelectionData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace OBXFileTest;
using Kind = OBQuestion::Kind;

namespace {

std::string Settings(const std::string& type, const std::string& spec = "")
{
    const std::string typeAttribute = type.empty() ? "" : " Type=\"" + type + "\"";
    return "  <ElementSettings" + typeAttribute + ">\n" + spec + "  </ElementSettings>\n";
}

const std::string kSettings =
    Settings("General", "    <ParagraphSpec LeftIndent=\"1.50\" RightIndent=\"7.50\" SpaceBefore=\"12\" Spacing=\"2\"/>\n") +
    Settings("") + Settings("Action") + Settings("Scene Heading") + Settings("Character") + Settings("Dialogue");

// A QuendarElementInstance; an offset below -100 writes none.
std::string Instance(int offset, int paragraph, int scene, int start, int length, int element = 1)
{
    const std::string offsetAttribute = offset < -100 ? "" : " Offset=\"" + std::to_string(offset) + "\"";
    return "<QuendarElementInstance" + offsetAttribute + " CategoryID=\"2\" ParagraphID=\"" +
           std::to_string(paragraph) + "\" ElementID=\"" + std::to_string(element) + "\" SceneID=\"" +
           std::to_string(scene) + "\" Start=\"" + std::to_string(start) + "\" Length=\"" +
           std::to_string(length) + "\"/>";
}

std::string Tags(const std::string& instances)
{
    return "      <UserParagraphData><QuendarParagraphData>" + instances +
           "</QuendarParagraphData></UserParagraphData>\n";
}

// Each line two levels further in.
std::string Inner(const std::string& lines)
{
    std::string indented;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = lines.find('\n', at) + 1;
        indented += "    " + lines.substr(at, end - at);
        at = end;
    }
    return indented;
}

std::string DualDialogue(const std::string& inner, const std::string& outerData = "")
{
    return "    <Paragraph Type=\"General\">\n      <DualDialogue>\n" + Inner(inner) + "      </DualDialogue>\n" + outerData +
           "    </Paragraph>\n";
}

std::vector<std::int32_t> ParagraphIDs(const Document& document)
{
    std::vector<std::int32_t> ids;
    for (const auto& paragraph : document.ParagraphList.List())
        ids.push_back(paragraph->GetParagraphID());
    return ids;
}

std::string Element(const std::string& text, int id)
{
    return "        <Element Text=\"" + text + "\" ElementID=\"" + std::to_string(id) +
           "\" Category=\"4\">\n          <Links count=\"0\"/>\n          <LinkedFrom count=\"0\"/>\n        </Element>\n";
}

using Fields = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
std::vector<Fields> InstanceFields(const Document& document)
{
    std::vector<Fields> fields;
    for (const auto& instance : document.ElementInstanceList.List())
        fields.emplace_back(instance->ParagraphID(), instance->SceneID(), instance->Start(), instance->Length());
    return fields;
}

} // namespace

class OBXFileIOTest : public OBXFileFixture {};

TEST_F(OBXFileIOTest, ParagraphsAreNumberedThroughDualDialogueBlocksAndTyped)
{
    std::string paragraphs = Paragraph("Action", "A") +
                             DualDialogue(Paragraph("Character", "C") + Paragraph("", "D") + Paragraph("Dialogue", "E"),
                                          Tags(Instance(0, 1, 0, 0, 1))) +
                             Paragraph("", "F");
    for (int n = 5; n < 10; ++n)
        paragraphs += Paragraph("Action", "P" + std::to_string(n));
    paragraphs += DualDialogue(Paragraph("", "G") + Paragraph("Character", "H") + Paragraph("", "I") +
                               Paragraph("Scene Heading", "J")) +
                  Paragraph("Character", "K") + DualDialogue("") + Paragraph("Action", "L");
    ASSERT_TRUE(Open(Script(kSettings + Content(paragraphs))));

    EXPECT_EQ(ParagraphIDs(document), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    std::string texts;
    std::vector<std::int32_t> types;
    for (const auto& paragraph : document.ParagraphList.List()) {
        texts += paragraph->GetText();
        types.push_back(paragraph->GetElementType());
    }
    EXPECT_EQ(texts, "ACDEFP5P6P7P8P9GHIJKL");
    // Inner paragraphs count their types from none; F takes the block paragraph's.
    EXPECT_EQ(types, (std::vector<std::int32_t>{3, 5, 5, 6, 1, 3, 3, 3, 3, 3, 0, 5, 5, 4, 5, 3}));
    // Only inner paragraphs carry tags of a block.
    EXPECT_TRUE(document.ElementInstanceList.List().empty());
}

TEST_F(OBXFileIOTest, ElementSettingsGiveCodesMarginsAndTopSpaceCarryingMissingTexts)
{
    const std::string settings =
        Settings("Action", "    <ParagraphSpec LeftIndent=\"1.50\" RightIndent=\"7.50\" SpaceBefore=\"12\"/>\n") +
        Settings("", "    <ParagraphSpec LeftIndent=\"3\"/>\n") + Settings("Scene Heading", "    <ParagraphSpec Spacing=\"2\"/>\n") +
        Settings("action");
    ASSERT_TRUE(Open(Script(settings + Content(Paragraph("Action", "A") + Paragraph("", "B")))));
    std::vector<std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>> read;
    for (const auto& element : document.ScriptElementList.List())
        read.emplace_back(element->GetName(), element->GetElementType(), element->LeftMargin(), element->RightMargin(),
                          element->GetTopExtra());
    // The setting without Type takes code 2 with it and is not read.
    EXPECT_EQ(read, (std::vector<std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>>{
                        {"Action", 1, 108, 72, 2}, {"Scene Heading", 3, 108, 72, 22}, {"action", 4, 108, 72, 22}}));
    const ScriptParagraph& paragraph = *document.ParagraphList.List()[1];
    EXPECT_EQ((std::vector<std::int32_t>{paragraph.GetElementType(), paragraph.LeftMargin(), paragraph.RightMargin(),
                                         paragraph.TopExtra()}),
              (std::vector<std::int32_t>{1, 108, 72, 2}));
}

TEST_F(OBXFileIOTest, ParagraphsPrintInTheLetterCaseOfTheirElementsStyleOrOfTheWordProcessorsDefaultForItsName)
{
    const auto font = [](const std::string& style) {
        return "    <FontSpec Font=\"Courier Ombrel\" Size=\"12\"" + style + "/>\n";
    };
    const std::string settings = Settings("Scene Heading", font(" Style=\"Bold+AllCaps\"")) +
                                 Settings("Character", font(" Style=\"\"")) + Settings("Transition") +
                                 Settings("Shot", font("")) + Settings("Action", font(" Style=\"AllLower\"")) +
                                 Settings("Dialogue");
    const std::string paragraphs = Paragraph("Scene Heading", "int. hall - Night") + Paragraph("Character", "ann") +
                                   Paragraph("Transition", "cut to:") + Paragraph("Shot", "on Ann") +
                                   Paragraph("Action", "Rain FALLS.") + Paragraph("Dialogue", "Hi, Bob.");
    ASSERT_TRUE(Open(Script(settings + Content(paragraphs))));
    std::vector<std::string> printed;
    for (const auto& paragraph : document.ParagraphList.List())
        printed.push_back(document.ScriptElementList.PrintedText(*paragraph));
    EXPECT_EQ(printed, (std::vector<std::string>{"INT. HALL - NIGHT", "ann", "CUT TO:", "ON ANN", "rain falls.",
                                                 "Hi, Bob."}));
    EXPECT_EQ(document.ParagraphList.List()[0]->GetText(), "int. hall - Night");
}

TEST_F(OBXFileIOTest, AScriptWithoutElementSettingsTakesTheStationerys)
{
    ASSERT_TRUE(Open(Script(Content(Paragraph("Scene Heading", "INT. HALL") + Paragraph("Action", "Rain.")))));
    ASSERT_EQ(document.ScriptElementList.List().size(), 9U);
    EXPECT_EQ(document.ParagraphList.List()[1]->GetElementType(), 3);
    EXPECT_EQ(document.ParagraphList.List()[1]->LeftMargin(), 108);
}

TEST_F(OBXFileIOTest, InstancesAreAnchoredWhereTheyAreFound)
{
    std::string paragraphs;
    for (int n = 0; n < 8; ++n)
        paragraphs += Paragraph("Action", "0123456789ABCDEFGHIJ");
    paragraphs += Paragraph("Scene Heading", "INT. HALL", Tags(Instance(2, 8, 8, 2, 3)));
    for (int n = 9; n < 12; ++n)
        paragraphs += Paragraph("Action", "0123456789ABCDEFGHIJ");
    paragraphs += Paragraph("Action", "0123456789ABCDEFGHIJ",
                            Tags(Instance(15, 12, 8, 9, 2) + Instance(-1000, 12, 8, 9, 2) + Instance(-3, 12, 8, 9, 2) +
                                 Instance(4, 10, 8, 4, 3) + Instance(4, 12, 3, 4, 3) + Instance(18, 12, 8, 18, 5) +
                                 Instance(18, 12, 8, 18, 2)));
    ASSERT_TRUE(Open(Script(kSettings + Content(paragraphs))));
    EXPECT_EQ(InstanceFields(document), (std::vector<Fields>{{8, 8, 2, 3},
                                                             {12, 8, 15, 2},
                                                             {12, 8, -1, 2},
                                                             {12, 8, -1, 2},
                                                             {12, 8, 4, 3},
                                                             {8, 8, 0, 0},
                                                             {12, 8, -1, 5},
                                                             {12, 8, 18, 2}}));
}

TEST_F(OBXFileIOTest, OpeningShowsItsStepsAndARootWithVersionFirstIsAScript)
{
    ASSERT_TRUE(Open(Script(kSettings + Content(Paragraph("Action", "A")))));
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"show Parsing XML||0", "close", "show Opening : Pilot.obx|Opening File|6",
                                        "update 1", "update 1", "update 1", "update 1", "update 1", "update 1",
                                        "close"}));
    EXPECT_EQ(document.FileName, "Pilot.obx");
    EXPECT_FALSE(document.FileDirty());
}

TEST_F(OBXFileIOTest, RefusedFilesAreToldAndChangeNothing)
{
    const std::string notAScript = "This is not a Ombrel XML file.";
    const std::string parseError = "An error occurred while parsing the XML/HTML file.";
    const std::string damaged = "This script's breakdown is damaged.  Quendar cannot open the file.";
    const auto breakdown = [](const std::string& lists) {
        return Script(Content(Paragraph("Action", "Rain.")) +
                      "  <UserDocumentData><QuendarDocumentData>" + lists + "</QuendarDocumentData></UserDocumentData>\n");
    };
    const std::pair<std::string, std::string> files[] = {
        {"<html><body>Hi</body></html>", notAScript},
        {"<Ombrel Version=\"1\"><Content/></Ombrel>", notAScript},
        {"", notAScript},
        {"<Ombrel DocumentType=\"Script\"><Content></Ombrel>", parseError},
        {breakdown("<ElementList count=\"1\"><Element ElementID=\"2147483647\"/></ElementList>"), damaged},
        {breakdown("<CategoryList count=\"1\"><Category ID=\"1\" SortOrder=\"65536\"/></CategoryList>"), damaged},
    };
    for (const auto& [bytes, message] : files) {
        responder.Then(Kind::Alert, OBAnswer::kOK);
        EXPECT_FALSE(Open(bytes)) << bytes;
        EXPECT_EQ(responder.LastAsked().mMessage, message) << bytes;
    }
    // Each refused for its own reason: only a file that cannot be written is called in use or read only.
    const std::string script = Script(Content(Paragraph("Action", "Rain.")));
    const std::string cannotOpen = "Quendar cannot open the file.";
    const std::string inUse = "This file is in use by another application or is read only.  Quendar cannot open the file.";
    const std::string fifo = folder.Path() + "Pipe.obx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = folder.Path() + "Folder.obx";
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
    const std::string readOnly = folder.Write("ReadOnly.obx", script);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0400), 0);
    const std::string unreadable = folder.Write("Unreadable.obx", script);
    ASSERT_EQ(::chmod(unreadable.c_str(), 0200), 0);
    struct Refusal {
        std::string path;
        std::string message;
        std::string reason;
    };
    std::vector<Refusal> refusals{{folder.Path() + "Missing.obx", cannotOpen, "Missing.obx cannot be read: "},
                                  {fifo, cannotOpen, "Pipe.obx cannot be read: it is a pipe, socket or device."},
                                  {directory, cannotOpen, "Folder.obx cannot be read: "}};
    // The superuser reads and writes whatever the modes say.
    if (::geteuid() != 0) {
        refusals.push_back({unreadable, cannotOpen, "Unreadable.obx cannot be read: "});
        refusals.push_back({readOnly, inUse, "ReadOnly.obx cannot be written: "});
    }
    for (const Refusal& refusal : refusals) {
        responder.Then(Kind::Alert, OBAnswer::kOK);
        EXPECT_FALSE(reader.LoadXML(FolderItem(refusal.path), document)) << refusal.path;
        EXPECT_EQ(responder.LastAsked().mMessage, refusal.message) << refusal.path;
        EXPECT_EQ(responder.LastAsked().mExplanation.rfind(refusal.reason, 0), 0u) << responder.LastAsked().mExplanation;
    }
    EXPECT_TRUE(document.ParagraphList.List().empty());
    EXPECT_TRUE(document.ScriptElementList.List().empty());
    EXPECT_EQ(document.ZAZCategoryList.List().size(), 21U);
    EXPECT_EQ(document.FileName, "");
    EXPECT_EQ(progress.calls.back(), "close");
}

TEST_F(OBXFileIOTest, ACharacterMacOSRomanLacksReadsAsAQuestionMarkWithOneWarningAndTheFileKeepsIt)
{
    responder.Then(Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(Open(Script(kSettings + Content(Paragraph("Action", "\xE6\xBC\xA2 and \xE5\xAD\x97 caf\xC3\xA9")))));
    EXPECT_EQ(document.ParagraphList.List()[0]->GetText(), "? and ? caf\x8E");
    document.ElementInstanceList.AddInstance(2, 0, 1, 0, 8, 4);
    ASSERT_TRUE(reader.SaveXML(document));
    EXPECT_NE(Saved().find("\xE6\xBC\xA2 and \xE5\xAD\x97 caf\xC3\xA9"), std::string::npos);
}

TEST_F(OBXFileIOTest, SectionsAreWrittenWhereTheWordProcessorWritesThemAndTwoSavesAgree)
{
    const std::string otherData = "      <UserParagraphData>\n        <Other Offset=\"1\"/>\n      </UserParagraphData>\n";
    ASSERT_TRUE(Open(Script(Content(Paragraph("Scene Heading", "INT. HALL") + Paragraph("Action", "A gun.", otherData) +
                                    DualDialogue(Paragraph("Character", "BOB") + Paragraph("Dialogue", "Hi."))) +
                            "  <TextState Scaling=\"100\"/>\n" + Settings("Scene Heading") + Settings("Action"))));
    CurrentSelectionData selection;
    for (const auto& [paragraph, start, text] : {std::tuple{1, 2, "gun"}, {2, 0, "BOB"}, {1, 0, "A"}}) {
        selection.SetCurrentSelection(1, paragraph, start, 3, text);
        selection.SetElementText(text);
        document.AddElementToListSilently(0, "Props", selection);
    }
    document.ZAZCategoryList.FreeList();
    ASSERT_TRUE(reader.SaveXML(document));
    EXPECT_FALSE(document.FileDirty());
    const std::string saved = Saved();
    const std::string expected = Script(
        Content(Paragraph("Scene Heading", "INT. HALL") +
                Paragraph("Action", "A gun.",
                          "      <UserParagraphData>\n        <Other Offset=\"1\"/>\n"
                          "        <QuendarParagraphData xmlns=\"http://quendar.ombrel.invalid/tags\">\n"
                          "          <QuendarElementInstance Offset=\"2\" CategoryID=\"4\" ParagraphID=\"1\" "
                          "ElementID=\"1\" SceneID=\"0\" Start=\"2\" Length=\"3\"/>\n"
                          "          <QuendarElementInstance Offset=\"0\" CategoryID=\"4\" ParagraphID=\"1\" "
                          "ElementID=\"3\" SceneID=\"0\" Start=\"0\" Length=\"3\"/>\n"
                          "        </QuendarParagraphData>\n      </UserParagraphData>\n") +
                DualDialogue(Paragraph("Character", "BOB",
                                       "      <UserParagraphData>\n"
                                       "        <QuendarParagraphData xmlns=\"http://quendar.ombrel.invalid/tags\">\n"
                                       "          <QuendarElementInstance Offset=\"0\" CategoryID=\"4\" "
                                       "ParagraphID=\"2\" ElementID=\"2\" SceneID=\"0\" Start=\"0\" Length=\"3\"/>\n"
                                       "        </QuendarParagraphData>\n      </UserParagraphData>\n") +
                             Paragraph("Dialogue", "Hi."))) +
        "  <TextState Scaling=\"100\"/>\n"
        "  <UserDocumentData>\n    <QuendarDocumentData xmlns=\"http://quendar.ombrel.invalid/tags\">\n"
        "      <CategoryList count=\"0\"/>\n"
        "      <ElementList count=\"3\">\n" +
        Element("gun", 1) + Element("BOB", 2) + Element("A", 3) +
        "      </ElementList>\n    </QuendarDocumentData>\n  </UserDocumentData>\n" +
        Settings("Scene Heading") + Settings("Action"));
    EXPECT_EQ(saved, expected);
    ASSERT_TRUE(reader.SaveXML(document));
    EXPECT_EQ(Saved(), saved);
}

TEST_F(OBXFileIOTest, ASectionIsReplacedWhereItStandsAndAnUntaggedParagraphLosesOnlyItsSection)
{
    const std::string ours = "        <QuendarParagraphData>" + Instance(0, 0, 0, 0, 1) + "</QuendarParagraphData>\n";
    const std::string documentData = "  <UserDocumentData>\n    <Mine a=\"1\"/>\n    <QuendarDocumentData/>\n"
                                     "    <Theirs/>\n  </UserDocumentData>\n";
    ASSERT_TRUE(Open(Script(kSettings + Content(Paragraph("Action", "A", "      <UserParagraphData>\n" + ours +
                                                                         "        <Other/>\n      </UserParagraphData>\n") +
                                                Paragraph("Action", "B", "      <UserParagraphData>\n" + ours + ours +
                                                                         "      </UserParagraphData>\n")) +
                            documentData)));
    ASSERT_EQ(document.ElementInstanceList.List().size(), 2U);
    document.ElementInstanceList.ClearElementInstance(0, 2, 1);
    document.ZAZCategoryList.FreeList();
    ASSERT_TRUE(reader.SaveXML(document));
    const std::string expected = Script(
        kSettings +
        Content(Paragraph("Action", "A", "      <UserParagraphData>\n        <Other/>\n      </UserParagraphData>\n") +
                Paragraph("Action", "B", "      <UserParagraphData>\n      </UserParagraphData>\n")) +
        "  <UserDocumentData>\n    <Mine a=\"1\"/>\n    <QuendarDocumentData xmlns=\"http://quendar.ombrel.invalid/tags\">\n"
        "      <CategoryList count=\"0\"/>\n      <ElementList count=\"0\"/>\n    </QuendarDocumentData>\n"
        "    <Theirs/>\n  </UserDocumentData>\n");
    EXPECT_EQ(Saved(), expected);
}

TEST_F(OBXFileIOTest, ReopenedTagsLieOnTheSameCharactersAndLinksMarkNothing)
{
    ASSERT_TRUE(Open(Script(kSettings + Content(Paragraph("Scene Heading", "INT. HALL") + Paragraph("Action", "A gun.")))));
    const std::int32_t props = document.ZAZCategoryList.GetCategoryByName("Props");
    const std::int32_t holster = document.ZAZElementList.AddElement(props, "HOLSTER");
    CurrentSelectionData selection;
    selection.SetCurrentSelection(1, 1, 2, 3, "gun");
    selection.SetElementText("gun");
    document.ZAZElementList.AddLink(document.ZAZElementList.AddElement(props, "gun"), holster);
    document.AddElementToListSilently(0, "Props", selection);
    progress.calls.clear();
    ASSERT_TRUE(reader.SaveXML(document));
    // A step a category, the bar's maximum set once for them all.
    std::vector<std::string> saving{"show Saving OBX File...|Saving File|21"};
    saving.insert(saving.end(), 21, "update 1");
    saving.emplace_back("close");
    EXPECT_EQ(progress.calls, saving);

    Document reopened;
    OBXFileIO again(progress, TreeStationery());
    ASSERT_TRUE(again.LoadXML(FolderItem(folder.Path() + "Pilot.obx"), reopened));
    EXPECT_FALSE(reopened.FileDirty());
    EXPECT_EQ(InstanceFields(reopened), InstanceFields(document));
    EXPECT_EQ(reopened.ElementSceneList.List().size(), 2U);
    EXPECT_EQ(reopened.ZAZCategoryList.List().size(), 21U);
    const ElementInstance& instance = *reopened.ElementInstanceList.List()[0];
    EXPECT_EQ(reopened.ParagraphList.List()[1]->GetText().substr(instance.Start(), instance.Length()), "gun");
}

TEST_F(OBXFileIOTest, AFailedSaveIsToldAndKeepsTheFileAndTheDocumentModified)
{
    const std::string bytes = Script(kSettings + Content(Paragraph("Action", "A")));
    ASSERT_TRUE(Open(bytes));
    document.AddElementToElementList(0, "Props", "LAMP");
    responder.Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(reader.SaveXMLAs(FolderItem(folder.Path() + "No such folder/Copy.obx"), document));
    EXPECT_EQ(responder.LastAsked().mMessage, "Unable to create temp file.  File not saved.");
    EXPECT_EQ(responder.LastAsked().mExplanation, "Copy.obx cannot be written: no such file or directory.");
    EXPECT_TRUE(document.FileDirty());
    EXPECT_EQ(document.FileName, "Pilot.obx");
    EXPECT_EQ(progress.calls.back(), "close");
    folder.Write("Folder/Inside.obx", "");
    responder.Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(reader.SaveXMLAs(FolderItem(folder.Path() + "Folder"), document));
    EXPECT_EQ(responder.LastAsked().mMessage, "Error Writing file.  File not saved.");
    EXPECT_EQ(responder.LastAsked().mExplanation, "Folder cannot be written: it is a folder.");
    EXPECT_TRUE(document.FileDirty());

    ASSERT_TRUE(reader.SaveXMLAs(FolderItem(folder.Path() + "Copy.obx"), document));
    EXPECT_EQ(document.FileName, "Copy.obx");
    EXPECT_FALSE(document.FileDirty());
    EXPECT_EQ(Saved(), bytes);
    document.AddElementToElementList(0, "Props", "CHAIR");
    ASSERT_TRUE(reader.SaveXML(document));
    EXPECT_NE(ReadFile(folder.Path() + "Copy.obx").find("CHAIR"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_TRUE(entry.path().extension() == ".obx" || entry.is_directory()) << entry.path();
}

TEST_F(OBXFileIOTest, AScriptWithoutContentOpensButIsNotSaved)
{
    ASSERT_TRUE(Open(Script(kSettings)));
    responder.Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(reader.SaveXML(document));
    EXPECT_EQ(responder.LastAsked().mMessage, "Fatal Error: file not saved");
    OBXFileIO unread(progress, TreeStationery());
    responder.Then(Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(unread.WriteFile(document));
    EXPECT_EQ(responder.LastAsked().mMessage, "Unable to read XML container data. File not saved");
}

TEST(FileTypes, TheChoosersFiltersNameTheFiveKinds)
{
    std::vector<std::pair<std::string, std::string>> types;
    for (const FileType* type : {&FileTypes::MovieMagic(), &FileTypes::SchedulingExportDocumentSex(),
                                 &FileTypes::Preferences(), &FileTypes::QuendarDocument(),
                                 &FileTypes::OmbrelDocumentObx()})
        types.emplace_back(type->Name(), type->Extensions());
    EXPECT_EQ(types, (std::vector<std::pair<std::string, std::string>>{{"MovieMagic", "RPT"},
                                                                      {"Scheduling Export Document", ".sex"},
                                                                      {"Preferences", ""},
                                                                      {"Quendar Document", ".tag"},
                                                                      {"Ombrel Document", ".obx"}}));
    EXPECT_EQ(&FileTypes::OmbrelDocumentObx(), &FileTypes::OmbrelDocumentObx());
    EXPECT_EQ(FileTypes::OmbrelDocumentObx().Filter(), (OBFileFilter{"Ombrel Document", {".obx"}}));
}
