/*
 * Checks the RTF export by exact strings: the header and style sheet, the escaping of Mac OS Roman
 * text, the settings at the start of each style run and the font table. Most tests export the
 * fixture's script to script.rtf and cut the result into run groups. The last test has unrtf,
 * which must be installed, read the file back. Lengths in the expected strings are in twips,
 * twenty to a point, and font sizes in half points.
 */
#include "tests/Common/ExportFixture.h"

#include "Common/exporters/OBRTFExportObject.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <cstdio>
#include <set>

namespace {

const OBGenericRect<int> kRTFLetterPage{0, 0, 612, 792};

class OBRTFExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Text().SetFrame({72, 72, 540, 2000});
    }

    // Takes the text as a parameter so that a text outside the fixture's script can be exported
    // too. A failed run is reported, but the test goes on with whatever can be read.
    std::string Export(OBMultiPageText& text)
    {
        OBRTFExportObject exporter(&text, OBFileSpec(Path("script.rtf")), kRTFLetterPage);
        EXPECT_EQ(exporter.Run(), 0);
        return Read("script.rtf");
    }
    std::string Export() { return Export(Text()); }
    // The style-run groups, in order.
    static std::vector<std::string> Runs(const std::string& rtf)
    {
        std::vector<std::string> runs;
        // A group ends at a closing brace followed by a return. Text can't imitate that, because a
        // brace in it is written with a backslash and a return becomes a par control word.
        for (std::size_t at = rtf.find("{\\pard"); at != std::string::npos; at = rtf.find("{\\pard", at + 1))
            runs.push_back(rtf.substr(at, rtf.find("}\r", at) - at));
        return runs;
    }
};

TEST_F(OBRTFExportTest, AnEmptyDocumentHasTheHeaderAStylePerElementAndNoRunGroup)
{
    const std::string rtf = Export();
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\deff22 {\\fonttbl")) << rtf;
    EXPECT_NE(rtf.find("{\\stylesheet{\\f22 \\sbasedon222\\snext0 Normal;}\r{\\s1\\li0"), std::string::npos);
    EXPECT_NE(rtf.find("\\sbasedon0\\snext3 Action;}\r"), std::string::npos);
    // Style numbers start at 1 and end at 11, one for each element; Normal has no number of its
    // own.
    EXPECT_NE(rtf.find("{\\s11\\li0"), std::string::npos);
    EXPECT_EQ(rtf.find("{\\s12"), std::string::npos);
    // The paper width is the page's 612 points times 20, or 12240 twips.
    EXPECT_TRUE(rtf.ends_with("}\r\\widowctrl\\ftnbj\\ftnrestart\\fracwidth \\sectd \\linemod0\\linex0\\cols1"
                              "\\endnhere \r\\margl0\\margr0\\paperw12240}"));
    EXPECT_TRUE(Runs(rtf).empty());
}

TEST_F(OBRTFExportTest, TextIsEscapedAndNoMacByteIsWrittenAsItIs)
{
    struct Case {
        std::string roman;
        std::string written;
    };
    // Accents and curly quotes become Windows-1252 bytes, dashes and bullets control words. Other
    // characters use a signed 16-bit number: U+221E is 8734, while U+F8FF is 63743 and so becomes
    // 63743 - 65536 = -1793. The dash literal is split in pieces because a hex escape would
    // otherwise take in the digit after it.
    const Case cases[] = {
        {"a\\b{c}d\re", "a\\\\b\\{c\\}d\\par e"},
        {"caf\x8E", "caf\xE9"},
        {"\xD2quoted\xD3", "\x93quoted\x94"},
        {"1\xD0" "2\xD1" "3\xA5", "1\\endash 2\\emdash 3\\bullet "},
        {"\xB0", "\\u8734?"},
        {"\xF0", "\\u-1793?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OBRTFExportObject::EscapedText(c.roman), c.written) << c.roman;

    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string written = OBRTFExportObject::EscapedText(std::string(1, static_cast<char>(byte)));
        // Control words and numeric escapes are plain ASCII, so only characters written as a
        // single byte are checked further.
        if (written[0] == '\\')
            continue;
        ASSERT_EQ(written.size(), 1u);
        // The Windows-1252 byte of the same character, which Latin-1 bytes share with Unicode.
        const char32_t character = OBMacRoman::ToCodePoint(static_cast<unsigned char>(byte));
        // From 0xA0 up, the byte written must equal the code point. Below that, Windows-1252 has
        // only characters above U+00FF. An unconverted 0x8E fails here, since its character is
        // U+00E9.
        if (static_cast<unsigned char>(written[0]) >= 0xA0) {
            EXPECT_EQ(static_cast<char32_t>(static_cast<unsigned char>(written[0])), character) << byte;
        } else {
            EXPECT_GT(character, 0xFFu) << byte;
        }
    }
}

TEST_F(OBRTFExportTest, EachRunCarriesItsParagraphAndCharacterSettings)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, "He waits."}});
    // "INT. HOUSE" and its return take offsets 0 to 10, so the Action paragraph starts at 11.
    Text().SetParagraphDesc(OBParagraphDescSpacing(0x20000), OBRangeSpec(11, 12));
    Text().SetParagraphDesc(OBParagraphDescRightIndent(400), OBRangeSpec(11, 12));
    const std::vector<std::string> runs = Runs(Export());
    ASSERT_EQ(runs.size(), 2u);
    // Font numbers in the file are one above the table index, which leaves 0 for a font the table
    // doesn't have.
    const std::string font = std::to_string(OBFontTable::Instance().IndexOf("Courier Ombrel") + 1);
    EXPECT_EQ(runs[0], "{\\pard\\plain \\ql \\sb0\\f" + font + "\\fs24\\s2\\fi0\\ri0\\li0 INT. HOUSE\\par ");
    // Double spacing: three more than half the line; the right indent 68 points from the page area's right edge.
    const OBFontSpec courier("Courier Ombrel", 12, 0, OBColor::Black(), OBColor::White(), 0, 0);
    // The right indent is measured from the left edge: the frame is 540 - 72 = 468 points wide,
    // and 468 - 400 = 68 points is 1360 twips.
    const std::string spacing = std::to_string(20 * (3 + OBGraphics::FontHeightOf(courier) / 2));
    EXPECT_EQ(runs[1], "{\\pard\\plain \\ql \\sb0\\f" + font + "\\fs24\\sl" + spacing +
                           "\\s3\\fi0\\ri1360\\li0 He waits.\\par ");
}

