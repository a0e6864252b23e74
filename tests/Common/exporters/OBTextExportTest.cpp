/*
 * Checks the two text exporters. The plain one writes the script's characters as UTF-8 with CRLF
 * line ends; the layout one also turns indents, spacing, page headers and scene numbers into
 * spaces and empty lines. Tests set paragraph properties by text offset, export, and compare the
 * file with an exact string. Columns come from points at ten to the inch, so an indent of 108
 * points is 108 * 10 / 72 = 15 spaces.
 */
#include "tests/Common/ExportFixture.h"

#include "Common/exporters/OBLayoutTextExportObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/exporters/OBTextExportObject.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

using PageHeaders = OBLayoutTextExportObject::PageHeaders;

class OBTextExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Text().SetFrame({72, 72, 540, 2000});
    }

    std::string ExportPlain()
    {
        OBTextExportObject exporter(&Text(), OBFileSpec(Path("plain.txt")));
        EXPECT_EQ(exporter.Run(), 0);
        return Read("plain.txt");
    }
    std::string ExportLayout(PageHeaders headers)
    {
        OBLayoutTextExportObject exporter(&Text(), OBFileSpec(Path("layout.txt")), headers);
        EXPECT_EQ(exporter.Run(), 0);
        return Read("layout.txt");
    }
    OBSceneNumberMgr& SceneNumbers() { return Text().Data().Data().mSceneNumberMgr; }
    // Replaces the header's text in place, then tells the manager, which has no part in the edit
    // itself.
    void SetHeader(const std::string& text)
    {
        OBTxeText& header = Text().HeaderMgr().HeaderText();
        header.DeleteRange(OBRangeSpec(0, header.TextLength()));
        header.InsertString(text, OBRangeSpec(0));
        Text().HeaderMgr().HeaderChanged();
    }
};

TEST_F(OBTextExportTest, AnEmptyTextGivesAnEmptyFile)
{
    // An empty script still has to produce a file, not just an empty result.
    EXPECT_EQ(ExportPlain(), "");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"plain.txt"});
}

