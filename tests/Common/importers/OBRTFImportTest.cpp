/*
 * Runs the RTF importer into its two kinds of target and checks text, styles, elements and error
 * messages. ImportRich formats into a rich text document that the fixture keeps beside the script,
 * while Extract collects the bare text in a string. One test imports straight into the script,
 * where the style sheet decides the elements. Others pass the extracted text on to the plain-text
 * importer, after NewScript has emptied the script. Loops over ImportRich delete the document's
 * text before each case, because they look at offset 0 or at the whole text.
 */
#include "tests/Common/importers/ImportFixture.h"

#include "Common/exporters/OBRTFExportObject.h"
#include "Common/importers/OBRTFImportObject.h"
#include "Common/rich-text/OBRTText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"


#include <algorithm>
#include <string>

namespace {

class OBRTFImportTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        mRichText = std::make_unique<OBRTText>(nullptr, nullptr);
        Rich().SetFrame({72, 72, 540, 2000});
    }
    void TearDown() override
    {
        // The reverse of the order in SetUp, so the rich text is gone before the base fixture
        // takes down what it set up.
        mRichText.reset();
        ImportFixture::TearDown();
    }
    // Formatted into a text document.
    std::string ImportRich(std::string_view rtf)
    {
        OBImportSource source(rtf, OBImportSource::Encoding::kAsStored);
        OBRTFImportObject(Rich(), source.Stream(), "letter.rtf").RunQuietly();
        return Rich().GetText(OBRangeSpec(0, Rich().TextLength()), false, true);
    }
    // The string passed as the last argument receives the text in place of the script, which stays
    // empty. A damaged file leaves through an exception, so no partial text is returned.
    std::string Extract(std::string_view rtf)
    {
        std::string extracted;
        OBImportSource source(rtf, OBImportSource::Encoding::kAsStored);
        OBRTFImportObject(Text(), source.Stream(), "script.rtf", extracted).RunQuietly();
        return extracted;
    }
    // A range of one character, so the answer is that character's own font and not a mixture; the
    // offset has to lie below the text length.
    OBFontDesc FontAt(std::int32_t offset) { return Rich().GetFontDesc(OBRangeSpec(offset, offset + 1)); }

    std::unique_ptr<OBRTText> mRichText;
    OBRTText& Rich() { return *mRichText; }
};

TEST_F(OBRTFImportTest, ControlWordsSetSizeIndentAndStyle)
{
    ImportRich("{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier;}{\\f1 NoSuchFontAnywhere;}}\\f1\\fs25\\li1440\\fi720 "
               "One\\par\\pard\\b\\i Two\\b0 Three\\par}");
    // RTF counts font sizes in half points and indents in twentieths of a point: \fs25 is 12.5 and
    // arrives as 12, and \li1440 is 1440 / 20 = 72. The first-line indent of \fi720 does not
    // arrive at all, and a font that cannot be found becomes Courier Ombrel.
    EXPECT_EQ(FontAt(0).GetSize(), 12);
    EXPECT_EQ(FontAt(0).GetName(), "Courier Ombrel");
    EXPECT_EQ(Rich().GetParagraphDesc(OBRangeSpec(0, 1)).GetLeftIndent(), 72);
    EXPECT_EQ(Rich().GetParagraphDesc(OBRangeSpec(0, 1)).GetFirstIndent(), 0);
    // The space after \b0 ends the control word and is not text, so the second paragraph reads
    // TwoThree. Offset 4 is the T of Two with bold 1 and italic 2 together, and offset 7 is the T
    // of Three, where italic alone is left.
    EXPECT_EQ(FontAt(4).GetStyle(), 0x0003u);
    EXPECT_EQ(FontAt(7).GetStyle(), 0x0002u);
}

TEST_F(OBRTFImportTest, StyleWordsSwitchTheirBits)
{
    struct Case {
        const char* words;
        std::uint32_t style;
    };
    const Case cases[] = {
        {"\\b\\ul\\strike", 0x0805}, {"\\b\\b0", 0x0000}, {"\\b\\i\\caps\\caps0", 0x0000}, {"\\uldb\\ulnone", 0x0080},
        {"\\ulw", 0x0104},           {"\\uld\\i", 0x0206}, {"\\caps\\plain", 0x0000},
    };
    for (const Case& test : cases) {
        Rich().DeleteRange(OBRangeSpec(0, Rich().TextLength()));
        ImportRich(std::string("{\\rtf1 ") + test.words + " x}");
        EXPECT_EQ(FontAt(0).GetStyle(), test.style) << test.words;
    }
}

