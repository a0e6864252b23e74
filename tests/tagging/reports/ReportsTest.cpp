// The scene and element reports' lines, drawn on a recording page.
#include "tests/tagging/reports/RecordingSurface.h"

#include "tagging/model/Document.h"
#include "tagging/reports/ElementReport.h"
#include "tagging/reports/ReportManager.h"
#include "tagging/reports/SceneReport.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::pair<std::string, int>>;

// These codes tie a paragraph to its format: SetUp registers them in ScriptElementList, and a
// paragraph given code 2 is thereby a scene heading.
constexpr std::int32_t kHeadingCode = 2;
constexpr std::int32_t kActionCode = 1;

// Holds a document with two formats and three categories, and a writer that records its pages.
// SetUp calls Init but prints no header, because the reports set their title and print their
// header themselves.
class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.ScriptElementList.AddElement("Action", kActionCode, 0, 0);
        document.ScriptElementList.AddElement("Scene Heading", kHeadingCode, 0, 0);
        for (const char* name : {"Cast Members", "Props", "Wardrobe"})
            document.ZAZCategoryList.AddCategory(name, Color(), 0, 0, 0);
        writer.Init(std::make_unique<RecordingSurface>(pages));
    }
    void Paragraph(const std::string& number, std::int32_t code, const std::string& text, const std::string& page = "")
    {
        // The id is the number of paragraphs already there, so they run 0, 1, 2 in the order
        // added. Tests name a scene by this id when they file elements in it.
        const auto id = static_cast<std::int32_t>(document.ParagraphList.List().size());
        document.ParagraphList.AddParagraph(number, page, "", id, code, text);
    }
    // Items 0 and 1 are both frames, one from Init and one from the header, so the title is item
    // 2.
    const Drawn& Title() const { return pages.front()[2]; }

    Document document;
    // Must stay above the writer, whose surface keeps a reference to it.
    std::vector<DrawnPage> pages;
    ReportManager writer;
};

TEST_F(ReportsTest, TheSceneReportListsEachHeadingInCapitalsWithItsCategoriesAndElements)
{
    Paragraph("12", kHeadingCode, "int. kitchen - day");
    Paragraph("", kActionCode, "John and Mary eat.");
    Paragraph("13", kHeadingCode, "omitted");
    Paragraph("", kHeadingCode, "INTERIOR");
    // Scene 0 is the kitchen heading, the first paragraph added. Scene 3 below is INTERIOR, as the
    // action paragraph also takes an id.
    for (const char* name : {"JOHN", "MARY"})
        document.AddElementToElementList(0, "Cast Members", name);
    document.AddElementToElementList(3, "Wardrobe", "COAT");
    // Filing elements changes the document, so the flag is cleared here; the check at the end then
    // sees only what printing did.
    document.SetDirty(false);

    SceneReport::Print(document, writer);
    EXPECT_EQ(Title(), Drawn::Text("Scene Report", 30, 20));
    // Depth shows in the x: scene at 20, category at 60, element at 80. INTERIOR has no number of
    // its own, and its field stays blank because other headings in this script are numbered.
    EXPECT_EQ(BodyLines(pages), (Lines{{"  12 INT.  KITCHEN  - DAY", 20},
                                       {"Cast Members", 60},
                                       {"JOHN", 80},
                                       {"MARY", 80},
                                       {"  13  OMITTED", 20},
                                       {"      INTERIOR", 20},
                                       {"Wardrobe", 60},
                                       {"COAT", 80}}));
    // The capitals are made for the printed line alone; the paragraph keeps its lower case.
    EXPECT_EQ(document.ParagraphList.List().front()->GetText(), "int. kitchen - day");
    EXPECT_FALSE(document.FileDirty());
}

