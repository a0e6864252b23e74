/*
 * Exercises a cursor over an XML document: building, parsing, moving about, copying and saving.
 * Strings given to and read from the cursor are in Mac OS Roman, while saved documents are UTF-8,
 * so many tests save a tree and parse it again to see that nothing was lost. Adding a child moves
 * the cursor to it, and a move that fails reports false. A parse replaces the document when it
 * succeeds, and editing or saving needs a document to exist first.
 */
#include "Core/Common/base/OBException.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::unique_ptr<OBXML> NewCursor()
{
    return OBXMLFactory::Instance()->Create();
}

// Parses into a new cursor, which then stands on the document's root element. The check does not
// stop the test, because Google Test's fatal assertions cannot be used in a function that returns
// a value.
std::unique_ptr<OBXML> Parsed(std::string_view bytes)
{
    auto xml = NewCursor();
    EXPECT_TRUE(xml->Parse(bytes)) << bytes;
    return xml;
}

// Six elements in all, with A on both sides of B and a text and a comment between siblings, so
// that searches by direction and by node type can be told apart.
constexpr std::string_view kSiblings =
    R"(<Script><A n="1"/>text<B id="2"/><!--c--><A n="3"/><C><D/></C></Script>)";

} // namespace

TEST(OBXercesXML, NewDocumentWritesOnlyItsRoot)
{
    auto xml = NewCursor();
    xml->NewDocument("Script");
    EXPECT_FALSE(xml->MoveToFirstChild());
    auto reread = Parsed(xml->Serialise());
    EXPECT_EQ(reread->GetNodeName(), "Script");
    EXPECT_EQ(reread->CountElements(), 1);
}

TEST(OBXercesXML, BuildsWritesAndReadsBackATree)
{
    auto xml = NewCursor();
    xml->NewDocument("Script");
    xml->AppendChild("Paragraph");
    xml->SetAttribute("Type", "Action");
    xml->SetAttribute("Number", -42);
    // The bytes D2, D3 and C9 are curly quotes and an ellipsis in Mac OS Roman. The returns matter
    // because an XML parser turns a raw one into a line feed, so they come back intact only if
    // they are written as character references.
    xml->AppendText("Hello \xD2world\xD3 & <all>\xC9\rnext\r\n  ");
    // Without this step the second Paragraph would become a child of the first.
    xml->MoveToParent();
    xml->AppendChild("Paragraph");

    auto reread = Parsed(xml->Serialise());
    EXPECT_EQ(reread->CountElements(), 3);
    ASSERT_TRUE(reread->MoveToChild("Paragraph"));
    EXPECT_EQ(reread->GetAttribute("Type"), "Action");
    EXPECT_EQ(reread->GetIntAttribute("Number"), -42);
    EXPECT_EQ(reread->GetText(), "Hello \xD2world\xD3 & <all>\xC9\rnext\r\n  ");
    EXPECT_TRUE(reread->MoveToNextSibling("Paragraph"));
    EXPECT_FALSE(reread->MoveToNextSibling("Paragraph"));
}

TEST(OBXercesXML, WritesUTF8AndIsStableAcrossSaves)
{
    auto xml = Parsed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                      "<Script><P a=\"\xE9\">caf\xE9</P><P/></Script>");
    const std::string first = xml->Serialise();
    EXPECT_NE(first.find("encoding=\"UTF-8\""), std::string::npos);
    EXPECT_NE(first.find("caf\xC3\xA9"), std::string::npos);
    // Saving twice gives the same bytes, so writing does not alter the tree. Parsing the result
    // and saving again must not change it either.
    EXPECT_EQ(xml->Serialise(), first);
    EXPECT_EQ(Parsed(first)->Serialise(), first);
}

