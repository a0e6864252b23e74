/*
 * Checks that the text content of a document is written to XML and read back, for plain texts
 * through OBXMLText and for scripts through OBSPXMLText. The fixture's Written and Read helpers go
 * through the Content element of one shared XML object, so a test can write a text, read the
 * result into a fresh copy and compare both texts and both documents. Scripts add paragraph
 * elements, found by their Type, and runs with number, bookmark and label. A second reading path,
 * paragraph by paragraph, serves as the yardstick for reading a whole Content at once.
 */
#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/values/OBValueTriple.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class OBXMLTextTest : public OBScriptFixture {
protected:
    // Makes a script with four elements that can be told apart by their format: left indents 54,
    // 72, 90 and 108, and font sizes 9, 12, 15 and 18, each a sixth of the indent. Two scripts
    // made here have equal elements, so one can read what the other wrote.
    static std::unique_ptr<OBScript> NewScript()
    {
        auto script = std::make_unique<OBScript>();
        script->GetText()->SetFrame({0, 0, 612, 792});
        std::vector<OBElement> elements;
        std::int32_t indent = 36;
        for (const char* name : {"Scene Heading", "Action", "Character", "Dialogue"}) {
            OBElement element;
            element.SetName(name);
            element.GetParagraphSpec().SetLeftIndent(indent += 18);
            element.GetParagraphSpec().SetRightIndent(500);
            element.GetFontSpec().SetSize(indent / 6);
            elements.push_back(element);
        }
        script->SetElements(std::move(elements));
        // Goes over the elements the script now holds; the local vector has been moved from, and
        // its elements are no longer the ones in use.
        for (OBElement& element : script->GetElements().GetElements())
            script->PrepareElement(&element);
        return script;
    }
    // The name must be one of the four from NewScript, since the result of the search is
    // dereferenced without a test. An empty range, with start equal to end, selects the paragraph
    // at that offset.
    static void SetElement(OBScript& script, const char* name, std::int32_t start, std::int32_t end)
    {
        script.SetElementOfRange(*script.GetElements().FindByName(name), OBRangeSpec(start, end), true);
    }
    static OBSPParagraphRun& AddRun(OBScript& script, std::int32_t start, std::int32_t end)
    {
        // The run is inserted by its start alone and gets its full extent afterwards. The cast to
        // a reference throws if the manager made another kind of run.
        OBAbstractParagraphRun* run = script.GetText()->ParagraphDataMgr().InsertRunAt(start);
        run->SetRange({start, end});
        return dynamic_cast<OBSPParagraphRun&>(*run);
    }

    // The Content element of the text as the format writes it, serialised.
    static std::string Written(OBXMLText& xmlText)
    {
        // The XML object may still hold a parsed document or earlier output, so writing begins
        // with a new one. The root name matches the one that Document uses.
        xmlText.GetXML().NewDocument("Ombrel");
        xmlText.WriteContentElement("Content");
        return xmlText.GetXML().Serialise();
    }
    std::string Written(OBTxeText& text)
    {
        OBXMLText xmlText(*mXML, text);
        return Written(xmlText);
    }
    std::string Written(OBScript& script)
    {
        OBSPXMLText xmlText(*mXML, *script.GetText());
        return Written(xmlText);
    }
    // Parses the document and reads its Content into the text.
    void Read(OBXMLText& xmlText, const std::string& document)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with an unread text and reports further failures.
        ASSERT_TRUE(mXML->Parse(document)) << document;
        xmlText.ReadContentElement("Content");
    }
    void Read(OBTxeText& text, const std::string& document)
    {
        OBXMLText xmlText(*mXML, text);
        Read(xmlText, document);
    }
    void Read(OBScript& script, const std::string& document)
    {
        OBSPXMLText xmlText(*mXML, *script.GetText());
        Read(xmlText, document);
    }
    // Reads the Content's paragraphs one by one, as elements inside any other element are read.
    void ReadParagraphsOneByOne(OBScript& script, const std::string& document)
    {
        ASSERT_TRUE(mXML->Parse(document));
        // ReadContentElement finds Content by its name, but the node reader starts from the
        // current node, so the move has to be made here.
        ASSERT_TRUE(mXML->MoveToChild("Content"));
        OBSPXMLText xmlText(*mXML, *script.GetText());
        xmlText.CreateNodeReader()->Read();
    }
    static std::string All(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, false); }

    std::unique_ptr<OBXML> mXML = OBXMLFactory::Instance()->Create();
};

