/*
 * Checks edits made directly to the XML text of an advice file. Most tests build a small file in
 * memory, read it, apply page, link or version edits, and compare the resulting text with the
 * earlier text after one substitution, so a stray change elsewhere also fails. Where the parsed
 * meaning matters, the written text is read back by a second object. Edits take hold once the
 * document has been fetched from the file, which is why the shared helper does both steps before a
 * test starts editing.
 */
#include "advice/model/obXMLFileClass.h"

#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

using advice::Document;
using advice::obXMLFileClass;
using advice::Page;

namespace {

const std::string kPage0 = "<Page Columns=\"1\"><PageID>0</PageID><Title>zero</Title><Text>a</Text></Page>";
// The four links differ on purpose. The first is complete; the second has a lower case column
// attribute, an empty Length and a Filename; the third lacks an Offset; the fourth lacks a
// LinkType and shares offset 2 with the second. Reading skips the third, so four elements give
// three links.
const std::string kPage1 = "<Page Columns=\"2\"><PageID>1</PageID><Title>one</Title><Text>b</Text><Text>c</Text>"
                           "<Links><Link><Offset>0</Offset><Length>1</Length><LinkToPage>0</LinkToPage>"
                           "<LinkType>0</LinkType></Link><Link column=\"2\"><Offset>2</Offset><Length></Length>"
                           "<LinkToPage>0</LinkToPage><LinkType>0</LinkType><Filename>f.txt</Filename></Link>"
                           "<Link><Length>1</Length></Link><Link><Offset>2</Offset><Length>9</Length>"
                           "<LinkToPage>0</LinkToPage></Link></Links></Page>";

std::string FileWith(const std::string& version, const std::string& pages)
{
    // The last page ID of 41 is far above the IDs in the pages, so a new page numbered 42 shows
    // that the header supplies the next number, not the highest page present.
    return "<Root><AppInfo><Version>" + version + "</Version><LastPageID>41</LastPageID></AppInfo><Document>" + pages +
           "</Document></Root>";
}

// A file read as the browser reads it, ready for authoring.
struct ReadFile {
    // Here `bytes` holds just the Page elements; FileWith wraps them in a whole file. GetDocument
    // must follow Read, because edits are ignored until it has been called.
    explicit ReadFile(const std::string& bytes, const std::string& version = "1.0")
    {
        EXPECT_EQ(file.Read(FileWith(version, bytes)), "");
        EXPECT_TRUE(file.GetDocument(document));
    }
    Document Reread() const
    {
        // A fresh object sees nothing but the written text, so state left in `file` cannot hide a
        // fault in what was written.
        obXMLFileClass again("again.xml");
        EXPECT_EQ(again.Read(file.GetXMLString()), "");
        Document pages;
        again.GetDocument(pages);
        return pages;
    }
    std::string Written() const { return file.GetXMLString(); }