TEST(OBXercesXML, SavingKeepsTextBesideElementsAndTheTreeAsTheyWere)
{
    const std::string mixed = "<Q>Hello <b>bold</b> world\n<i> </i></Q>";
    auto xml = Parsed("<!DOCTYPE Script [<!ENTITY e \"ee\">]><!--top-->"
                      "<Script>\n\t<P><Text> </Text><!--note--></P>" + mixed + "&e;</Script>");
    ASSERT_TRUE(xml->MoveToFirstChild());
    // The cursor is put on white space between elements, the kind of node that a writer laying out
    // the tree in place would replace.
    const OBXMLNode whiteSpace = xml->GetCurrentNode();

    const std::string first = xml->Serialise();
    EXPECT_NE(first.find(mixed), std::string::npos) << first;
    EXPECT_NE(first.find("<Text> </Text>"), std::string::npos) << first;
    EXPECT_NE(first.find("<!DOCTYPE Script [<!ENTITY e \"ee\">]>\n<!--top-->\n"), std::string::npos);
    EXPECT_EQ(Parsed(Parsed(first)->Serialise())->Serialise(), first);

    // The same node with the same value shows that the layout went to the output alone.
    EXPECT_EQ(xml->GetCurrentNode(), whiteSpace);
    EXPECT_EQ(xml->GetNodeValue(), "\n\t");
    EXPECT_TRUE(xml->MoveToNextSibling("P"));
}

TEST(OBXercesXML, ElementOnlyContentIsLaidOutOnIndentedLinesDownToTheFirstMixedContent)
{
    // P holds elements and a comment, so the blanks between them give way to new lines, two spaces
    // deeper at each level. Q has text of its own and is written as it stands, down to the line
    // break in b, although b alone holds no other text. The blanks in R are its whole content and
    // are kept.
    auto xml = Parsed("<Script>\n <P a=\"1\"><Text>Hi</Text>  <!--c--></P>"
                      "<Q>mixed <b>\n<c/></b></Q><R>  </R><?pi x?><S><T><U/></T></S></Script>");

    const std::string written = xml->Serialise();
    EXPECT_EQ(written.substr(written.find("<Script>")), "<Script>\n"
                                                         "  <P a=\"1\">\n"
                                                         "    <Text>Hi</Text>\n"
                                                         "    <!--c-->\n"
                                                         "  </P>\n"
                                                         "  <Q>mixed <b>\n<c/></b></Q>\n"
                                                         "  <R>  </R>\n"
                                                         "  <?pi x?>\n"
                                                         "  <S>\n"
                                                         "    <T>\n"
                                                         "      <U/>\n"
                                                         "    </T>\n"
                                                         "  </S>\n"
                                                         "</Script>\n");
}

TEST(OBXercesXML, TextIsEscapedAsTheLibrarysSerialiserEscapesIt)
{
    auto xml = NewCursor();
    xml->NewDocument("Script");
    // A greater-than sign is escaped wherever it occurs, which also breaks up the sequence that
    // XML forbids in text. Quotes, tabs and line feeds stay as they are, but a return becomes a
    // reference.
    xml->AppendText("a & b < c > d \" e ' f \r g \t h \n i \xD2j\xD3 ]]> k");

    const std::string written = xml->Serialise();
    EXPECT_EQ(written.substr(written.find("<Script>")),
              "<Script>a &amp; b &lt; c &gt; d \" e ' f &#xD; g \t h \n i \xE2\x80\x9Cj\xE2\x80\x9D ]]&gt; k</Script>\n");
}

TEST(OBXercesXML, TextMacOSRomanCannotHoldIsReadAsQuestionMarksAndCounted)
{
    // The euro sign has a place in Mac OS Roman, at DB, but the two Chinese characters have none,
    // so each becomes one question mark and the count is 2. Starting a new document resets the
    // count.
    auto xml = Parsed("<P>\xE2\x82\xAC\xE4\xB8\xAD\xE6\x96\x87</P>");
    EXPECT_EQ(xml->GetText(), "\xDB??");
    EXPECT_EQ(xml->CountReplacedCharacters(), 2u);
    xml->NewDocument("Fresh");
    EXPECT_EQ(xml->CountReplacedCharacters(), 0u);
}

TEST(OBXercesXML, CleansTextAndAttributeValues)
{
    auto xml = NewCursor();
    xml->NewDocument("Script");
    // The length is given because the text contains a zero byte, which would otherwise end it. The
    // literal is split because b is a hexadecimal digit and would be taken into the escape before
    // it.
    xml->AppendText(std::string("a\x01" "b\0c", 5));
    xml->SetAttribute("v", "x\x0By\tz\n\r");
    auto reread = Parsed(xml->Serialise());
    EXPECT_EQ(reread->GetText(), "abc");
    EXPECT_EQ(reread->GetAttribute("v"), "xy\tz\n\r");
    // Tab, line feed and return are the control characters below space that XML permits, so they
    // stay. 7F and the byte above it pass through too.
    EXPECT_EQ(OBXMLFactory::Instance()->MakeXMLSafe("a\x0B" "b\t\n\r\x7F\xD2"), "ab\t\n\r\x7F\xD2");
}