// The names of the attributes of the first element of that name, in the order written.
std::vector<std::string> AttributeNames(const std::string& document, const std::string& element)
{
    // The blank after the name keeps "Text" from matching a longer name, and also passes over
    // elements without attributes. An empty result therefore means that no element of this name
    // has any.
    std::size_t start = document.find("<" + element + " ");
    if (start == std::string::npos)
        return {};
    const std::size_t end = document.find('>', start);
    std::vector<std::string> names;
    // For Size="12" the match stands at the equals sign, and the name begins after the last blank
    // before it. A search that finds nothing gives npos, the largest value, which ends the loop as
    // well.
    for (std::size_t equals = document.find("=\"", start); equals < end; equals = document.find("=\"", start)) {
        const std::size_t nameStart = document.rfind(' ', equals) + 1;
        names.push_back(document.substr(nameStart, equals - nameStart));
        // Goes on behind the closing quote, since the value itself may hold blanks.
        start = document.find('"', equals + 2) + 1;
    }
    return names;
}

std::string Document(const std::string& content)
{
    return "<Ombrel><Content>" + content + "</Content></Ombrel>";
}

TEST_F(OBXMLTextTest, ATextWithSeveralRunsAndParagraphFormatsReadsBackAsItWas)
{
    OBTxeText text(nullptr, nullptr);
    // The offsets used below: "bold" is 6 to 10, "world" 11 to 16, "Centred" 17 to 24, the empty
    // paragraph is at 25 and "Last" begins at 26.
    text.InsertString("Hello bold world\rCentred\r\rLast", OBRangeSpec(0));
    OBFontDesc bold;
    bold.SetStyle(1);
    text.SetFontDesc(bold, OBRangeSpec(6, 10), false);
    OBFontDesc large;
    large.SetSize(18);
    large.SetTextColor(OBColor(0xFFFF, 0, 0));
    text.SetFontDesc(large, OBRangeSpec(11, 16), false);
    OBParagraphDesc centred;
    centred.SetAlignment(OBAlignment::Center);
    centred.SetLeftIndent(36);
    // An empty range is enough here, as a paragraph format applies to the whole paragraph around
    // the offset.
    text.SetParagraphDesc(centred, OBRangeSpec(17));
    const std::string written = Written(text);

    OBTxeText copy(nullptr, nullptr);
    Read(copy, written);

    EXPECT_EQ(All(copy), All(text));
    for (const auto& [start, end] : {std::pair{0, 6}, {6, 10}, {11, 16}, {17, 24}})
        EXPECT_EQ(copy.GetFontDesc(OBRangeSpec(start, end)), text.GetFontDesc(OBRangeSpec(start, end))) << start;
    for (std::int32_t offset : {0, 17, 25, 26})
        EXPECT_EQ(copy.GetParagraphDesc(OBRangeSpec(offset)), text.GetParagraphDesc(OBRangeSpec(offset))) << offset;
    // Writing the copy once more also catches differences at places the offsets above don't touch.
    EXPECT_EQ(Written(copy), written);
}

// Position and kind of each tab stop of the paragraph at the offset.
std::vector<std::pair<std::int32_t, std::int32_t>> TabStops(OBTxeText& text, std::int32_t offset)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> tabs;
    // The third value of the triple is left out, so comparisons made with this helper don't cover
    // it.
    for (const OBValueTriple& tab : text.TabsAt(OBRangeSpec(offset)))
        tabs.emplace_back(tab.GetFirst(), tab.GetSecond());
    return tabs;
}