    obXMLFileClass file{"test.xml"};
    Document document;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces the first occurrence alone. A pattern that is absent records a failure and returns
    // the text unchanged, so the comparison that follows can still run.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

TEST(AdviceAuthoringTest, AddPageAppendsThePageWithTheNextId)
{
    ReadFile read(kPage0);
    read.file.AddPage("Tom & Ann", "body");
    EXPECT_EQ(read.file.GetLastPageID(), 42);
    std::string expected = Replaced(FileWith("1.0", kPage0), "41", "42");
    expected = Replaced(expected, "</Document>",
                        "<Page Columns=\"1\"><PageID>42</PageID><Title>Tom &amp; Ann</Title><Text>body</Text>"
                        "<Links/></Page></Document>");
    EXPECT_EQ(read.Written(), expected);
    // The number of texts sets the column count: three texts give Columns 3. With page 0 and page
    // 42 already there, the new page sits at position 2, counted from zero.
    read.file.AddPage("t", "1", "2", "3");
    EXPECT_EQ(read.file.GetLastPageID(), 43);
    const Document pages = read.Reread();
    EXPECT_EQ(pages.GetPageByOffset(2)->GetPageID(), "43");
    EXPECT_EQ(pages.GetPageByOffset(2)->GetColumns(), 3);
    EXPECT_EQ(pages.GetPageByOffset(1)->GetTitle(), "Tom & Ann");
}

TEST(AdviceAuthoringTest, UpdatePageFindsThePageByPosition)
{
    ReadFile read(kPage0 + kPage1);
    const std::string before = read.Written();
    // Two pages occupy positions 0 and 1, so 2 and -1 both miss and must leave the text as it was.
    read.file.UpdatePage("2", "x", "y");
    read.file.UpdatePage("-1", "x", "y");
    EXPECT_EQ(read.Written(), before);

    // The title is taken as plain text, so an ampersand that already looks escaped is escaped
    // again and reads back exactly as passed. The page keeps its single column, so "q" and "r" are
    // dropped.
    read.file.UpdatePage("0", "Tom &amp; Ann", "p", "q", "r");
    EXPECT_EQ(read.Written(),
              Replaced(before, kPage0,
                       "<Page Columns=\"1\"><PageID>0</PageID><Title>Tom &amp;amp; Ann</Title><Text>p</Text>"
                       "<Links/></Page>"));
    // Page 1 has two columns, so both texts are stored. Its links must survive the update, and the
    // three readable ones are counted below.
    read.file.UpdatePage("1", "new", "m", "n");
    const Document pages = read.Reread();
    EXPECT_EQ(pages.GetPage(0)->GetTitle(), "Tom &amp; Ann");
    EXPECT_EQ(pages.GetPage(0)->GetColumns(), 1);
    EXPECT_EQ(pages.GetPage(1)->GetText(2), "n");
    std::vector<Page::LinkRef> links;
    pages.GetPage(1)->GetLinks(links);
    EXPECT_EQ(links.size(), 3u);
}

TEST(AdviceAuthoringTest, IncrementVersionCountsTenths)
{
    // The result has one decimal place: 1.9 carries over to 2.0, and 0.95 gives 1.1 rather than
    // 1.05. A version without a decimal part counts as a whole number, so 7 becomes 7.1.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"1.0", "1.1"}, {"2.3", "2.4"}, {"1.9", "2.0"}, {"7", "7.1"}, {"", "0.1"}, {"0.95", "1.1"}};
    for (const auto& c : cases) {
        ReadFile read(kPage0, c.from);
        read.file.IncrementVersion();
        EXPECT_EQ(read.file.GetAppVersion(), c.to) << c.from;
        if (*c.from) {
            EXPECT_NE(read.Written().find(std::string("<Version>") + c.to + "</Version>"), std::string::npos) << c.from;
        }
    }
}

TEST(AdviceAuthoringTest, AddLinkAppendsToThePagesLinks)
{
    ReadFile read(kPage0 + kPage1);
    const std::string before = read.Written();
    // Page 0 has no Links element to append to, and no page stands at position 2, so neither call
    // may alter the text.
    read.file.AddLink("0", "1", "2", "3", 0);
    read.file.AddLink("2", "1", "2", "3", 0);
    EXPECT_EQ(read.Written(), before);

    // Column 1 and a missing filename are defaults and are left out of the text. The second call
    // sets both, so its link carries the Column attribute and an escaped Filename.
    read.file.AddLink("1", "5", "3", "0", 1);
    read.file.AddLink("1", "7", "4", "", 9, 2, "Sample & Co.txt");
    EXPECT_EQ(read.Written(),
              Replaced(before, "</Links>",
                       "<Link><Offset>5</Offset><Length>3</Length><LinkToPage>0</LinkToPage><LinkType>1</LinkType>"
                       "</Link><Link Column=\"2\"><Offset>7</Offset><Length>4</Length><LinkToPage></LinkToPage>"
                       "<LinkType>9</LinkType><Filename>Sample &amp; Co.txt</Filename></Link></Links>"));
    std::vector<Page::LinkRef> links;
    read.Reread().GetPage(1)->GetLinks(links);
    // Three readable links plus the two added make five; stopping here on a mismatch keeps the
    // index 4 below in range.
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[4]->GetColumn(), 2);
    EXPECT_EQ(links[4]->GetFilename(), "Sample & Co.txt");
}

TEST(AdviceAuthoringTest, UpdateLinkChangesTheValuesThatHaveText)
{
    ReadFile read(kPage0 + kPage1);
    const std::string before = read.Written();
    ScriptedResponder responder;
    // Links are numbered from 1 over the elements in the page, including unreadable ones. With
    // four elements, 0 and 5 are out of range and are ignored without an alert.
    read.file.UpdateLink("1", 0, "9", "9", "9", 9);
    read.file.UpdateLink("1", 5, "9", "9", "9", 9);
    EXPECT_EQ(read.Written(), before);

    // Link 3 exists but has no Offset, so it is reported to the user instead of being passed over
    // in silence.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    read.file.UpdateLink("1", 3, "9", "9", "9", 9);
    EXPECT_EQ(responder.LastAsked().mMessage, "Unable to locate link 3");
    EXPECT_EQ(read.Written(), before);

    // An element that is empty stays empty: link 2 has no Length text, so the 8 is not written,
    // while the offset, target page and type are replaced.
    read.file.UpdateLink("1", 2, "6", "8", "1&amp;", 1);
    EXPECT_EQ(read.Written(),
              Replaced(before, "<Offset>2</Offset><Length></Length><LinkToPage>0</LinkToPage><LinkType>0</LinkType>",
                       "<Offset>6</Offset><Length></Length><LinkToPage>1&amp;amp;</LinkToPage><LinkType>1</LinkType>"));
}

TEST(AdviceAuthoringTest, DeleteLinkEmptiesTheFirstMatchInPlace)
{
    ReadFile read(kPage0 + kPage1);
    const std::string before = read.Written();
    read.file.DeleteLink("1", "3");
    EXPECT_EQ(read.Written(), before);
    // Two links carry offset 2, and the earlier one alone loses its contents. Its element and
    // column attribute stay, so the links after it keep their numbers.
    read.file.DeleteLink("1", "2");
    EXPECT_EQ(read.Written(),
              Replaced(before,
                       "<Link column=\"2\"><Offset>2</Offset><Length></Length><LinkToPage>0</LinkToPage>"
                       "<LinkType>0</LinkType><Filename>f.txt</Filename></Link>",
                       "<Link column=\"2\"></Link>"));
    std::vector<Page::LinkRef> links;
    read.Reread().GetPage(1)->GetLinks(links);
    // The emptied link is no longer read, which leaves the first and the fourth; the Length of 9
    // identifies the fourth.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1]->GetLength(), "9");

    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // Number 2 still refers to the emptied element, which now has no Offset, so updating it raises
    // the alert.
    read.file.UpdateLink("1", 2, "1", "1", "1", 1);
    EXPECT_EQ(responder.LastAsked().mMessage, "Unable to locate link 2");
}

TEST(AdviceAuthoringTest, NothingChangesBeforeTheDocumentIsRead)
{
    obXMLFileClass file("test.xml");
    // GetDocument is deliberately not called after Read. The edits that follow must then change
    // neither the text nor the last page ID.
    EXPECT_EQ(file.Read(FileWith("1.0", kPage0)), "");
    const std::string before = file.GetXMLString();
    file.AddPage("t", "x");
    file.UpdatePage("0", "t", "x");
    file.AddLink("0", "1", "1", "1", 0);
    EXPECT_EQ(file.GetXMLString(), before);
    EXPECT_EQ(file.GetLastPageID(), 41);
}