TEST(OBXercesXML, ReadsIntegerAttributesAsTheCLibraryDoes)
{
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit. An absent attribute, a value without a number and one too large for an int all
    // give -1, which a caller cannot tell from a stored -1.
    const std::pair<const char*, int> cases[] = {
        {R"(<P v="12abc"/>)", 12},        {R"(<P v=" -7"/>)", -7}, {R"(<P v="+5"/>)", 5},
        {R"(<P v="abc"/>)", -1},          {R"(<P v=""/>)", -1},    {R"(<P/>)", -1},
        {R"(<P v="+-5"/>)", -1},          {R"(<P v="99999999999"/>)", -1},
    };
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(Parsed(document)->GetIntAttribute("v"), expected) << document;
}

TEST(OBXercesXML, MoveToSiblingPrefersItselfThenFollowingThenNearestPreceding)
{
    auto xml = Parsed(kSiblings);
    ASSERT_TRUE(xml->MoveToChild("B"));
    EXPECT_TRUE(xml->MoveToSibling("B"));
    EXPECT_EQ(xml->GetAttribute("id"), "2");
    // An A stands on either side of B. The following one, with n of 3, wins over the one before.
    EXPECT_TRUE(xml->MoveToSibling("A"));
    EXPECT_EQ(xml->GetAttribute("n"), "3");

    ASSERT_TRUE(xml->MoveToSibling("C"));
    // No A follows C, so the search goes backwards and finds the nearer one, 3, before 1.
    EXPECT_TRUE(xml->MoveToSibling("A"));
    EXPECT_EQ(xml->GetAttribute("n"), "3");
    ASSERT_TRUE(xml->MoveToSibling("B"));
    const OBXMLNode onB = xml->GetCurrentNode();
    EXPECT_FALSE(xml->MoveToSibling("Missing"));
    EXPECT_FALSE(xml->MoveToChild("Missing"));
    EXPECT_FALSE(xml->MoveToNextSibling("B"));
    // The three failed searches leave the cursor where it was. The last fails because it starts
    // after the current node, unlike MoveToSibling, which accepts the node itself.
    EXPECT_EQ(xml->GetCurrentNode(), onB);
}

TEST(OBXercesXML, AnswersAboutNodesOfEveryType)
{
    auto xml = Parsed(kSiblings);
    EXPECT_EQ(xml->GetNodeType(), OBXMLNodeType::kElement);
    EXPECT_EQ(xml->CountElements(), 6);
    ASSERT_TRUE(xml->MoveToChild("B"));
    EXPECT_TRUE(xml->HasPreviousSiblingOfType(OBXMLNodeType::kText));
    EXPECT_FALSE(xml->HasPreviousSiblingOfType(OBXMLNodeType::kComment));
    ASSERT_TRUE(xml->MoveToNextSibling());
    EXPECT_EQ(xml->GetNodeType(), OBXMLNodeType::kComment);
    EXPECT_EQ(xml->GetNodeValue(), "c");
    EXPECT_FALSE(xml->HasAttribute("n"));
    EXPECT_EQ(xml->GetAttribute("n"), "");
    // A comment has no attributes, so setting and removing one does nothing and must not throw.
    xml->SetAttribute("n", "ignored");
    xml->RemoveAttribute("n");
    EXPECT_TRUE(xml->MoveToNextSibling());
    EXPECT_TRUE(xml->HasAttribute("n"));
    xml->RemoveAttribute("n");
    EXPECT_FALSE(xml->HasAttribute("n"));
}