TEST_F(OBXMLTextTest, TabStopsGoToTheParagraphThatHoldsThemAndOnlyExactKindsAndPlacesAreKept)
{
    // Of the five stops two are kept: "left" is not the exact word, -1 lies before the margin and
    // "x" is no number. The stops follow the Text of the second paragraph and must not spill over
    // to its neighbours.
    const std::string document =
        Document(R"(<Paragraph><Text>One</Text></Paragraph><Paragraph><Text>Two</Text><Tabstops>)"
                 R"(<Tabstop Position="1" Type="Left"/><Tabstop Position="1.5" Type="left"/>)"
                 R"(<Tabstop Position="-1" Type="Right"/><Tabstop Position="x" Type="Center"/>)"
                 R"(<Tabstop Position="3" Type="Right"/></Tabstops></Paragraph>)"
                 R"(<Paragraph><Text>Three</Text></Paragraph>)");
    OBTxeText text(nullptr, nullptr);
    Read(text, document);
    EXPECT_EQ(All(text), "One\rTwo\rThree");
    EXPECT_TRUE(TabStops(text, 0).empty());
    // Positions are inches in the document and points in the text: 1 becomes 72 and 3 becomes 216.
    // The kinds are 1 for Left and 3 for Right.
    EXPECT_EQ(TabStops(text, 4), (std::vector<std::pair<std::int32_t, std::int32_t>>{{72, 1}, {216, 3}}));
    EXPECT_TRUE(TabStops(text, 8).empty());

    // A script paragraph passes over them.
    std::unique_ptr<OBScript> script = NewScript();
    Read(*script, document);
    EXPECT_EQ(All(*script->GetText()), "One\rTwo\rThree");
    EXPECT_TRUE(TabStops(*script->GetText(), 4).empty());
    EXPECT_EQ(Written(*script).find("Tabstop"), std::string::npos);
}

TEST_F(OBXMLTextTest, TabStopsAreWrittenLastOnlyInParagraphsThatHaveThemAndReadBackTheSame)
{
    OBTxeText text(nullptr, nullptr);
    // The paragraphs begin at 0, 6, 14, 23 and 24. The one at 23 is empty and still gets a tab
    // stop, while the first and the last have none.
    text.InsertString("Plain\rOne\tTab\rTwo\tTabs\r\rLast", OBRangeSpec(0));
    text.SetTab(OBValueTriple(54, 2, 1), OBRangeSpec(6));
    text.SetTab(OBValueTriple(36, 1, 1), OBRangeSpec(14));
    text.SetTab(OBValueTriple(180, 4, 1), OBRangeSpec(14));
    text.SetTab(OBValueTriple(108, 3, 1), OBRangeSpec(23));
    const std::string written = Written(text);

    // Finds the start of the second paragraph, the first one opened after a paragraph has closed.
    const std::size_t second = written.find("<Paragraph", written.find("</Paragraph>"));
    // The first Tabstops of the whole document is also the first one from the second paragraph on,
    // so the first paragraph has none.
    EXPECT_EQ(written.find("<Tabstops>"), written.find("<Tabstops>", second)) << written;
    EXPECT_GT(written.find("<Tabstops>"), written.find("</Text>", second)) << written;
    EXPECT_NE(written.find(R"(<Tabstop Position="0.75" Type="Center"/>)"), std::string::npos) << written;
    // The line break and the eight blanks belong to the search: they show that the two stops
    // follow each other directly, and they depend on the serialiser's two blanks per level. The
    // positions are 36 / 72 and 180 / 72.
    EXPECT_NE(written.find(R"(<Tabstop Position="0.50" Type="Left"/>)" "\n"
                           R"(        <Tabstop Position="2.50" Type="Decimal"/>)"),
              std::string::npos)
        << written;

    OBTxeText copy(nullptr, nullptr);
    Read(copy, written);
    for (std::int32_t offset : {0, 6, 14, 23, 24})
        EXPECT_EQ(TabStops(copy, offset), TabStops(text, offset)) << offset;
    EXPECT_EQ(Written(copy), written);
}

TEST_F(OBXMLTextTest, ATextsFontAttributesComeInTheirFixedOrder)
{
    OBTxeText text(nullptr, nullptr);
    text.InsertString("Words", OBRangeSpec(0));
    // All seven are expected although the test sets no format: a plain text has no element whose
    // font could stand in for missing attributes.
    const std::vector<std::string> order{"Font",       "Size",       "Style",         "Color",
                                         "Background", "RevisionID", "AdornmentStyle"};
    EXPECT_EQ(AttributeNames(Written(text), "Text"), order);
}

