// The scheduling export: its packets, the parts it reads from the document, and the file through the chooser.
#include "tests/support/TestPaths.h"
#include "tests/tagging/files/OBXFileTestSupport.h"

#include "tagging/files/FileTypes.h"
#include "tagging/files/ScheduleExporter.h"
#include "tagging/model/CurrentSelectionData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace OBXFileTest;

namespace {

// A packet: marker, length field, kind, payload.
std::string Packet(char kind, const std::string& payload)
{
    // The field counts the two bytes after it, a zero and the kind, as well as the payload: 11
    // bytes of category names give 13. It is a single byte here, so the helper serves payloads of
    // up to 253 bytes.
    const auto length = static_cast<char>(payload.size() + 2);
    // The length 5 is passed because the marker begins with a zero byte; read as a plain C string
    // the literal would come out empty.
    return std::string("\x00\x23\x00\x00\x00", 5) + length + std::string(1, '\0') + kind + payload;
}

// Builds bytes from numbers, so that zeros can stand anywhere in an expected payload. Scene and
// category numbers are written as two bytes, high byte first: 0, 1 is 1.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

class ScheduleExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: element packets give a category by its position counted from zero, so
        // Cast is 0 and Props is 1.
        for (const char* name : {"Cast", "Props"})
            document.ZAZCategoryList.AddCategory(name, Color(), 1, 0, 0);
    }
    // A heading of the Part's example at the identifier.
    void Heading(std::int32_t id, const std::string& text = "INT. HOUSE")
    {
        // The length "1 2/8" comes out in the kind 3 packet as 1 page and 2 eighths. The 2 before
        // the text marks the paragraph as a heading; the tests pass another number for action.
        document.ParagraphList.AddParagraph("1", "1", "1 2/8", id, 2, text);
    }
    // Build gives the bytes alone, with no chooser and no file, so these tests need no scripted
    // answers.
    std::string Exported() { return exporter.Build(document); }

    Document document;
    ScheduleExporter exporter;
    const std::string header = "SSI*";
    // Each name ends in a zero byte, the last one too: 4 + 1 + 5 + 1 = 11. Without the explicit
    // count the string would stop after "Cast".
    const std::string categories = Packet(0, std::string("Cast\0Props\0", 11));
};

// A scene gives its heading, then its length, then its elements. The action paragraph adds no
// packet of its own, and the heading with identifier 0 becomes scene 1.
TEST_F(ScheduleExporterTest, TheExampleSceneGivesItsHeadingLengthAndElementPacketsByteForByte)
{
    Heading(0);
    document.ParagraphList.AddParagraph("", "", "", 1, 1, "Bob holds a lamp.");
    document.AddElementToElementList(0, "Cast", "Bob");
    document.AddElementToElementList(0, "Props", "Lamp");
    EXPECT_EQ(Exported(), header + categories + Packet(1, Bytes({0, 1}) + "1\t1\tINT. HOUSE\t") +
                              Packet(3, Bytes({0, 1, 0, 1, 0, 2})) + Packet(2, Bytes({0, 1, 0, 0}) + "Bob") +
                              Packet(2, Bytes({0, 1, 0, 1}) + "Lamp"));
    // Checks the Packet helper itself against bytes written by hand, since the expectations above
    // are built with it.
    EXPECT_EQ(categories.substr(0, 8), Bytes({0, 0x23, 0, 0, 0, 13, 0, 0}));
}

TEST_F(ScheduleExporterTest, OmittedScenesDeletedCategoriesAndAScriptWithoutHeadings)
{
    // With no headings the categories are still written, so the export is never empty.
    EXPECT_EQ(Exported(), header + categories);

    // Gone goes in before Wardrobe, so that deleting it moves Wardrobe from position 3 to 2, the
    // number expected below.
    for (const char* name : {"Gone", "Wardrobe"})
        document.ZAZCategoryList.AddCategory(name, Color(), 1, 0, 0);
    Heading(0, "omitted");
    document.ParagraphList.AddParagraph("", "", "", 1, 1, "x");
    // Identifier 2 is the second heading and is exported as scene 2. Were the number the
    // identifier plus one, as the first heading suggests, it would be 3.
    Heading(2);
    for (const auto& [category, text] : {std::pair{"Props", "Lamp"}, {"Wardrobe", "Coat"}, {"Gone", "Ghost"}})
        document.AddElementToElementList(2, category, text);
    // Deleted only after its element was added, which leaves Ghost naming a category that is gone.
    document.ZAZCategoryList.DeleteCategory(document.ZAZCategoryList.GetCategoryByName("Gone"));
    const std::string bytes = Exported();
    EXPECT_NE(bytes.find(Packet(1, Bytes({0, 1}) + "1\t1\t OMITTED-\t")), std::string::npos);
    // The second heading is scene 2; the last category has its own position, a deleted one gives 0.
    for (const auto& [category, text] : {std::pair{1, "Lamp"}, {2, "Coat"}, {0, "Ghost"}})
        EXPECT_NE(bytes.find(Packet(2, Bytes({0, 2, 0, category}) + text)), std::string::npos) << text;
}