TEST(OBXercesXML, MoveToNextClimbsOneLevelOnly)
{
    auto xml = Parsed("<R><A><B><C/></B></A><E/></R>");
    std::vector<std::string> visited{xml->GetNodeName()};
    while (xml->MoveToNext())
        visited.push_back(xml->GetNodeName());
    // C has no sibling, so the walk climbs to B, finds none there either and gives up without
    // reaching E. The cursor stays on B, which is why a caller that needs its old position must
    // restore it.
    EXPECT_EQ(visited, (std::vector<std::string>{"R", "A", "B", "C"}));
    EXPECT_EQ(xml->GetNodeName(), "B");

    // With one level less, the climb from B ends on A, whose next sibling is E. A itself is not
    // visited again.
    auto flat = Parsed("<R><A><B/></A><E/></R>");
    visited = {flat->GetNodeName()};
    while (flat->MoveToNext())
        visited.push_back(flat->GetNodeName());
    EXPECT_EQ(visited, (std::vector<std::string>{"R", "A", "B", "E"}));
}

TEST(OBXercesXML, CurrentNodeHandlesComeBack)
{
    auto xml = Parsed(kSiblings);
    const OBXMLNode root = xml->GetCurrentNode();
    ASSERT_TRUE(xml->MoveToChild("C"));
    ASSERT_TRUE(xml->MoveToChild("D"));
    xml->SetCurrentNode(root);
    EXPECT_EQ(xml->GetNodeName(), "Script");
    // The root element's parent is the document node, which can be reached and has no parent of
    // its own.
    EXPECT_TRUE(xml->HasParent());
    ASSERT_TRUE(xml->MoveToParent());
    EXPECT_EQ(xml->GetNodeType(), OBXMLNodeType::kDocument);
    EXPECT_FALSE(xml->MoveToParent());
}

TEST(OBXercesXML, CopyToNewDocumentWrapsTheNodeInEmptyTextNodes)
{
    auto xml = Parsed(R"(<Script><E a="1">t<F/></E></Script>)");
    ASSERT_TRUE(xml->MoveToChild("E"));
    // The copy's root holds an empty text, the copied element and another empty text. Code that
    // goes through the children has to step over the first to reach E. The count of 3 takes in
    // root, E and F.
    auto copy = xml->CopyToNewDocument();
    EXPECT_EQ(copy->GetNodeName(), "root");

    ASSERT_TRUE(copy->MoveToFirstChild());
    EXPECT_EQ(copy->GetNodeType(), OBXMLNodeType::kText);
    EXPECT_EQ(copy->GetNodeValue(), "");
    ASSERT_TRUE(copy->MoveToNextSibling());
    EXPECT_EQ(copy->GetNodeName(), "E");
    EXPECT_EQ(copy->GetAttribute("a"), "1");
    EXPECT_EQ(copy->GetText(), "t");
    EXPECT_EQ(copy->CountElements(), 3);
    ASSERT_TRUE(copy->MoveToNextSibling());
    EXPECT_EQ(copy->GetNodeValue(), "");
    EXPECT_FALSE(copy->MoveToNextSibling());

    // The copy must own its nodes, since it is read here after its source has been destroyed.
    xml.reset();
    EXPECT_EQ(copy->GetNodeValue(), "");
}

TEST(OBXercesXML, MalformedDocumentsAreRefusedAndTheOldOneKept)
{
    auto xml = Parsed("<Old/>");
    // Covers empty input, crossed tags, a repeated attribute, an undefined entity, plain text, two
    // roots and bytes that are not UTF-8.
    const char* const malformed[] = {
        "", "<a><b></a>", "<a x='1' x='2'/>", "<a>&undefined;</a>", "not xml", "<a/><b/>",
        "<a>\xFF\xFE</a>",
    };
    for (const char* document : malformed)
        EXPECT_FALSE(xml->Parse(document)) << document;
    EXPECT_EQ(xml->GetNodeName(), "Old");
}