TEST_F(OBXMLTextTest, ParagraphsAreFoundWhereverTheyStandAndJoinedByOneMark)
{
    // The mark goes between paragraphs and not after each, so two paragraphs give one mark and an
    // empty first one gives "\rB". Blanks between Text elements and characters outside of them are
    // not taken into the text.
    const struct {
        const char* name;
        std::string content;
        std::string text;
    } cases[]{
        {"two paragraphs", "<Paragraph><Text>A</Text></Paragraph><Paragraph><Text>B</Text></Paragraph>", "A\rB"},
        {"wrapped in Foo", "<Foo><Paragraph><Text>A</Text></Paragraph></Foo><Paragraph><Text>B</Text></Paragraph>",
         "A\rB"},
        {"an empty first", "<Paragraph><Text/></Paragraph><Paragraph><Text>B</Text></Paragraph>", "\rB"},
        {"runs, comments and blanks", "\n <!-- x --><Paragraph><Text>A</Text> <Text>B</Text></Paragraph>", "AB"},
        {"no paragraph", "<Foo>stray</Foo>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty text, as content left from the case before would show up in the
        // comparison.
        OBTxeText text(nullptr, nullptr);
        Read(text, Document(c.content));
        EXPECT_EQ(All(text), c.text);
    }
}

TEST_F(OBXMLTextTest, ATextWithoutAttributesTakesTheFormatAtTheEndOfTheText)
{
    OBTxeText text(nullptr, nullptr);
    Read(text, Document(R"(<Paragraph><Text Style="Bold" Size="18">A</Text><Text>B</Text></Paragraph>)"));

    // The B has taken over the bold style and the size of the A read just before it. In a script
    // such a Text takes the font of the paragraph's element instead.
    const OBFontDesc second = text.GetFontDesc(OBRangeSpec(1, 2));
    EXPECT_EQ(second.GetStyle(), 1u);
    EXPECT_EQ(second.GetSize(), 18);
}

TEST_F(OBXMLTextTest, CharactersMacOSRomanCannotHoldAreReadAsQuestionMarksAndCounted)
{
    OBTxeText text(nullptr, nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "b"
    // would become part of it. The three bytes before it are an arrow, the two after it an e with
    // an acute accent.
    Read(text, Document("<Paragraph><Text>a\xE2\x86\x92" "b\xC3\xA9</Text></Paragraph>"));

    // The accented letter exists in Mac OS Roman as 0x8E and is converted. The arrow does not, and
    // its three bytes become one question mark, counted once.
    EXPECT_EQ(All(text), "a?b\x8E");
    EXPECT_EQ(mXML->CountReplacedCharacters(), 1u);
}

TEST_F(OBXMLTextTest, AScriptParagraphInItsElementsFormatCarriesOnlyItsType)
{
    auto script = NewScript();
    script->GetText()->InsertString("Birds sing.\r\rMore.", OBRangeSpec(0));
    // The text is 18 characters long, so the range takes in all three paragraphs, including the
    // empty one at 12.
    SetElement(*script, "Action", 0, 18);

    const std::string written = Written(*script);

    EXPECT_NE(written.find("<Paragraph Type=\"Action\">\n      <Text>Birds sing.</Text>\n    </Paragraph>"),
              std::string::npos)
        << written;
    // An empty paragraph still writes a Text, with nothing in it.
    EXPECT_NE(written.find("<Paragraph Type=\"Action\">\n      <Text></Text>\n    </Paragraph>"), std::string::npos)
        << written;
}

TEST_F(OBXMLTextTest, AScriptParagraphWritesItsFormatThenNumberBookmarkLabelAndType)
{
    auto script = NewScript();
    OBTxeText& text = *script->GetText();
    text.InsertString("EXT. PARK", OBRangeSpec(0));
    SetElement(*script, "Scene Heading", 0, 0);
    // The indent of 20 differs from the element's 54. One such difference is enough for the whole
    // paragraph format to be written, which is why all eight format attributes are expected below.
    text.SetParagraphDesc(OBParagraphDescLeftIndent(20), OBRangeSpec(0));
    OBSPParagraphRun& run = AddRun(*script, 0, 9);
    // Set in another order than the expected one, Number, Bookmark, Label, so the order must come
    // from the writer.
    run.SetLabel("Act one");
    run.SetBookmark("start");
    run.SetNumber("12A");

    const std::vector<std::string> order{"Alignment",  "Spacing",     "SpaceBefore",   "Leading", "LeftIndent",
                                         "RightIndent", "FirstIndent", "StartsNewPage", "Number",  "Bookmark",
                                         "Label",       "Type"};
    const std::string written = Written(*script);
    EXPECT_EQ(AttributeNames(written, "Paragraph"), order);
    // The run keeps the element's font, so its Text carries none.
    EXPECT_TRUE(AttributeNames(written, "Text").empty());
}

TEST_F(OBXMLTextTest, AScriptParagraphTakesItsElementByTypeAndAnActionOtherwise)
{
    auto script = NewScript();
    // The second paragraph has an unknown type, the third one in the wrong case and the fourth
    // none at all. The three of them become Action.
    Read(*script, Document(R"(<Paragraph Type="Character"><Text>JOHN</Text></Paragraph>)"
                           R"(<Paragraph Type="Nonsense"><Text>a</Text></Paragraph>)"
                           R"(<Paragraph Type="character"><Text>b</Text></Paragraph>)"
                           R"(<Paragraph><Text>c</Text></Paragraph>)"));

    EXPECT_EQ(All(*script->GetText()), "JOHN\ra\rb\rc");
    const OBElement* character = script->GetElements().FindByName("Character");
    const OBElement* action = script->GetElements().FindByName("Action");
    // "JOHN" and its mark take up 0 to 4, so the one-letter paragraphs begin at 5, 7 and 9.
    for (const auto& [offset, element] : {std::pair{0, character}, {5, action}, {7, action}, {9, action}})
        EXPECT_EQ(script->GetElementOfParagraph(OBTextPosition(offset)), element) << offset;
    // Text without attributes takes the paragraph element's font.
    EXPECT_EQ(script->GetText()->GetFontDesc(OBRangeSpec(0, 4)).GetSize(), character->GetFontSpec().GetSize());
}

TEST_F(OBXMLTextTest, AScriptParagraphKeepsItsNumberBookmarkAndLabelInItsRun)
{
    auto script = NewScript();
    Read(*script, Document(R"(<Paragraph Type="Action"><Text>a</Text></Paragraph>)"
                           R"(<Paragraph Type="Scene Heading" Number="12A" Bookmark="b" Label="l">)"
                           R"(<Text>INT. HALL</Text></Paragraph>)"));

    // The "a" and its mark put the second paragraph at 2, and the nine characters of "INT. HALL"
    // end it at 11.
    auto* run = dynamic_cast<OBSPParagraphRun*>(script->GetText()->ParagraphDataMgr().FindRunAt(2));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetRange(), (OBGenericRange<std::int32_t>{2, 11}));
    EXPECT_EQ(run->GetNumber(), "12A");
    EXPECT_EQ(run->GetBookmark(), "b");
    EXPECT_EQ(run->GetLabel(), "l");
    // A paragraph without any of the three attributes gets no run.
    EXPECT_EQ(script->GetText()->ParagraphDataMgr().FindRunAt(0), nullptr);
}

TEST_F(OBXMLTextTest, AnElementWithoutAReaderIsPassedOverButTheTextsInItAreRead)
{
    auto script = NewScript();
    Read(*script, Document(R"(<Paragraph Type="Action"><Text>a</Text>)"
                           R"(<Margin Width="3"><Text>in</Text></Margin>)"
                           R"(<Text>b</Text></Paragraph>)"));

    // The inner text lands between "a" and "b", in document order and in the same paragraph; the
    // Width has no effect.
    EXPECT_EQ(All(*script->GetText()), "ainb");
}

TEST_F(OBXMLTextTest, AScriptReadsBackAsItWasWritten)
{
    auto script = NewScript();
    OBTxeText& text = *script->GetText();
    // The paragraphs begin at 0, 10, 15 and 28, and "there" is 21 to 26.
    text.InsertString("EXT. PARK\rJOHN\rHello there.\rBirds sing.", OBRangeSpec(0));
    for (const auto& [name, start] :
         {std::pair{"Scene Heading", 0}, {"Character", 10}, {"Dialogue", 15}, {"Action", 28}})
        SetElement(*script, name, start, start);
    OBFontDesc bold;
    bold.SetStyle(1);
    text.SetFontDesc(bold, OBRangeSpec(21, 26), false);
    // Differs from the Action indent of 72, so this paragraph has to carry a format of its own
    // through the document.
    text.SetParagraphDesc(OBParagraphDescLeftIndent(30), OBRangeSpec(28));
    AddRun(*script, 0, 9).SetNumber("1");
    const std::string written = Written(*script);

    // The document names elements by type but doesn't describe them, so the copy needs the same
    // four elements to give the same result.
    auto copy = NewScript();
    Read(*copy, written);

    EXPECT_EQ(All(*copy->GetText()), All(text));
    for (std::int32_t offset : {0, 10, 15, 28})
        EXPECT_EQ(copy->GetElementOfParagraph(OBTextPosition(offset))->GetName(),
                  script->GetElementOfParagraph(OBTextPosition(offset))->GetName());
    EXPECT_EQ(Written(*copy), written);
}

// Paragraphs of kinds seen before go into the text together; the others are read one by one among them.
TEST_F(OBXMLTextTest, AScriptsContentReadsAsItsParagraphsReadOneByOne)
{
    // One paragraph of each element in its plain form, with blanks around a Text and an escaped
    // character as the only extras.
    const std::string plain = R"(<Paragraph Type="Scene Heading"><Text>INT. HALL</Text></Paragraph>)"
                              R"(<Paragraph Type="Action"><Text>Rain falls.</Text></Paragraph>)"
                              R"(<Paragraph Type="Character"><Text>JOHN</Text></Paragraph>)"
                              R"(<Paragraph Type="Dialogue">  <Text>Hello, &amp; goodbye.</Text>  </Paragraph>)";
    // Paragraphs that depart from the plain form in different ways: several runs, a format or
    // number of their own, an empty or missing Text, a comment, tabs, an unknown type, other
    // elements inside or around them. The line breaks are character references because an XML
    // parser turns a literal carriage return into a line feed.
    const std::string mixed =
        R"(<Paragraph Type="Action"><Text>He </Text><Text Style="Bold">runs</Text><Text Size="9">.</Text></Paragraph>)"
        R"(<Paragraph Type="Dialogue" LeftIndent="1.00"><Text>Wait.</Text></Paragraph>)"
        R"(<Paragraph Type="Action"><Text></Text><Text>Tab	stop.</Text><!-- note --></Paragraph>)"
        R"(<Paragraph Type="Action"><Text>Line&#13;break.</Text></Paragraph>)"
        R"(<Paragraph Type="Action"><Text>Sixteen letters!&#10;then a line.</Text></Paragraph>)"
        R"(<Paragraph Type="Action"><Text>Tabs	in	words,	and	at the end&#13;</Text></Paragraph>)"
        R"(<Paragraph Type="Scene Heading" Number="2"><Text>EXT. PARK</Text></Paragraph>)"
        R"(<Paragraph Type="Action"><Text>a</Text><Margin><Text>in</Text></Margin></Paragraph>)"
        R"(<Paragraph Type="Character"></Paragraph>)"
        R"(<Margin><Paragraph Type="Dialogue"><Text>Inside.</Text></Paragraph></Margin>)"
        R"(<Paragraph Type="Nonsense"><Text Font="Courier" Color="#FFFF00000000">Red.</Text></Paragraph>)"
        R"(<Paragraph Type="Action"><Text>Old, </Text><Text RevisionID="2">revised.</Text></Paragraph>)";
    // With the plain block given twice at the start, the second one meets kinds already seen. The
    // later blocks make the reading switch between the two ways several times, with text on both
    // sides of each switch.
    const std::string document = Document(plain + plain + mixed + plain + mixed + plain + plain);

    auto together = NewScript();
    Read(*together, document);
    auto oneByOne = NewScript();
    ReadParagraphsOneByOne(*oneByOne, document);

    OBTxeText& read = *together->GetText();
    OBTxeText& expected = *oneByOne->GetText();
    // The comparisons by offset mean something only if both texts are the same, so the test stops
    // here if they aren't.
    ASSERT_EQ(All(read), All(expected));
    for (std::int32_t offset = 0; offset <= read.TextLength(); ++offset) {
        // At the last offset the range is empty, which asks for the format at the end of the text.
        const OBRangeSpec character(offset, std::min(offset + 1, read.TextLength()));
        EXPECT_TRUE(read.GetFontDesc(character) == expected.GetFontDesc(character)) << offset;
        EXPECT_TRUE(read.GetParagraphDesc(character) == expected.GetParagraphDesc(character)) << offset;
        EXPECT_EQ(read.GetStyleSheetID(character).GetStyleID(), expected.GetStyleSheetID(character).GetStyleID())
            << offset;
    }
    EXPECT_EQ(Written(*together), Written(*oneByOne));
}

TEST_F(OBXMLTextTest, AScriptTooLongForOneInsertionReadsAsItsParagraphsReadOneByOne)
{
    std::string action;
    // Twenty sentences of 53 characters make 1,060 per action. With the other paragraphs and the
    // marks a scene has about 1,095, and 70 scenes about 76,600.
    for (int sentence = 0; sentence < 20; ++sentence)
        action += "Rain falls on the roof, and on the roads, and on us. ";
    std::string content;
    for (int scene = 0; scene < 70; ++scene)
        content += R"(<Paragraph Type="Scene Heading"><Text>INT. HALL - DAY</Text></Paragraph>)"
                   R"(<Paragraph Type="Action"><Text>)" + action + R"(</Text></Paragraph>)"
                   R"(<Paragraph Type="Character"><Text>JOHN</Text></Paragraph>)"
                   R"(<Paragraph Type="Dialogue"><Text>Hello.</Text><Text Style="Bold">Again.</Text></Paragraph>)";
    const std::string document = Document(content);

    auto together = NewScript();
    Read(*together, document);
    auto oneByOne = NewScript();
    ReadParagraphsOneByOne(*oneByOne, document);

    // Guards the premise of the test: a shorter document could pass without ever reaching the
    // length that matters, 65,536 characters.
    EXPECT_GT(together->GetText()->TextLength(), 64 * 1024);
    EXPECT_EQ(All(*together->GetText()), All(*oneByOne->GetText()));
    EXPECT_EQ(Written(*together), Written(*oneByOne));
}

// An empty paragraph shows its mark's font, and the mark goes in only with the paragraph after it, which may be of a
// kind read before.
TEST_F(OBXMLTextTest, EmptyScriptParagraphsReadBackInTheFontsTheyWereWrittenIn)
{
    auto script = NewScript();
    OBTxeText& text = *script->GetText();
    // The empty paragraphs are at 12, 24 and 25; the others begin at 0, 13, 19 and 26.
    text.InsertString("Birds sing.\r\rRain.\rJOHN\r\r\rHello.", OBRangeSpec(0));
    for (const auto& [name, start] : {std::pair{"Action", 0}, {"Scene Heading", 12}, {"Action", 13},
                                      {"Character", 19}, {"Dialogue", 24}, {"Dialogue", 25}, {"Dialogue", 26}})
        SetElement(*script, name, start, start);
    OBFontDesc bold;
    bold.SetStyle(1);
    // Covers nothing but the mark of the second empty Dialogue, so 24 and 25 share an element and
    // differ in their font alone.
    text.SetFontDesc(bold, OBRangeSpec(25, 26), false);
    const std::string written = Written(*script);

    // Both ways of reading have to restore the fonts of the marks, so each gets a fresh copy and
    // the same checks.
    for (const bool together : {true, false}) {
        auto copy = NewScript();
        if (together)
            Read(*copy, written);
        else
            ReadParagraphsOneByOne(*copy, written);
        // At 12 the font is that of an element which neither neighbour has, so a mark that took
        // its font from the paragraph before or after would show.
        for (const std::int32_t empty : {12, 24, 25})
            EXPECT_TRUE(copy->GetText()->GetFontDesc(OBRangeSpec(empty)) == text.GetFontDesc(OBRangeSpec(empty)))
                << empty << (together ? " together" : " one by one");
        EXPECT_EQ(Written(*copy), written);
    }
}

TEST_F(OBXMLTextTest, ReadingAScriptTellsItsObserversOnceThatItsTextChanged)
{
    class Counter : public OBObserver {
    public:
        void Notify(const OBNotification& /*notification*/) override { ++count; }
        int count = 0;
    } counter;
    auto script = NewScript();
    const OBTextInterface* sender = script->GetText();
    // The observer is added after NewScript, so changes made while setting up the script aren't
    // counted.
    OBNotificationCenter::Instance().AddObserver(&counter, kTextChanged, sender);
    // Three paragraphs with different elements, one with a style and one with an indent of its
    // own, so that a notification for each insertion or format change would bring the count above
    // one.
    Read(*script, Document(R"(<Paragraph Type="Scene Heading"><Text>EXT. PARK</Text></Paragraph>)"
                           R"(<Paragraph Type="Character"><Text Style="Bold">JOHN</Text></Paragraph>)"
                           R"(<Paragraph Type="Dialogue" LeftIndent="1.00"><Text>Hello.</Text></Paragraph>)"));
    // The centre lives on after the test while the counter is a local object, so it must be taken
    // out before it goes out of scope.
    OBNotificationCenter::Instance().RemoveObserver(&counter, "");

    EXPECT_EQ(counter.count, 1);
}

} // namespace