// Either part of a length may be absent and counts as 0: "3/8" has no pages, "2" has no eighths,
// and an empty length gives 0 for both.
TEST_F(ScheduleExporterTest, LengthsSplitIntoPagesAndEighthsAndNamesTakeTheSuffix)
{
    for (const auto& [length, pages, eighths] : {std::tuple{"2 3/8", 2, 3}, {"3/8", 0, 3}, {"2", 2, 0},
                                                 {"1 0/8", 1, 0}, {"", 0, 0}}) {
        // Starting from -1 shows that ParsePages sets both results, even for the empty length.
        std::int64_t readPages = -1;
        std::int64_t readEighths = -1;
        ScheduleExporter::ParsePages(length, readPages, readEighths);
        EXPECT_EQ((std::pair{readPages, readEighths}), (std::pair<std::int64_t, std::int64_t>{pages, eighths}))
            << length;
    }
    // The name is cut at its first dot, not its last, so "Ep.2.obx" suggests "Ep.sex".
    for (const auto& [name, suggested] : {std::pair{"Pilot.obx", "Pilot.sex"}, {"Ep.2.obx", "Ep.sex"},
                                          {"Script", "Script.sex"}, {"", ".sex"}})
        EXPECT_EQ(ScheduleExporter::SuggestedName(name), suggested);
}

TEST_F(ScheduleExporterTest, ScenesOrLengthsBeyondSixteenBitsRefuseTheExport)
{
    // One more than 65535, the largest number two bytes hold.
    document.ParagraphList.AddParagraph("1", "1", "65536", 0, 2, "INT. HOUSE");
    EXPECT_THROW(Exported(), std::length_error);
    // Emptied so that the next refusal can come only from the next paragraph.
    document.ParagraphList.FreeList();
    // The eighths are too large even for the 64-bit result of ParsePages, so they must be refused
    // rather than wrap round to a small number that fits.
    document.ParagraphList.AddParagraph("1", "1", "1 99999999999999999999/8", 0, 2, "INT. HOUSE");
    EXPECT_THROW(Exported(), std::length_error);
    document.ParagraphList.FreeList();
    // Identifiers 0 to 65534 make 65535 scenes, the last number that fits; the heading added
    // afterwards would be scene 65536.
    for (std::int32_t id = 0; id < 65535; ++id)
        Heading(id);
    EXPECT_NO_THROW(Exported());
    Heading(65536);
    EXPECT_THROW(Exported(), std::length_error);
}

class ScheduleExportOfAScriptTest : public OBXFileFixture {};

TEST_F(ScheduleExportOfAScriptTest, HeadingsGoOutAsTheScriptPrintsThemAndUnnumberedScenesByTheirPlace)
{
    // The AllCaps style of the heading element is what turns the lower-case text of the script
    // into the capitals expected in the packets.
    const std::string settings =
        "  <ElementSettings Type=\"General\"/>\n"
        "  <ElementSettings Type=\"Scene Heading\"><FontSpec Style=\"AllCaps\"/></ElementSettings>\n"
        "  <ElementSettings Type=\"Action\"/>\n";
    // The properties hold a page and a length but no scene number, so the exporter has to number
    // the scene by its place.
    const auto heading = [](const std::string& text, const std::string& page) {
        return Paragraph("Scene Heading", text, "      <SceneProperties Page=\"" + page + "\" Length=\"1\"/>\n");
    };
    ASSERT_TRUE(Open(Script(settings + Content(heading("int. lighthouse - night", "1") + Paragraph("Action", "Waves.") +
                                               heading("ext. beach - night", "2")))));
    const std::string bytes = ScheduleExporter().Build(document);
    EXPECT_NE(bytes.find(Packet(1, Bytes({0, 1}) + "1\t1\tINT. LIGHTHOUSE - NIGHT\t")), std::string::npos);
    EXPECT_NE(bytes.find(Packet(1, Bytes({0, 2}) + "2\t2\tEXT. BEACH - NIGHT\t")), std::string::npos);
}