TEST_F(OBTextExportTest, PlainTextLeavesAsUTF8WithCRLFAndStraightQuotes)
{
    struct Case {
        std::string text; // Mac OS Roman
        std::string written;
    };
    // A return that already has its line feed must not get a second one, and curly quotes, single
    // or double, become straight.
    const Case cases[] = {
        {"one\rtwo", "one\r\ntwo"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"\xD2quoted\xD3 \xD4it\xD5s", "\"quoted\" 'it's"},
        {"caf\x8E", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // The text is shared by all cases, so the previous one has to be cleared first.
        Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
        SetParagraphs({{0, c.text}});
        EXPECT_EQ(ExportPlain(), c.written) << c.text;
    }
}

TEST_F(OBTextExportTest, PlainTextLongerThanAStepIsWrittenWhole)
{
    std::string text;
    // Gives 3490 characters: 10 lines of 7, 90 of 8 and 300 of 9, returns included.
    for (int line = 0; line < 400; ++line)
        text += "line " + std::to_string(line) + "\r";
    SetParagraphs({{0, text}});
    std::string expected = OBStringUtil::ToCRLF(text);
    EXPECT_EQ(ExportPlain(), expected);
}

TEST_F(OBTextExportTest, LayoutWritesEachLineAtItsIndentWithSpaceBeforeAsEmptyLines)
{
    SetParagraphs({{OBElement::kAction, "He waits."}, {OBElement::kCharacter, "JOHN"}, {OBElement::kAction, "Rain."},
                   {OBElement::kAction, "Sun."}});
    // With their returns the paragraphs start at 0, 10, 15 and 21, so these ranges pick JOHN,
    // Rain. and Sun. in turn.
    Text().SetParagraphDesc(OBParagraphDescLeftIndent(108), OBRangeSpec(10, 15));
    Text().SetParagraphDesc(OBParagraphDescSpaceBefore(12), OBRangeSpec(15, 16));
    Text().SetParagraphDesc(OBParagraphDescSpaceBefore(24), OBRangeSpec(21, 22));
    // A space of 12 points gives one empty line but 24 points gives three, so the count does not
    // simply grow by one for every 12 points.
    EXPECT_EQ(ExportLayout(PageHeaders::No),
              "He waits.\r\n"
              "               JOHN\r\n"
              "\r\nRain.\r\n"
              "\r\n\r\n\r\nSun.\r\n");
}

TEST_F(OBTextExportTest, LayoutWritesAnEmptyLineBeforeEachDoubleSpacedLine)
{
    SetParagraphs({{OBElement::kAction, "One."}, {OBElement::kAction, "Two."}});
    Text().SetParagraphDesc(OBParagraphDescSpacing(0x20000), OBRangeSpec(5, 6));
    EXPECT_EQ(ExportLayout(PageHeaders::No), "One.\r\n\r\nTwo.\r\n");
}

TEST_F(OBTextExportTest, PageHeadersFollowAFormFeedFromTheSecondPageOn)
{
    // The frame has room for three lines of 14 points, so the six paragraphs can't fit on one
    // page.
    Text().SetFrame({72, 72, 540, 72 + 3 * 14});
    SetHeader("Page.");
    SetParagraphs({{OBElement::kAction, "One."}, {OBElement::kAction, "Two."}, {OBElement::kAction, "Three."},
                   {OBElement::kAction, "Four."}, {OBElement::kAction, "Five."}, {OBElement::kAction, "Six."}});
    ASSERT_GT(Text().PageIndexAt(Text().TextLength(), true), 0);
    // The header is set to end at column 70: 65 spaces and the five characters of "Page.", then an
    // empty line.
    const std::string header = std::string(65, ' ') + "Page.\r\n\r\n";
    const std::string written = ExportLayout(PageHeaders::Yes);
    EXPECT_EQ(written.substr(0, 6), "One.\r\n");
    const std::size_t feed = written.find('\f');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_EQ(written.substr(feed + 1, header.size()), header);
    EXPECT_EQ(ExportLayout(PageHeaders::No).find('\f'), std::string::npos);

    // The header now comes at the very start of the file, with no form feed before it.
    Text().HeaderMgr().SetHeaderOnFirstPage(true);
    EXPECT_EQ(ExportLayout(PageHeaders::Yes).substr(0, header.size()), header);
}

TEST_F(OBTextExportTest, AHeaderWiderThanSeventyColumnsStartsAtColumnZero)
{
    // The script has a single page, so the header is written only if the first page has one. At 75
    // characters it is wider than 70 columns, and the padding stops at zero.
    Text().HeaderMgr().SetHeaderOnFirstPage(true);
    const std::string wide(75, 'h');
    SetHeader(wide);
    SetParagraphs({{OBElement::kAction, "One."}});
    EXPECT_EQ(ExportLayout(PageHeaders::Yes), wide + "\r\n\r\nOne.\r\n");
}

TEST_F(OBTextExportTest, SceneNumbersStandInTheMarginsOfTheirHeadings)
{
    struct Case {
        std::int32_t indent; // points
        bool left;
        bool right;
        std::string written;
    };
    // 15 columns at 108 points, 6 at 44; the right number ends at column 73 (531 points).
    const Case cases[] = {
        {108, true, false, "        12     INT. HOUSE\r\n"},
        {44, true, false, "12    INT. HOUSE\r\n"},
        {108, false, true, std::string(15, ' ') + "INT. HOUSE" + std::string(46, ' ') + "12\r\n"},
    };
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}});
    SceneNumbers().SetSceneNumberAt("12", OBTextPosition(0));
    for (const Case& c : cases) {
        Text().SetParagraphDesc(OBParagraphDescLeftIndent(c.indent), OBRangeSpec(0, 1));
        // Both sides are set for every case, because the switches keep their values from the case
        // before.
        SceneNumbers().SetShowNumbersOnLeft(c.left);
        SceneNumbers().SetShowNumbersOnRight(c.right);
        EXPECT_EQ(ExportLayout(PageHeaders::Yes), c.written) << c.indent;
        // Without page headers the scene numbers are left out too, and only the indent remains;
        // the division drops the fraction, so 44 points give 6 columns.
        EXPECT_EQ(ExportLayout(PageHeaders::No), std::string(static_cast<std::size_t>(c.indent * 10 / 72), ' ') +
                                                     "INT. HOUSE\r\n");
    }
}

} // namespace