TEST_F(ReportsTest, ScenesOfAScriptWithoutNumbersGoByTheirPlaceWithTheirPagesAndHeadingsAsPrinted)
{
    // The headings below are typed in lower case, and this format setting asks for capitals. The
    // scene report in the test above printed capitals without it.
    document.ScriptElementList.SetLetterCase(kHeadingCode, ScriptElement::LetterCase::Capitals);
    Paragraph("", kHeadingCode, "int. lighthouse - night", "1");
    Paragraph("", kActionCode, "Waves.");
    // Two headings with the same text check that scenes are told apart by id, not by wording.
    Paragraph("", kHeadingCode, "ext. beach - night", "2");
    Paragraph("", kHeadingCode, "ext. beach - night", "3");
    // These are paragraph ids, not scene numbers. They agree with the printed 2 and 3 only because
    // the one action paragraph takes id 1, while places count headings from 1.
    for (const std::int32_t scene : {2, 3})
        document.AddElementToElementList(scene, "Props", "LAMP");

    SceneReport::Print(document, writer);
    EXPECT_EQ(BodyLines(pages), (Lines{{"   1 INT.  LIGHTHOUSE  - NIGHT  (page 1)", 20},
                                       {"   2 EXT.  BEACH  - NIGHT  (page 2)", 20},
                                       {"Props", 60},
                                       {"LAMP", 80},
                                       {"   3 EXT.  BEACH  - NIGHT  (page 3)", 20},
                                       {"Props", 60},
                                       {"LAMP", 80}}));

    // The element report gets pages of its own, so the scene report's lines do not mix with it.
    std::vector<DrawnPage> elementPages;
    ReportManager elementWriter;
    elementWriter.Init(std::make_unique<RecordingSurface>(elementPages));
    ElementReport::Print(document, elementWriter, 0, "All Categories");
    // The nesting is turned round here: category at 40, element at 60, and the scenes that hold it
    // at 80. Cast Members and Wardrobe have no elements and get no line.
    EXPECT_EQ(BodyLines(elementPages), (Lines{{"Props", 40},
                                              {"LAMP", 60},
                                              {"   2 EXT.  BEACH  - NIGHT  (page 2)", 80},
                                              {"   3 EXT.  BEACH  - NIGHT  (page 3)", 80}}));
}

TEST_F(ReportsTest, WithoutHeadingsOrCategoriesTheReportsAreTheirHeaderAlone)
{
    Paragraph("", kActionCode, "Nothing happens.");
    SceneReport::Print(document, writer);
    EXPECT_TRUE(BodyLines(pages).empty());

    // This document lacks even formats and categories, so the report must also cope with empty
    // lists.
    Document empty;
    std::vector<DrawnPage> elementPages;
    ReportManager elementWriter;
    elementWriter.Init(std::make_unique<RecordingSurface>(elementPages));
    ElementReport::Print(empty, elementWriter, 0, "All Categories");
    EXPECT_TRUE(BodyLines(elementPages).empty());
}

// Adds three scenes, with ids 0 to 2, whose numbers are shorter than, close to and longer than the
// four places of the number field.
class ElementReportTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        Paragraph("5", kHeadingCode, "INT. HOUSE - DAY");
        Paragraph("12A", kHeadingCode, "EXT. ROAD");
        Paragraph("123AB", kHeadingCode, "OMITTED");
        for (const std::int32_t scene : {0, 1, 2})
            document.AddElementToElementList(scene, "Cast Members", "JOHN");
        // BOB and HAT are put in the element list but filed in no scene, so the reports should
        // leave them out.
        document.ZAZElementList.AddElement(document.ZAZCategoryList.GetCategoryByName("Cast Members"), "BOB");
        document.ZAZElementList.AddElement(document.ZAZCategoryList.GetCategoryByName("Wardrobe"), "HAT");
        document.AddElementToElementList(1, "Props", "LAMP");
    }
};

TEST_F(ElementReportTest, AllCategoriesListTheTaggedElementsWithTheirScenes)
{
    ElementReport::Print(document, writer, 0, "All Categories");
    EXPECT_EQ(Title(), Drawn::Text("Element Report : All Categories", 30, 20));
    // JOHN appears once with his three scenes under him. Wardrobe keeps its line though nothing
    // follows, since HAT is in no scene. Scenes without a time end in a dash, and 123AB is cut to
    // its last four characters.
    EXPECT_EQ(BodyLines(pages), (Lines{{"Cast Members", 40},
                                       {"JOHN", 60},
                                       {"   5 INT.  HOUSE  - DAY", 80},
                                       {" 12A EXT.  ROAD - ", 80},
                                       {"23AB  OMITTED - ", 80},
                                       {"Props", 40},
                                       {"LAMP", 60},
                                       {" 12A EXT.  ROAD - ", 80},
                                       {"Wardrobe", 40}}));
}

TEST_F(ElementReportTest, OneCategoryChosenByItsRowIsReportedAlone)
{
    // Row 0 stands for all categories, so the categories count from 1 in the order SetUp added
    // them, which makes Props row 2.
    ElementReport::Print(document, writer, 2, "Props");
    EXPECT_EQ(Title(), Drawn::Text("Element Report : Props", 30, 20));
    EXPECT_EQ(BodyLines(pages), (Lines{{"Props", 40}, {"LAMP", 60}, {" 12A EXT.  ROAD - ", 80}}));
}

} // namespace