TEST_F(OBRTFExportTest, EveryFontNumberWrittenHasATableEntry)
{
    Element(OBElement::kAction).GetFontSpec().SetName("No Such Font");
    mScript->PrepareElement(&Element(OBElement::kAction));
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, "He waits."}});
    const std::string rtf = Export();
    EXPECT_NE(Runs(rtf)[1].find("\\f0\\fs24"), std::string::npos);
    // The default font is named only by the deff control word in the header, which the scan below
    // doesn't match, so its number is put in by hand.
    std::set<std::string> numbers{"22"};
    for (std::size_t at = rtf.find("\\f"); at != std::string::npos; at = rtf.find("\\f", at + 1)) {
        const std::size_t digits = rtf.find_first_not_of("0123456789", at + 2);
        // Only digits right after the f make a font number, so words such as fs24, fi0 and fonttbl
        // are passed over.
        if (digits > at + 2)
            numbers.insert(rtf.substr(at + 2, digits - at - 2));
    }
    for (const std::string& number : numbers)
        EXPECT_NE(rtf.find("{\\f" + number + "\\fcharset0 "), std::string::npos) << number;
}

TEST_F(OBRTFExportTest, ARichTextHasOnlyTheNormalStyle)
{
    // This text is built without a script, so there are no elements to make styles from.
    OBMultiPageText text(nullptr, nullptr);
    Insert(text.EngineDocument(), "Plain words.");
    const std::string rtf = Export(text);
    EXPECT_EQ(rtf.find("{\\s1"), std::string::npos);
    const std::vector<std::string> runs = Runs(rtf);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].find("\\s"), runs[0].find("\\sb"));
    EXPECT_NE(runs[0].find(" Plain words.\\par "), std::string::npos);
}

TEST_F(OBRTFExportTest, AnRTFReaderReadsTheScriptBackWithoutComplaint)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. CAF\x8E - DAY"},
                   {OBElement::kAction, "Braces {here} and a back\\slash \xD0 then \xA5 bullet."},
                   {OBElement::kCharacter, "JOHN"},
                   {OBElement::kDialogue, "\xD2Hello,\xD3 he says."}});
    Export();
    FILE* pipe = ::popen(("unrtf --text '" + Path("script.rtf") + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, count);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    EXPECT_EQ(output.find("Warning"), std::string::npos) << output;
    EXPECT_EQ(output.find("Error"), std::string::npos) << output;
    // Each search starts where the last one matched, so the words must come in script order. After
    // a miss the position stays, and the remaining words are still looked for.
    std::size_t at = 0;
    for (const char* words :
         {"INT. CAF", "Braces {here} and a back\\slash", "bullet.", "JOHN", "\"Hello,\" he says."}) {
        const std::size_t found = output.find(words, at);
        EXPECT_NE(found, std::string::npos) << words << " in " << output;
        at = found == std::string::npos ? at : found;
    }
}

} // namespace
