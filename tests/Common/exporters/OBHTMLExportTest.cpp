/*
 * Checks the HTML export of a script: the page around the text, the navigation links, the escaping
 * and the rules for splitting a long script into several files. Tests build a script of known line
 * numbers, export it to script.html and compare line counts, link bars and file names. For the
 * text itself an outside parser, xmllint, reads the page back, and its answer is compared with a
 * layout text export of the same script. That test therefore needs xmllint on the path.
 */
#include "tests/Common/ExportFixture.h"

#include "Common/exporters/OBHTMLTextExportObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <cstdio>
#include <memory>

namespace {

using Split = OBHTMLTextExportObject::Split;
using Link = OBHTMLTextExportObject::ProductLink;

// The layout the HTML pages carry, for comparison.
class SceneNumberedLayout : public OBLayoutTextExportObjectBase {
public:
    // OBLayoutTextExportObject leaves out scene numbers when page headers are off, so the
    // comparison uses the base class, where the two are chosen separately.
    SceneNumberedLayout(OBMultiPageText* source, const OBFileSpec& file)
        : OBLayoutTextExportObjectBase(source, file, PageHeaders::No, SceneNumbers::Yes)
    {
    }
};

struct CommandResult {
    std::string output;
    // Stays -1 if the command can't be started, so a check for 0 fails then too.
    int status = -1;
};

// Runs a shell command and gathers its standard output; error output is included only if the
// command redirects it. The pipe is read to its end before pclose, since closing it early could
// stop the command while it still writes. The status is the one pclose gives, which is 0 only for
// a normal exit with code 0.
CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, count);
    result.status = ::pclose(pipe);
    return result;
}

class OBHTMLExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // The longest script here has 1500 lines, about 21,000 points at 14 points a line, so this
        // height holds it on a single page.
        Text().SetFrame({72, 72, 540, 100000});
    }

    std::int32_t Export(Split split, Link link = Link::Yes)
    {
        OBHTMLTextExportObject exporter(&Text(), OBFileSpec(Path("script.html")), split, link);
        return exporter.Run();
    }
    // Paragraphs of a few characters each, a Scene Heading where asked and Action elsewhere.
    void SetLines(std::int32_t count, const std::vector<std::int32_t>& headings)
    {
        std::vector<ExportParagraph> paragraphs;
        for (std::int32_t line = 0; line < count; ++line) {
            // Line numbers count from 0, so a heading at 650 has 650 lines before it.
            const bool heading = std::find(headings.begin(), headings.end(), line) != headings.end();
            paragraphs.push_back({heading ? OBElement::kSceneHeading : OBElement::kAction,
                                  (heading ? "HEADING " : "Line ") + std::to_string(line)});
        }
        SetParagraphs(paragraphs);
    }
    // The lines of the script in one file.
    static std::int32_t ScriptLines(const std::string& page)
    {
        // The 6 skips the opening tag's five characters and the return after it. Lines in the
        // block end in CRLF, so counting line feeds counts lines.
        const std::size_t start = page.find("<pre>\r") + 6;
        const std::size_t end = page.find("</pre>");
        const std::string block = page.substr(start, end - start);
        return static_cast<std::int32_t>(std::count(block.begin(), block.end(), '\n'));
    }
    static std::string TopBar(const std::string& page)
    {
        // The bracket after the return tells a link bar from other centered text. The closing tag
        // is searched for from there on and is not part of the result.
        const std::size_t start = page.find("<center>\r[");
        return page.substr(start, page.find("</center>", start) - start);
    }
    static std::string BottomBar(const std::string& page)
    {
        // Searches from the end of the page, so it finds the last bar where TopBar finds the
        // first.
        const std::size_t start = page.rfind("<center>\r[");
        return page.substr(start, page.find("</center>", start) - start);
    }
};

