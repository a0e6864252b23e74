/*
 * Checks how the bytes of an advice file become a header and a document of pages and links. Most
 * tests pass a string straight to the reader and inspect the document it hands out; the last two
 * go through a folder on disk, where failures are shown as alerts. Reading returns an empty
 * message on success, and a refused file yields no document. Much of the input is incomplete or
 * out of range, which fixes the defaults the rest of the browser can count on.
 */
#include "advice/model/obXMLFileClass.h"

#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

using advice::Document;
using advice::obXMLFileClass;
using advice::Page;

namespace {

// The declared encoding matters to the test that puts a raw accented byte in a title.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Root><AppInfo><Application>Orvalis</Application>"
    "<Version>1.0</Version><LastPageID>2</LastPageID></AppInfo>";

std::string WithPages(const std::string& pages)
{
    return kHeader + "<Document>" + pages + "</Document></Root>";
}

// The document read from the bytes, which must be read.
Document Read(const std::string& bytes)
{
    // The reader is gone when this returns, so the document handed back has to stand without it.
    obXMLFileClass file("test.xml");
    EXPECT_EQ(file.Read(bytes), "");
    Document document;
    EXPECT_TRUE(file.GetDocument(document));
    return document;
}

// The position counts from zero and must name an existing page, since the result is used without a
// check.
std::vector<Page::LinkRef> LinksOf(const Document& document, int position)
{
    std::vector<Page::LinkRef> links;
    document.GetPageByOffset(position)->GetLinks(links);
    return links;
}

} // namespace

TEST(AdviceReadTest, TheHeaderIsKept)
{
    obXMLFileClass file("test.xml");
    EXPECT_EQ(file.Read(WithPages("")), "");
    EXPECT_EQ(file.GetAppName(), "Orvalis");
    EXPECT_EQ(file.GetAppVersion(), "1.0");
    EXPECT_EQ(file.GetLastPageID(), 2);
}

TEST(AdviceReadTest, BadFilesAreRefusedWithOneMessage)
{
    // Each expected message is a prefix. For malformed XML the text after the line number is the
    // parser's own reason, so it is left open. Empty input is reported as having no Root, not as a
    // parse failure.
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"", "No Root found in test.xml"},
        {"<Other><AppInfo/></Other>", "No Root found in test.xml"},
        {"<Root><Document/></Root>", "No AppInfo found in test.xml"},
        {"<Root><AppInfo></Root>", "Unable to parse test.xml\nLine 1: "},
    };
    for (const auto& c : cases) {
        obXMLFileClass file("test.xml");
        const std::string message = file.Read(c.bytes);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.bytes;
        // After a refusal there must be no document to fetch, even a partial one.
        Document document;
        EXPECT_FALSE(file.GetDocument(document));
    }
}

TEST(AdviceReadTest, ABareAppInfoIsAcceptedAndAnEmptyDocumentRead)
{
    obXMLFileClass file("test.xml");
    // AppInfo must be present but may be empty: its texts then read as empty and the last page ID
    // as 0. An empty Document has an upper bound of -1, one below its first position.
    EXPECT_EQ(file.Read("<Root><AppInfo/><Document/></Root>"), "");
    EXPECT_EQ(file.GetAppName(), "");
    EXPECT_EQ(file.GetAppVersion(), "");
    EXPECT_EQ(file.GetLastPageID(), 0);
    Document document;
    EXPECT_TRUE(file.GetDocument(document));
    EXPECT_EQ(document.GetUbound(), -1);
    obXMLFileClass bare("test.xml");
    // A file without a Document element passes Read, and the failure shows when the document is
    // asked for.
    EXPECT_EQ(bare.Read("<Root><AppInfo/></Root>"), "");
    EXPECT_FALSE(bare.GetDocument(document));
}

TEST(AdviceReadTest, ColumnsDefaultToOneAndAreClamped)
{
    // The first page has two texts but no attribute, so it still gets one column: the attribute
    // decides, not the number of texts. Either spelling of the attribute counts, and values are
    // held between 1 and 3, so 0 becomes 1 and 9 becomes 3.
    const Document document = Read(WithPages(
        "<Page><PageID>0</PageID><Title>one</Title><Text>a</Text><Text>b</Text></Page>"
        "<Page Columns=\"2\"><PageID>1</PageID><Title>two</Title><Text>a</Text><Text>b</Text></Page>"
        "<Page columns=\"3\"><PageID>2</PageID><Title>three</Title><Text>a</Text><Text>b</Text><Text>c</Text></Page>"
        "<Page Columns=\"0\"><PageID>3</PageID><Title>none</Title><Text>z</Text></Page>"
        "<Page Columns=\"9\"><PageID>4</PageID><Title>many</Title><Text>a</Text><Text>b</Text><Text>c</Text>"
        "<Text>d</Text></Page>"));
    const int expected[] = {1, 2, 3, 1, 3};
    for (int position = 0; position < 5; ++position)
        EXPECT_EQ(document.GetPageByOffset(position)->GetColumns(), expected[position]) << position;
    // Texts are numbered from 1, so a three-column page ends at text 3.
    EXPECT_EQ(document.GetPage(2)->GetText(3), "c");
    EXPECT_EQ(document.GetPage(3)->GetText(1), "z");
    EXPECT_EQ(document.GetPage(4)->GetText(3), "c");
}