// The user is told which guard refused a document, not a list of every guard there is.
TEST(OBXercesXML, ARefusedDocumentSaysWhichGuardRefusedIt)
{
    // The tags are left open, so the nesting limit has to act while the document is being read,
    // before its end shows the missing end tags.
    std::string deep;
    for (int level = 0; level < 300; ++level)
        deep += "<a>";
    const std::string longText = "<S>" + std::string(5u << 20, 'x') + "</S>";
    const std::string longEntity = "<!DOCTYPE S [<!ENTITY e \"" + std::string(5000, 'x') + "\">]><S>&e;</S>";
    const struct {
        std::string document;
        const char* reason;
    } cases[] = {
        {deep, "nested more deeply"},
        {longText, "text longer"},
        {"<!DOCTYPE S [<!ENTITY e SYSTEM \"/etc/hostname\">]><S>&e;</S>", "outside the document"},
        {"<!DOCTYPE S [<!ENTITY % p SYSTEM \"other.dtd\"> %p;]><S/>", "outside the document"},
        {longEntity, "entity longer"},
    };
    for (const auto& c : cases) {
        auto xml = NewCursor();
        EXPECT_FALSE(xml->Parse(c.document)) << c.reason;
        const std::string told = xml->GetParseProblem().message;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    }
}

TEST(OBXercesXML, DocumentTypeThatWouldBeWrittenUnreadableIsRefused)
{
    // Saved entity values stand between double quotes, so the quotes inside this one would end it
    // early and the file could not be read again. An apostrophe causes no such clash.
    EXPECT_FALSE(NewCursor()->Parse(R"(<!DOCTYPE S [<!ENTITY e 'say "hi"'>]><S>&e;</S>)"));
    auto xml = Parsed(R"(<!DOCTYPE S [<!ENTITY e "it's">]><S>&e;</S>)");
    EXPECT_EQ(Parsed(xml->Serialise())->Serialise(), xml->Serialise());
}

TEST(OBXercesXML, BadEditsThrowAndCursorsWithoutDocumentAnswerEmpty)
{
    auto xml = NewCursor();
    EXPECT_FALSE(xml->MoveToFirstChild());
    EXPECT_FALSE(xml->HasParent());
    EXPECT_EQ(xml->GetNodeName(), "");
    EXPECT_EQ(xml->CountElements(), 0);
    // Questions get an empty answer without a document, but edits and saving throw.
    EXPECT_THROW(xml->AppendChild("A"), OBAssert);
    EXPECT_THROW((void)xml->Serialise(), OBAssert);

    xml->NewDocument("Script");
    EXPECT_THROW(xml->AppendChild("not a name"), OBException);
    EXPECT_THROW(xml->SetAttribute("1bad", "v"), OBException);
    // The names were rejected before anything was added, so the root is still the one element.
    EXPECT_EQ(xml->CountElements(), 1);
}

// The count is kept as the document is read and added to: an entity's elements count at each reference, a refused
// edit or parse adds none.
TEST(OBXercesXML, CountsTheElementsReadAndAdded)
{
    auto xml = Parsed(R"(<!DOCTYPE S [<!ENTITY e "<b/><b/>">]><S>&e;<c>&e;</c></S>)");
    // S and c, plus two b elements for each of the two references, make 6.
    EXPECT_EQ(xml->CountElements(), 6);
    EXPECT_FALSE(xml->Parse("<a><b></a>"));
    EXPECT_EQ(xml->CountElements(), 6);

    auto built = NewCursor();
    built->NewDocument("Script");
    built->AppendChild("A");
    EXPECT_THROW(built->AppendChild("not a name"), OBException);
    auto copied = Parsed("<S><c><b/><b/></c></S>");
    ASSERT_TRUE(copied->MoveToChild("c"));
    built->AppendCopy(*copied);
    // Script and A make 2, and the copied c with its two b elements adds 3. Parsing the saved text
    // counts the tree anew and must agree.
    EXPECT_EQ(built->CountElements(), 5);
    EXPECT_EQ(Parsed(built->Serialise())->CountElements(), 5);
}

TEST(OBXercesXML, ParsesFromMemoryAndWritesToStreams)
{
    OBMemObject source;
    const std::string document = "<Script><P>\xE2\x80\x9CHi\xE2\x80\x9D</P></Script>";
    source.Write(document.data(), static_cast<std::int32_t>(document.size()));
    auto xml = NewCursor();
    ASSERT_TRUE(xml->Parse(source));
    const std::string expected = xml->Serialise();

    OBMemObject direct;
    OBMemObject buffered;
    {
        OBOStream directStream(direct);
        // These bytes must not be in the result: Write replaces what the stream has already put
        // there.
        directStream.WriteBytes("stale", 5);
        xml->Write(directStream);
        OBOStream bufferedStream(buffered);
        // The buffered route must give the same bytes as the direct one.
        xml->WriteBuffered(bufferedStream);
    }
    for (const OBMemObject* written : {&direct, &buffered})
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(written->GetData()),
                              static_cast<std::size_t>(written->GetSize())),
                  expected);
}