TEST_F(OBHTMLExportTest, APageFramesTheLayoutTextWithTheHeadAndFoot)
{
    SetParagraphs({{OBElement::kAction, "Hello."}});
    EXPECT_EQ(Export(Split::No, Link::No), 0);
    const std::string page = Read("script.html");
    EXPECT_TRUE(page.starts_with("<html>\r<body>\r<title>script</title>\r<meta charset=\"utf-8\">\r\r"));
    EXPECT_NE(page.find("<pre>\rHello.\r\n</pre>\r"), std::string::npos);
    EXPECT_EQ(TopBar(page), "<center>\r[\r<A HREF=\"#bottom\">bottom</A>\r]\r");
    EXPECT_EQ(BottomBar(page), "<center>\r[\r<A HREF=\"#top\">top</A>\r]\r");
    // The search is case-sensitive: the bars use capital A HREF, so a lower-case match can only be
    // the product link.
    EXPECT_EQ(page.find("<a href"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</body>\r</html>\r"));

    EXPECT_EQ(Export(Split::No, Link::Yes), 0);
    EXPECT_NE(Read("script.html").find("<a href = \""), std::string::npos);
}

TEST_F(OBHTMLExportTest, TheHTMLParserReadsThePageAndItsBlockIsTheLayoutText)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. CAF\x8E <BAR> & GRILL"},
                   {OBElement::kAction, "He types \"<b>\" & 'x > y'."},
                   {OBElement::kAction, "Line two."}});
    // An indent of 144 points is 20 columns (144 * 10 / 72), which leaves room for the scene
    // number to the left of the heading.
    Text().SetParagraphDesc(OBParagraphDescLeftIndent(144), OBRangeSpec(0, 1));
    Text().Data().Data().mSceneNumberMgr.SetSceneNumberAt("7", OBTextPosition(0));
    ASSERT_EQ(Export(Split::No), 0);
    {
        SceneNumberedLayout layout(&Text(), OBFileSpec(Path("layout.txt")));
        ASSERT_EQ(layout.Run(), 0);
    }
    const std::string file = Path("script.html");
    // With --noout the parser prints only complaints, and the redirect brings them into the
    // output, so an empty output means it had none.
    const CommandResult check = RunCommand("xmllint --html --noout '" + file + "' 2>&1");
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.output, "");
    // The string value of the block has its character entities decoded, so it can be compared
    // directly with the unescaped layout file.
    const CommandResult pre = RunCommand("xmllint --html --xpath 'string(//pre)' '" + file + "' 2>&1");
    ASSERT_EQ(pre.status, 0) << pre.output;
    const std::string expected = Read("layout.txt");
    // Makes sure the layout text really holds the accented letter and the markup characters;
    // otherwise the comparison below would not test escaping.
    EXPECT_NE(expected.find("CAF\xC3\xA9 <BAR> & GRILL"), std::string::npos);
    // A line break right after the block's opening tag is not part of its text, as browsers read it; xmllint keeps
    // it and ends its answer with a line feed.
    EXPECT_EQ(pre.output, "\r" + expected + "\n");
}

TEST_F(OBHTMLExportTest, ScriptsOfSixHundredLinesOrFewerStayInOneFile)
{
    std::vector<std::int32_t> headings;
    // A heading every ten lines offers many places to split, so only the line count can keep the
    // script whole.
    for (std::int32_t line = 0; line < 600; line += 10)
        headings.push_back(line);
    SetLines(600, headings);
    EXPECT_EQ(Export(Split::Yes), 0);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"script.html"});
    EXPECT_EQ(ScriptLines(Read("script.html")), 600);
}