TEST_F(OBRTFImportTest, CharactersArriveInMacOSRoman)
{
    struct Case {
        const char* rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 caf\\'e9}", "caf\xE9"},
        {"{\\rtf1\\ansi caf\\'e9 \\'dd}", "caf\x8E \xD9"},
        {"{\\rtf1\\ansi \\u8220?x\\u-4064\\'3f}", "\xD2x?"},
        {"{\\rtf1 \\uc2\\u233 ab c}", "\x8E c"},
        {"{\\rtf1 a\\par\\par\r\n\\par b}", "a\rb"},
        {"{\\rtf1 \\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet\\tab}", "\xD4\xD5\xD2\xD3\xD1\xD0\xA5\t"},
        {"{\\rtf1 \\{\\}\\\\ a\xFF" "b}", "{}\\ a\xFF" "b"},
        {"{\\rtf1 {\\*\\unknown skipped}{\\info{\\author me}}{\\colortbl;\\red0;}kept\\UNKNOWN}", "kept"},
        {"{\\rtf1 \\b\nbold}", "bold"},
    };
    for (const Case& test : cases) {
        Rich().DeleteRange(OBRangeSpec(0, Rich().TextLength()));
        EXPECT_EQ(ImportRich(test.rtf), test.text) << test.rtf;
    }
}

TEST_F(OBRTFImportTest, AStyleSheetGivesParagraphsTheirElements)
{
    // The name of the style decides, not its number, and case counts: "Scene Heading" gives a
    // heading, but "SCENE HEADING" a general paragraph, as does the unknown name Notes. Normal
    // gives action. The sheet has no style -1, and that paragraph comes out as general, like the
    // one before it.
    OBImportSource source("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1 Dialog;}{\\s2 character;}{\\s3 Scene Heading;}"
                          "{\\s4 SCENE HEADING;}{\\s5 Notes;}}\\s3 INT. HOUSE\\par\\s2 JOHN\\par\\s1 Hi.\\par"
                          "\\s4 Shout\\par\\s5 A note\\par\\s-1 Still a note\\par\\s0 End.}",
                          OBImportSource::Encoding::kAsStored);
    OBRTFImportObject(Text(), source.Stream(), "script.rtf").RunQuietly();
    EXPECT_EQ(Imported(), (std::vector<ExportParagraph>{{kHeading, "INT. HOUSE"},
                                                           {OBElement::kCharacter, "JOHN"},
                                                           {OBElement::kDialogue, "Hi."},
                                                           {OBElement::kGeneral, "Shout"},
                                                           {OBElement::kGeneral, "A note"},
                                                           {OBElement::kGeneral, "Still a note"},
                                                           {kAction, "End."}}));
}

TEST_F(OBRTFImportTest, ExtractionWritesTheTextAloneWithCapitalsStyledTextInCapitals)
{
    // Of the two spaces after \caps0 the first ends the control word and the second belongs to the
    // text. The plain string cannot carry a style, so john is written out as JOHN.
    EXPECT_EQ(Extract("{\\rtf1{\\fonttbl\\f0 Times;}{\\stylesheet{\\s1 Dialog;}}\\caps john\\caps0  said\\par hi.}"),
              "JOHN said\rhi.");
    EXPECT_EQ(Text().TextLength(), 0);
}