// The fixture tagged as a user would, exported through the chooser.
class ScheduleExportFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.ZAZCategoryList.LoadDefaultCategories();
        OBXFileIO reader(progress, TreeStationery());
        // The kept export was made from this script with the three tags below, so a change to
        // either calls for a new Breakdown.sex.
        ASSERT_TRUE(reader.LoadXML(FolderItem(TestPaths::DataFolder() + "/tagging/Breakdown.obx"), document));
        Tag(1, "LAMP", "Props", 0);
        Tag(2, "ANN", "Cast Members", 0);
        Tag(6, "ANN", "Cast Members", 5);
    }
    // The text must occur in the paragraph, and its first occurrence is tagged; for a missing text
    // the start would become -1.
    void Tag(std::int32_t paragraph, const std::string& text, std::string_view category, std::int32_t scene)
    {
        const std::string& paragraphText = document.ParagraphList.GetParagraphByID(paragraph)->GetText();
        CurrentSelectionData selection;
        selection.SetCurrentSelection(1, paragraph, static_cast<std::int32_t>(paragraphText.find(text)),
                                      static_cast<std::int32_t>(text.size()), text);
        selection.SetElementText(text);
        document.AddElementToListSilently(scene, category, selection);
    }
    // Queues the chooser's answer, so it has to be called before Export. The name goes in as
    // typed, with or without a suffix.
    void Choose(const std::string& name)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPaths = {folder.Path() + name};
        responder.Then(OBQuestion::Kind::SaveAs, answer);
    }

    TemporaryFolder folder;
    ScriptedResponder responder;
    RecordingProgress progress;
    Document document;
    ScheduleExporter exporter;
};

TEST_F(ScheduleExportFileTest, TheChosenNameTakesTheSuffixAndTheFileEqualsTheKeptOne)
{
    Choose("Breakdown");
    exporter.Export(document, folder.Path());
    const OBQuestion& asked = responder.LastAsked();
    EXPECT_EQ(asked.mFolder, folder.Path()) << "the chooser starts in the script's folder";
    EXPECT_EQ((std::vector<std::string>{asked.mTitle, asked.mOKText, asked.mMessage, asked.mText}),
              (std::vector<std::string>{"Export", "Export", "Export to Schedule", "Breakdown.sex"}));
    ASSERT_EQ(asked.mFilters.size(), 1U);
    EXPECT_EQ(asked.mFilters[0], FileTypes::SchedulingExportDocumentSex().Filter());
    EXPECT_EQ(ReadFile(folder.Path() + "Breakdown.sex"), ReadFile(TestPaths::DataFolder() + "/tagging/Breakdown.sex"));

    // A suffix in capitals counts as one, so none is added and the file keeps the name as typed.
    // The equal bytes also show that the first export left the document's data as it was.
    Choose("Copy.SEX");
    exporter.Export(document, "");
    EXPECT_EQ(ReadFile(folder.Path() + "Copy.SEX"), ReadFile(folder.Path() + "Breakdown.sex"));
}

TEST_F(ScheduleExportFileTest, NothingIsWrittenWhenTheChooserOrTheReplacementIsCancelledTheScriptTooLargeOrTheWriteFailed)
{
    responder.Then(OBQuestion::Kind::SaveAs, OBAnswer::kCancel);
    exporter.Export(document, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    folder.Write("Breakdown.sex", "old");
    // The typed name has no suffix, so the clash appears only once the exporter has added it, and
    // the exporter has to ask about the replacement itself.
    Choose("Breakdown");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    exporter.Export(document, "");
    EXPECT_NE(responder.LastAsked().mMessage.find("\"Breakdown.sex\" already exists"), std::string::npos);
    EXPECT_EQ(ReadFile(folder.Path() + "Breakdown.sex"), "old");

    Choose("Breakdown");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    exporter.Export(document, "");
    EXPECT_EQ(ReadFile(folder.Path() + "Breakdown.sex"), ReadFile(TestPaths::DataFolder() + "/tagging/Breakdown.sex"));

    // A length of 70000 pages is past 65535. The refusal arrives as an alert, and no file may be
    // left at the chosen path.
    document.ParagraphList.List()[0]->SetPage("1", "70000");
    Choose("Long.sex");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    exporter.Export(document, "");
    EXPECT_NE(responder.LastAsked().mMessage.find("Scene 1 is 70000 pages long"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "Long.sex"));

    // The length is made valid again, so that the missing folder is the one reason left for the
    // export to fail.
    document.ParagraphList.List()[0]->SetPage("1", "1 2/8");
    Choose("Missing/Breakdown.sex");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    exporter.Export(document, "");
    EXPECT_NE(responder.LastAsked().mMessage.find("The schedule could not be exported."), std::string::npos);
}

} // namespace