TEST_F(OBHTMLExportTest, ALongScriptSplitsBeforeSceneHeadingsIntoLinkedFiles)
{
    SetLines(1500, {0, 650, 1300});
    EXPECT_EQ(Export(Split::Yes), 0);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"script.html", "script1.html", "script2.html"}));
    const std::string first = Read("script.html");
    const std::string second = Read("script1.html");
    const std::string third = Read("script2.html");
    EXPECT_EQ(ScriptLines(first), 650);
    EXPECT_EQ(ScriptLines(second), 650);
    EXPECT_EQ(ScriptLines(third), 200);
    EXPECT_NE(second.find("<pre>\rHEADING 650\r\n"), std::string::npos);
    EXPECT_EQ(TopBar(first), "<center>\r[\r<A HREF=\"#bottom\">bottom</A>\r]\r");
    EXPECT_EQ(BottomBar(first),
              "<center>\r[\r<A HREF=\"#top\">top</A>\r | <A HREF=\"script1.html\">next</A>\r]\r");
    // The top bar links back and the bottom bar links forward, so the second file's top bar has no
    // link to the third.
    EXPECT_EQ(TopBar(second),
              "<center>\r[\r<A HREF=\"script.html\">previous</A>\r | <A HREF=\"#bottom\">bottom</A>\r]\r");
    EXPECT_EQ(BottomBar(third),
              "<center>\r[\r<A HREF=\"#top\">top</A>\r | <A HREF=\"script1.html\">previous</A>\r]\r");
}

TEST_F(OBHTMLExportTest, EightHundredLinesSplitBeforeAnyParagraph)
{
    // With no heading after the first line, the script runs past 600 lines and is cut at 800,
    // before an ordinary Action paragraph.
    SetLines(1000, {0});
    EXPECT_EQ(Export(Split::Yes), 0);
    EXPECT_EQ(ScriptLines(Read("script.html")), 800);
    EXPECT_EQ(ScriptLines(Read("script1.html")), 200);
}

TEST_F(OBHTMLExportTest, APageBreakParagraphAfterSixHundredLinesStartsAFile)
{
    SetLines(1000, {});
    std::int32_t offset = 0;
    for (std::int32_t line = 0; line < 700; ++line)
        offset += static_cast<std::int32_t>(("Line " + std::to_string(line)).size()) + 1;
    OBParagraphDesc newPage;
    newPage.SetNewPage(true);
    Text().SetParagraphDesc(newPage, OBRangeSpec(offset, offset + 1));
    EXPECT_EQ(Export(Split::Yes), 0);
    // 700 lies between the 600 lines that allow a split and the 800 that force one, so the page
    // break is what causes it.
    EXPECT_EQ(ScriptLines(Read("script.html")), 700);
    EXPECT_EQ(ScriptLines(Read("script1.html")), 300);
}

TEST_F(OBHTMLExportTest, NoSplitWhenFiveHundredCharactersOrFewerRemain)
{
    // The heading at 620 is past the 600 lines, but from there on only about 270 characters
    // remain: 12 for the heading and 9 for each of 29 lines.
    SetLines(650, {0, 620});
    EXPECT_EQ(Export(Split::Yes), 0);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"script.html"});
}

TEST_F(OBHTMLExportTest, WithoutTheSplitFlagALongScriptStaysWhole)
{
    // The heading at 650 leaves about 3000 characters, so this script would split if the flag
    // allowed it.
    SetLines(1000, {0, 650});
    EXPECT_EQ(Export(Split::No), 0);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"script.html"});
}

TEST_F(OBHTMLExportTest, ACancelledSplitExportLeavesTheOldFileAndNoOther)
{
    SetLines(1500, {0, 650, 1300});
    mFolder.Write("script.html", "old");
    CancellingExport<OBHTMLTextExportObject> exporter(900, &Text(), OBFileSpec(Path("script.html")), Split::Yes,
                                                      Link::Yes);
    EXPECT_EQ(exporter.Run(), 2);
    // A split export can have several files in progress when it is cancelled, so the check covers
    // the numbered files as well as temporaries.
    EXPECT_EQ(FileNames(), std::vector<std::string>{"script.html"});
    EXPECT_EQ(Read("script.html"), "old");
}

} // namespace
