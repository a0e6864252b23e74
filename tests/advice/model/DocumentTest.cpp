/*
 * Pins down how a document and its pages store and find their content, using small in-memory
 * objects and no files. A page can be reached by the number its id stands for or by its position
 * in the list, and the tests keep the two apart because adding a link goes by position. Links are
 * handed out as shared references, so a change made through the page shows in a list fetched
 * earlier, while a deletion needs a fresh fetch.
 */
#include "advice/model/Document.h"

#include <gtest/gtest.h>

using advice::Document;
using advice::Page;

// GetUbound is the last position, not a count, so no pages gives -1 and a loop up to and including
// it runs zero times.
TEST(AdviceDocumentTest, AnEmptyDocumentHasNoPages)
{
    const Document document;
    EXPECT_EQ(document.GetUbound(), -1);
    EXPECT_EQ(document.GetPage(0), nullptr);
    EXPECT_EQ(document.GetPageByOffset(0), nullptr);
}

// Ids compare as numbers here, so "07" answers to 7, and of two pages with id "4" the first added
// wins. Positions outside 0 to 2 give null.
TEST(AdviceDocumentTest, PagesAreFoundByTheirIdsNumberAndByPosition)
{
    Document document;
    document.AddPage("4", "first", "a");
    document.AddPage("4", "second", "b");
    document.AddPage("07", "third", "c");
    EXPECT_EQ(document.GetPage(4)->GetTitle(), "first");
    EXPECT_EQ(document.GetPage(7)->GetTitle(), "third");
    EXPECT_EQ(document.GetPageByOffset(2)->GetTitle(), "third");
    EXPECT_EQ(document.GetPageByOffset(3), nullptr);
    EXPECT_EQ(document.GetPageByOffset(-1), nullptr);
}

// Position 3 carries the id "7" while position 7 carries "p7". The link added for "7" lands on
// position 7, and the page that GetPage(7) finds stays without links. With eight pages, "8" is
// past the end and adds no page.
TEST(AdviceDocumentTest, AddLinkTakesTheIdAsAPosition)
{
    Document document;
    for (int position = 0; position < 8; ++position)
        document.AddPage(position == 3 ? "7" : "p" + std::to_string(position), "", "");
    document.AddLink("7", "0", "4", "2", 0, 1, "");
    std::vector<Page::LinkRef> links;
    document.GetPage(7)->GetLinks(links);
    EXPECT_TRUE(links.empty());
    document.GetPageByOffset(7)->GetLinks(links);
    EXPECT_EQ(links.size(), 1u);
    document.AddLink("8", "0", "4", "2", 0);
    EXPECT_EQ(document.GetUbound(), 7);
}

TEST(AdviceDocumentTest, ANewPageIsEmpty)
{
    const Page page;
    EXPECT_EQ(page.GetPageID(), "");
    EXPECT_EQ(page.GetTitle(), "");
    EXPECT_EQ(page.GetText(1), "");
    EXPECT_EQ(page.GetColumns(), 0);
    std::vector<Page::LinkRef> links;
    page.GetLinks(links);
    EXPECT_TRUE(links.empty());
}

// Setting one text lowers the column count to 1 but leaves "b" and "c" stored. Any column number
// other than 1 or 2 reads the third text, so callers have to check the number against GetColumns
// themselves.
TEST(AdviceDocumentTest, FewerTextsKeepTheHigherColumns)
{
    Page page("1", "title", "a", "b", "c");
    EXPECT_EQ(page.GetColumns(), 3);
    page.SetText("x");
    EXPECT_EQ(page.GetColumns(), 1);
    EXPECT_EQ(page.GetText(), "x");
    EXPECT_EQ(page.GetText(1), "x");
    EXPECT_EQ(page.GetText(2), "b");
    for (const int column : {0, 3, 4, -1})
        EXPECT_EQ(page.GetText(column), "c") << column;
    EXPECT_EQ(Page("1", "t", "a", "b").GetColumns(), 2);
}

// Offsets are matched as text, so "05" does not find "5". Two links may share offset and length:
// GetLink returns the earlier one, and the column tells them apart in LinkExists.
TEST(AdviceDocumentTest, LinksCompareOffsetAndLengthAsWholeTexts)
{
    Page page;
    EXPECT_FALSE(page.LinkExists("5", "3"));
    EXPECT_EQ(page.GetLink("5", "3"), nullptr);
    page.AddLink("5", "3", "2", 0);
    page.AddLink("5", "3", "9", 1, 2, "sample.txt");
    EXPECT_EQ(page.GetLink("5", "3")->GetColumn(), 0);
    EXPECT_EQ(page.GetLink("5", "3")->GetLinkToPage(), "2");
    EXPECT_TRUE(page.LinkExists("5", "3"));
    EXPECT_FALSE(page.LinkExists("05", "3"));
    EXPECT_FALSE(page.LinkExists("5", "3", 1));
    EXPECT_TRUE(page.LinkExists("5", "3", 2));
}

TEST(AdviceDocumentTest, DeletingByOffsetRemovesOnlyTheFirstMatch)
{
    Page page;
    page.AddLink("5", "3", "first", 0);
    page.AddLink("5", "3", "second", 0);
    page.DeleteLink(std::string("05"));
    page.DeleteLink(std::string("5"));
    std::vector<Page::LinkRef> links;
    page.GetLinks(links);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetLinkToPage(), "second");
}

TEST(AdviceDocumentTest, LinksAreThePagesOwnAndMoveDownWhenOneGoes)
{
    Page page;
    auto given = std::make_shared<advice::Link>();
    page.AddLink(given);
    page.AddLink("1", "1", "b", 0);
    page.AddLink("2", "1", "c", 0);
    // The list starts with a stray link, so a size of 3 below shows that GetLinks replaces what
    // the list held instead of appending.
    std::vector<Page::LinkRef> links{std::make_shared<advice::Link>()};
    page.GetLinks(links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0], given);
    page.DeleteLink(0);
    // An index past the end is ignored; the two remaining links stay in order.
    page.DeleteLink(5);
    page.GetLinks(links);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->GetLinkToPage(), "b");
    EXPECT_EQ(links[1]->GetLinkToPage(), "c");
}

TEST(AdviceDocumentTest, UpdateLinkKeepsColumnFileNameAndCoordinates)
{
    Page page;
    page.AddLink("0", "4", "1", 9, 3, "sample.txt");
    std::vector<Page::LinkRef> links;
    page.GetLinks(links);
    // Starting from -1 proves that GetCoordinates really writes the zeros of a new link.
    std::int32_t x = -1;
    std::int32_t y = -1;
    links[0]->GetCoordinates(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    links[0]->SetCoordinates(10, 20);
    page.UpdateLink(0, "6", "2", "5", 0);
    // Only index 0 exists, so this call changes nothing and adds no link.
    page.UpdateLink(1, "9", "9", "9", 9);
    EXPECT_EQ(links[0]->GetOffset(), "6");
    EXPECT_EQ(links[0]->GetLength(), "2");
    EXPECT_EQ(links[0]->GetLinkToPage(), "5");
    EXPECT_EQ(links[0]->GetType(), 0);
    EXPECT_EQ(links[0]->GetColumn(), 3);
    EXPECT_EQ(links[0]->GetFilename(), "sample.txt");
    links[0]->GetCoordinates(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}