TEST(AdviceReadTest, MissingOrEmptyLeavesReadEmptyNeverTheLastValue)
{
    // The second page omits what the first one set. A value carried over would show up as the
    // title "first", a length of 4 or a target of 2.
    const Document document = Read(WithPages(
        "<Page><PageID>7</PageID><Title>first</Title><Text>a</Text><Links><Link><Offset>0</Offset>"
        "<Length>4</Length><LinkToPage>2</LinkToPage></Link></Links></Page>"
        "<Page><Title></Title><Links><Link><Offset>3</Offset></Link></Links></Page>"));
    const Page& second = *document.GetPageByOffset(1);
    // A page without a PageID gets its position counted from zero as its ID: the second page
    // becomes "1".
    EXPECT_EQ(second.GetPageID(), "1");
    EXPECT_EQ(second.GetTitle(), "");
    EXPECT_EQ(second.GetText(1), "");
    const auto links = LinksOf(document, 1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetLength(), "");
    EXPECT_EQ(links[0]->GetLinkToPage(), "");
}

TEST(AdviceReadTest, EachLinkGoesToThePageJustReadWithItsDefaults)
{
    // The second page has four Link elements, but the one without an Offset is dropped, so three
    // remain. An empty LinkToPage does not drop a link.
    const Document document = Read(WithPages(
        "<Page><PageID>5</PageID><Title>t</Title><Text>a</Text></Page>"
        "<Page><PageID>9</PageID><Title>t</Title><Text>a</Text><Links>"
        "<Link><Offset>0</Offset><Length>1</Length><LinkToPage>5</LinkToPage></Link>"
        "<Link><Length>1</Length><LinkToPage>5</LinkToPage></Link>"
        "<Link column=\"2\"><Offset>4</Offset><Length>2</Length><LinkToPage></LinkToPage><LinkType>9</LinkType>"
        "<Filename>sample.txt</Filename></Link>"
        "<Link Column=\"3\"><Offset>8</Offset><Length>2</Length><LinkToPage>1</LinkToPage><LinkType>1</LinkType></Link>"
        "</Links></Page>"));
    EXPECT_TRUE(LinksOf(document, 0).empty());
    const auto links = LinksOf(document, 1);
    ASSERT_EQ(links.size(), 3u);
    // A link with no attribute, LinkType or Filename reads as column 1, type 0 and an empty
    // filename.
    EXPECT_EQ(links[0]->GetColumn(), 1);
    EXPECT_EQ(links[0]->GetType(), 0);
    EXPECT_EQ(links[0]->GetFilename(), "");
    EXPECT_EQ(links[1]->GetColumn(), 2);
    EXPECT_EQ(links[1]->GetType(), 9);
    EXPECT_EQ(links[1]->GetFilename(), "sample.txt");
    EXPECT_EQ(links[2]->GetColumn(), 3);
    EXPECT_EQ(links[2]->GetType(), 1);
}

TEST(AdviceReadTest, TextIsLatin1WithLineEndsAsLineFeeds)
{
    // The accented letter appears once as a character reference and once as the raw Latin-1 byte
    // 0xE9; both must end as the same single byte. The text mixes a CR LF pair with a lone CR, and
    // each becomes one line feed.
    const Document document = Read(WithPages(
        "<Page><PageID>0</PageID><Title>caf&#233; \xE9</Title><Text>one\r\ntwo\rthree &amp; &lt;</Text></Page>"));
    // Mac OS Roman holds e acute as 0x8E.
    EXPECT_EQ(document.GetPage(0)->GetTitle(), "caf\x8E \x8E");
    EXPECT_EQ(document.GetPage(0)->GetText(1), "one\ntwo\nthree & <");
}

TEST(AdviceReadTest, InitReadsFromTheDataFolderAndNamesWhatFailed)
{
    TemporaryFolder folder;
    folder.Write("good.xml", WithPages(""));
    folder.Write("broken.xml", "<Root>");
    const FolderItem data(folder.Path());
    ScriptedResponder responder;
    EXPECT_TRUE(obXMLFileClass("good.xml", data).Init());

    // Init reports through an alert, so an answer has to be queued before each call that is
    // expected to fail.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(obXMLFileClass("broken.xml", data).Init());
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(responder.LastAsked().mMessage.rfind("Unable to parse broken.xml\nLine ", 0), 0u);

    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // A missing file in an existing folder is a failure the program can survive, so no abort is
    // requested. A missing folder, tried next, does request one.
    obXMLFileClass missingFile("absent.xml", data);
    EXPECT_FALSE(missingFile.Init());
    EXPECT_FALSE(missingFile.MustAbort());
    EXPECT_NE(responder.LastAsked().mMessage.find("absent.xml"), std::string::npos);

    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    obXMLFileClass missingFolder("good.xml", data.Child("nowhere"));
    EXPECT_FALSE(missingFolder.Init());
    EXPECT_TRUE(missingFolder.MustAbort());
    EXPECT_EQ(responder.LastAsked().mMessage, "Unable to locate good.xml.  Program Aborting.");
}

TEST(AdviceReadTest, AnOversizedFileIsNamedWithItsReason)
{
    TemporaryFolder folder;
    // One byte past the limit is the smallest size that must be refused. The content is all
    // spaces, so the alert has to name the size rather than the absent Root.
    folder.Write("huge.xml", std::string(obXMLFileClass::kMaximumBytes + 1, ' '));
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    EXPECT_FALSE(obXMLFileClass("huge.xml", FolderItem(folder.Path())).Init());
    EXPECT_EQ(responder.LastAsked().mMessage.rfind("huge.xml is too large", 0), 0u);
}