TEST(OBXercesXML, WritesAttributesInTheOrderTheyWereSet)
{
    auto xml = NewCursor();
    xml->NewDocument("Ombrel");
    xml->SetAttribute("Version", 1);
    xml->SetAttribute("DocumentType", "Script");
    xml->SetAttribute("Template", "No");
    xml->AppendChild("Text");
    // The names are out of alphabetical order, so a writer that sorted them would fail here.
    for (const char* name : {"Font", "Size", "Style", "Color", "Background", "RevisionID", "AdornmentStyle"})
        xml->SetAttribute(name, "1");
    // Setting an attribute again keeps its place; a removed one that comes back goes last.
    xml->SetAttribute("Font", "Courier");
    xml->RemoveAttribute("Size");
    xml->SetAttribute("Size", "12");

    const std::string expected = R"(<Ombrel Version="1" DocumentType="Script" Template="No">
  <Text Font="Courier" Style="1" Color="1" Background="1" RevisionID="1" AdornmentStyle="1" Size="12"/>
</Ombrel>
)";
    const std::string saved = xml->Serialise();
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;

    // A parsed document keeps the file's order, and so does a copy of its nodes.
    auto reread = Parsed(saved);
    EXPECT_EQ(reread->Serialise(), saved);
    // The copied Ombrel goes inside the new one, which puts its tag two spaces in.
    auto copy = NewCursor();
    copy->NewDocument("Ombrel");
    copy->AppendCopy(*reread);
    EXPECT_NE(copy->Serialise().find(R"(<Ombrel>
  <Ombrel Version="1" DocumentType="Script" Template="No">)"),
              std::string::npos)
        << copy->Serialise();
}

// Enough attributes that the places are moved about as they grow, and removed ones leave gaps among them.
TEST(OBXercesXML, ManyElementsKeepTheirAttributeOrderThroughRemovals)
{
    auto xml = NewCursor();
    xml->NewDocument("Ombrel");
    std::string expected;
    for (int index = 0; index < 400; ++index) {
        xml->AppendChild("E");
        // The names run backwards through the alphabet, so neither sorting nor a lost place can
        // pass unnoticed.
        for (const char* name : {"z", "y", "x", "w"})
            xml->SetAttribute(name, index);
        const std::string value = std::to_string(index);
        // In every third element y is taken out of second place and set again, which gives the
        // order z, x, w, y.
        if (index % 3 == 0) {
            xml->RemoveAttribute("y");
            xml->SetAttribute("y", "again");
            expected += "<E z=\"" + value + "\" x=\"" + value + "\" w=\"" + value + "\" y=\"again\"/>";
        } else {
            expected += "<E z=\"" + value + "\" y=\"" + value + "\" x=\"" + value + "\" w=\"" + value + "\"/>";
        }
        xml->MoveToParent();
    }
    std::string saved = xml->Serialise();
    // Line breaks and indentation are removed from the saved text, and spaces from both sides, so
    // that the comparison rests on names, values and their order.
    std::erase(saved, '\n');
    std::erase(saved, ' ');
    std::erase(expected, ' ');
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;
    EXPECT_EQ(Parsed(xml->Serialise())->Serialise(), xml->Serialise());
}

TEST(OBXercesXML, AttributeValuesAreEscapedAsTheyWereBefore)
{
    auto xml = NewCursor();
    xml->NewDocument("Root");
    // Tab, line feed and return are written as references because a parser turns raw ones in an
    // attribute value into spaces. The greater-than sign stays plain here, unlike in text.
    xml->SetAttribute("b", "a&b<c>d\"e'f\tg\nh\ri");
    xml->SetAttribute("a", "");
    const std::string saved = xml->Serialise();
    EXPECT_NE(saved.find(R"(<Root b="a&amp;b&lt;c>d&quot;e'f&#x9;g&#xA;h&#xD;i" a=""/>)"), std::string::npos) << saved;
    EXPECT_EQ(Parsed(saved)->GetAttribute("b"), "a&b<c>d\"e'f\tg\nh\ri");
}