TEST_F(OBRTFImportTest, DamagedFilesAreRefusedWithTheirFault)
{
    struct Case {
        std::string rtf;
        std::string message;
    };
    const std::string damaged = "This RTF file is damaged: ";
    // Input that does not begin as RTF gets a message of its own, without the "damaged" prefix.
    // The other cases name the place where the file ends, or the nesting limit, which is tested
    // once for ordinary groups and once more inside the font table.
    const Case cases[] = {
        {"", OBOmbrelString(221)},
        {"hello", OBOmbrelString(221)},
        {"{\\rtf1 {\\b open", damaged + "it ends inside a group."},
        {"{\\rtf1 {\\fonttbl{\\f0 Times", damaged + "it ends inside its font table."},
        {"{\\rtf1 {\\stylesheet{\\s1 Dialog", damaged + "it ends inside its style sheet."},
        {"{\\rtf1 {\\*\\skipped {", damaged + "it ends inside a skipped group."},
        {"{\\rtf1 \\", damaged + "it ends inside a control word."},
        {std::string(600, '{'), damaged + "its groups are nested too deeply."},
        {"{\\rtf1 {\\fonttbl" + std::string(600, '{'), damaged + "its groups are nested too deeply."},
    };
    for (const Case& test : cases) {
        try {
            Extract(test.rtf);
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << test.rtf.substr(0, 40);
        } catch (const OBException& error) {
            EXPECT_EQ(error.GetMessage(), test.message) << test.rtf.substr(0, 40);
        }
    }
}

TEST_F(OBRTFImportTest, HugeCountsAndLongWordsAreTakenInStride)
{
    // The size has 20 digits, more than 64 bits can hold, and the indent does not fit in 32. The
    // 5000-letter word is unknown and is dropped together with its number. \'zz has no hex digits,
    // and its two letters stay as text, hence "xyzz".
    const std::string rtf = "{\\rtf1 \\fs99999999999999999999\\li-99999999999 \\" + std::string(5000, 'a') +
                            "99999 x\\s999999 y\\'zz}";
    EXPECT_EQ(ImportRich(rtf), "xyzz");
}

TEST_F(OBRTFImportTest, AScriptExportedAsRTFComesBackAsAScriptWithItsWordsInOrder)
{
    Text().SetFrame({72, 72, 540, 2000});
    const std::vector<ExportParagraph> script{{kHeading, "INT. HOUSE - DAY"},
                                              {kAction, "John walks in, caf\x8E in hand."},
                                              {OBElement::kCharacter, "JOHN"},
                                              {OBElement::kDialogue, "Hello there."},
                                              {OBElement::kTransition, "CUT TO:"}};
    SetParagraphs(script);
    OBRTFExportObject exporter(&Text(), OBFileSpec(Path("script.rtf")), {0, 0, 612, 792});
    ASSERT_EQ(exporter.Run(), 0);
    const std::string plain = Extract(Read("script.rtf"));
    NewScript();
    // The extracted text is already in Mac OS Roman, with 8E for the accented e, so it must not be
    // converted a second time.
    ImportText(plain, OBImportSource::Encoding::kAsStored);
    const std::vector<ExportParagraph> imported = Imported();
    ASSERT_EQ(imported.size(), script.size());
    // The words are compared, but not the elements, which the plain-text rules work out afresh.
    // The size check above has to stop the test first, or the index could run past the end of the
    // imported list.
    for (std::size_t i = 0; i < script.size(); ++i)
        EXPECT_EQ(imported[i].second, script[i].second) << i;
}

TEST_F(OBRTFImportTest, FiftyThousandOneWordParagraphsAllArriveInOrder)
{
    constexpr int kParagraphs = 50000;
    std::string rtf = "{\\rtf1\\ansi ";
    std::string expected;
    for (int index = 0; index < kParagraphs; ++index) {
        const std::string word = "Word" + std::to_string(index);
        rtf += word + "\\par\n";
        // No return after the last word here; the rich text does keep one for the final \par, and
        // it is added in the comparison below.
        expected += word + (index + 1 < kParagraphs ? "\r" : "");
    }
    EXPECT_EQ(ImportRich(rtf + "}"), expected + "\r");
    // As a script, through the plain-text rules: every word, in order.
    std::string words = Extract(rtf + "}");
    NewScript();
    ImportText(words, OBImportSource::Encoding::kAsStored);
    std::string script;
    // The importer joins wrapped lines with one space, and one space is added here after each
    // paragraph. The result is therefore the same however the rules divide the words into
    // paragraphs.
    for (const ExportParagraph& paragraph : Imported())
        script += paragraph.second + " ";
    std::replace(expected.begin(), expected.end(), '\r', ' ');
    EXPECT_EQ(script, expected + " ");
}

} // namespace
