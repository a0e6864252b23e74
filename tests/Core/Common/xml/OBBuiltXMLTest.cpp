// The cursor that builds documents to write must answer and write exactly as the DOM cursor does for the same edits.
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/xml/OBBuiltXML.h"
#include "Core/Common/xml/OBParsedXML.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Edits = std::function<void(OBXML&)>;

// A parsed document whose first child of the root is current, to be copied.
std::unique_ptr<OBXML> ParsedSource(std::string_view bytes)
{
    // Create gives the DOM cursor, so the source of a copy is of another kind than the building
    // cursor that receives it.
    auto source = OBXMLFactory::Instance()->Create();
    EXPECT_TRUE(source->Parse(bytes));
    source->MoveToFirstChild();
    return source;
}

void AppendCopyOfParsed(OBXML& xml, std::string_view bytes)
{
    // The source is destroyed at the end of this statement, so the receiving cursor has to take
    // what it needs during the call.
    xml.AppendCopy(*ParsedSource(bytes));
}

// The attributes of the names asked, read at once and shown in the names' order; "=" marks each one there.
std::string AttributesAtOnce(const OBXML& xml)
{
    // The names are not in alphabetical order, so an index that followed the stored attributes and
    // not this list would put values in the wrong place.
    static constexpr std::array<std::string_view, 4> kNames = {"a", "n", "b", "z"};
    std::array<std::string, kNames.size()> values;
    xml.GetAttributes(kNames, [&values](std::size_t index, std::string_view value) {
        // The "=" put in front makes even an empty value non-empty, so a second call for the same
        // name is caught. It also keeps an empty attribute, shown as "=", apart from an absent
        // one, shown as nothing.
        EXPECT_TRUE(values[index].empty()) << "handed twice: " << kNames[index];
        values[index] = "=" + std::string(value);
    });
    return values[0] + "," + values[1] + "," + values[2] + "," + values[3];
}

// Every node's answers, in document order.
std::string Walk(OBXML& xml)
{
    // Climbs until there is no parent, so the walk does not depend on where the edits left the
    // cursor. The cursor ends elsewhere than it began.
    while (xml.MoveToParent()) {
    }
    std::string seen;
    // Stops after 200 nodes, so a MoveToNext that never reached an end would fail the comparison
    // instead of hanging the test.
    int steps = 0;
    do {
        // One line for each node. Asking for attributes on nodes that have none is deliberate:
        // both cursors must give the same answers there too.
        seen += std::to_string(xml.GetNodeType()) + " " + xml.GetNodeName() + " [" + xml.GetNodeValue() + "] [" +
                xml.GetText() + "] " + xml.GetAttribute("a") + " " + std::to_string(xml.GetIntAttribute("n")) +
                (xml.HasAttribute("b") ? " b" : "") + (xml.HasParent() ? " p" : "") +
                (xml.HasPreviousSiblingOfType(OBXMLNodeType::kElement) ? " e" : "") + " " + AttributesAtOnce(xml) +
                (xml.IsNodeNamed("A") ? " A" : "") + (xml.IsNodeNamed("#text") ? " #" : "") + "\n";
    } while (xml.MoveToNext() && ++steps < 200);
    return seen;
}

// Edits run on both cursors through the shared interface. The name is printed when a comparison
// fails.
struct Case {
    const char* name;
    Edits edits;
    // A copied node of the DOM cursor is written whole but not walked into.
    bool walked = true;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"nesting and attributes",
         [](OBXML& xml) {
             xml.SetAttribute("Version", 1);
             xml.AppendChild("P");
             // Set out of alphabetical order, then one is replaced and one removed and set again,
             // so that the order in which attributes are written is compared as well.
             for (const char* name : {"z", "a", "m", "b"})
                 xml.SetAttribute(name, name);
             xml.SetAttribute("a", "again");
             xml.RemoveAttribute("m");
             // Removing an attribute that is not there must be accepted quietly by both cursors.
             xml.RemoveAttribute("absent");
             xml.SetAttribute("m", " <&\"'\t\r\n> ");
             xml.SetAttribute("n", -42);
             xml.AppendChild("Q");
             xml.AppendChild("R");
             // AppendChild makes the new element current, so three moves lead from R through Q and
             // P back to the root.
             xml.MoveToParent();
             xml.MoveToParent();
             xml.MoveToParent();
             xml.AppendChild("Empty");
             xml.MoveToParent();
         }},
        {"text, its escapes and what it may not hold",
         [](OBXML& xml) {
             xml.AppendChild("T");
             // Holds characters that need escaping, the "]]>" sequence, bytes above 0x7F and
             // control characters. In the literals a hex escape takes every hex digit after it, so
             // the character that follows must not be one.
             xml.AppendText("a & b < c > d \" e ' f \r g \t h \n i \xD2j\xD3 ]]> k \x01\x1F\x7F end");
             xml.MoveToParent();
             xml.AppendChild("Empty");
             // An empty text may or may not leave a node behind; the two cursors must agree on it.
             xml.AppendText("");
             xml.MoveToParent();
             xml.AppendChild("Spaces");
             // Text of blanks alone must not be mistaken for layout and dropped by just one
             // cursor.
             xml.AppendText("  \n ");
             xml.MoveToParent();
         }},
        {"text beside elements",
         [](OBXML& xml) {
             xml.AppendChild("Mixed");
             // Text beside elements rules out added line breaks and indentation, since they would
             // become part of the content.
             xml.AppendText("Hello ");
             xml.AppendChild("b");
             xml.AppendChild("c");
             xml.MoveToParent();
             xml.MoveToParent();
             xml.AppendText(" world");
             xml.MoveToParent();
             xml.AppendChild("OnlyBlanks");
             // Here blanks are the only text beside the element, the case where content and layout
             // look alike.
             xml.AppendText(" ");
             xml.AppendChild("d");
             xml.MoveToParent();
             xml.AppendText("\n\t");
             xml.MoveToParent();
             xml.AppendText("  ");
         }},
        {"copies of parsed nodes",
         [](OBXML& xml) {
             xml.AppendChild("Holder");
             // The copied node holds a comment, a processing instruction and mixed content, which
             // must arrive in the written form.
             AppendCopyOfParsed(xml, "<root><U Offset=\"3\" a=\"x\"><!--c--><?pi y?><V>t &amp; u</V>mixed<W/></U></root>");
             AppendCopyOfParsed(xml, "<root><X><Y><Z z=\"1\" a=\"2\"/></Y></X></root>");
             xml.MoveToParent();
             xml.AppendChild("InMixed");
             // The text comes first, so the copy lands in an element that may not be laid out with
             // line breaks.
             xml.AppendText("text");
             AppendCopyOfParsed(xml, "<root><X><Y/></X></root>");
             xml.MoveToParent();
         },
         false},
        {"copies of built nodes",
         [](OBXML& xml) {
             xml.AppendChild("Kept");
             xml.SetAttribute("a", "1");
             xml.AppendChild("Inner");
             xml.AppendText("t");
             xml.MoveToParent();
             // The copy is a document with its own cursor. Its moves are not checked here; both
             // kinds of cursor must end on the same node, because that node is what gets appended
             // below.
             const auto copy = xml.CopyToNewDocument();
             copy->MoveToFirstChild();
             copy->MoveToNextSibling();
             xml.MoveToParent();
             xml.AppendCopy(*copy);
             // A node copied into itself is copied as it was.
             xml.MoveToChild("Kept");
             xml.AppendCopy(xml);
             xml.MoveToParent();
         }},
    };
    return cases;
}

TEST(OBBuiltXML, WritesAndAnswersAsTheDOMCursorDoesForTheSameEdits)
{
    for (const Case& test : Cases()) {
        // Create gives the DOM cursor as the reference, CreateForWriting the one under test.
        auto dom = OBXMLFactory::Instance()->Create();
        auto built = OBXMLFactory::Instance()->CreateForWriting();
        for (OBXML* xml : {dom.get(), built.get()}) {
            xml->NewDocument("Ombrel");
            test.edits(*xml);
        }
        EXPECT_EQ(built->Serialise(), dom->Serialise()) << test.name;
        EXPECT_EQ(built->CountElements(), dom->CountElements()) << test.name;
        if (test.walked) {
            EXPECT_EQ(Walk(*built), Walk(*dom)) << test.name;
        }

        // By now Walk has moved the cursor to the end, so this also shows that writing covers the
        // whole document wherever the cursor stands.
        OBMemObject memory;
        OBODataStream stream(memory);
        built->Write(stream);
        // The memory holds bytes without a promised terminator, so the size is passed along.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize()), dom->Serialise())
            << test.name;
    }
}

TEST(OBBuiltXML, NavigatesAsTheDOMCursorDoes)
{
    auto dom = OBXMLFactory::Instance()->Create();
    auto built = OBXMLFactory::Instance()->CreateForWriting();
    for (OBXML* xml : {dom.get(), built.get()}) {
        xml->NewDocument("Script");
        // Gives the root the children A, t, B, t, A, t, C, t: a repeated name to search past, and
        // text between the elements.
        for (const char* name : {"A", "B", "A", "C"}) {
            xml->AppendChild(name);
            xml->SetAttribute("a", name);
            xml->MoveToParent();
            xml->AppendText("t");
        }
    }
    // The moves run in order, each from where the last one ended. The four moves to the parent are
    // more than the tree is deep, so the last ones have nowhere to go.
    const std::vector<std::function<bool(OBXML&)>> moves{
        [](OBXML& xml) { return xml.MoveToChild("A"); },
        [](OBXML& xml) { return xml.MoveToNextSibling("A"); },
        [](OBXML& xml) { return xml.MoveToSibling("B"); },
        [](OBXML& xml) { return xml.MoveToSibling("C"); },
        [](OBXML& xml) { return xml.MoveToNextSibling("A"); },
        [](OBXML& xml) { return xml.MoveToSibling("#text"); },
        [](OBXML& xml) { return xml.MoveToFirstChild(); },
        [](OBXML& xml) { return xml.MoveToParent(); },
        [](OBXML& xml) { return xml.MoveToParent(); },
        [](OBXML& xml) { return xml.MoveToParent(); },
        [](OBXML& xml) { return xml.MoveToParent(); },
    };
    for (std::size_t step = 0; step < moves.size(); ++step) {
        // Three things must match: the result, the node's name and its attribute. A move that
        // fails therefore has to leave both cursors on the same node.
        EXPECT_EQ(moves[step](*built), moves[step](*dom)) << step;
        EXPECT_EQ(built->GetNodeName(), dom->GetNodeName()) << step;
        EXPECT_EQ(built->GetAttribute("a"), dom->GetAttribute("a")) << step;
    }
    // The moves above end on the document node over the root, which is why Script can be reached
    // as a child.
    ASSERT_TRUE(built->MoveToChild("Script") && built->MoveToChild("C"));
    // The saved node must still lead back to C after the cursor has gone elsewhere.
    const OBXMLNode c = built->GetCurrentNode();
    built->MoveToParent();
    built->SetCurrentNode(c);
    EXPECT_EQ(built->GetAttribute("a"), "C");
}

// The ASCII text in UTF-16, little-endian, after a byte order mark when asked.
std::string UTF16(std::string_view ascii, bool withMark)
{
    std::string bytes = withMark ? "\xFF\xFE" : "";
    // The low byte comes first and the high byte is zero, which is right for ASCII alone. The
    // braces build a two-character string, so the zero byte is kept.
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// Read through the light tree where it can, through the DOM where the document holds more; either way the
// cursor must accept, answer and write exactly as the DOM cursor does.
TEST(OBBuiltXML, ParsedDocumentsAnswerAndWriteAsTheDOMCursorDoes)
{
    // Reused below behind different beginnings. It is pure ASCII, so it can also be turned into
    // UTF-16.
    constexpr std::string_view kEntity = "<!DOCTYPE R [<!ENTITY e \"ent\">]><R>&e;</R>";
    std::string deep;
    for (int level = 0; level < 300; ++level)
        deep.insert(deep.size() / 2, "<d></d>");
    // Each document, and whether the light tree keeps it.
    const std::vector<std::pair<std::string, bool>> documents{
        {"<Script Version=\"1\" z=\"last\" a=\"first\"><P Offset=\"12\">Hello &amp; &lt;you&gt; &#233;t&#xE9;</P>"
        "\n  <Empty/>\n  <Mixed>a<b/>c</Mixed></Script>", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R a=\"x&#10;y\">caf\xE9 \xE2\x82\xAC</R>\n\n", true},
        {"<R>  <A>\r\n</A>\t<B a=\"  spaced  value \"/>  </R>", true},
        {"<R z=\"\xE4\xB8\x80 \xE4\xB8\x80\" b=\"\" a=\"\xE4\xB8\x80\"><A n=\"7\" a=\"\"/><a/></R>", true},
        {"<R><A>one</A><!-- note --><A>two</A></R>", false},
        {"<?xml version=\"1.0\" standalone=\"yes\"?><R/>", false},
        {"<?xml version=\"1.1\"?><R/>", false},
        {"<!DOCTYPE R [<!ENTITY e \"ent\">]><R>&e;</R>", false},
        {"<!DOCTYPE R><R/>", false},
        // A document type wherever the prolog may hold it, and in documents not in UTF-8.
        {" \n<!DOCTYPE R [<!ENTITY e \"<a>\">]>\n<R>&e;</R>", false},
        {"<!-- <a --><!DOCTYPE R [<!ENTITY e \"ent\">]><R>&e;</R>", false},
        {"<?pi <b?>\n" + std::string(kEntity), false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(kEntity), false},
        {UTF16(kEntity, true), false},
        {UTF16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + std::string(kEntity), false), false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + std::string(kEntity), false},
        {UTF16("<R a=\"1\">text</R>", true), true},
        {"<R/><!DOCTYPE R>", false},
        {"<R><?pi data?><![CDATA[<raw>]]></R>", false},
        {"<R><A></R>", false},
        {"<R>\x01</R>", false},
        {"", false},
        {deep, false},
    };
    for (const auto& [document, keptLight] : documents) {
        auto dom = OBXMLFactory::Instance()->Create();
        const bool parsed = dom->Parse(document);
        auto light = OBXMLFactory::Instance()->CreateParsed(document);
        // CreateParsed must return null exactly when the DOM refuses the document. The assertion
        // ends the test, since the code below uses the pointer.
        ASSERT_EQ(light != nullptr, parsed) << document;
        // For a document that does not parse there is nothing to compare, and its flag in the
        // table is not looked at.
        if (!parsed)
            continue;
        // The cast tells which cursor was chosen. Without it a light tree that was never used
        // would pass, because the DOM cursor answers the same.
        EXPECT_EQ(dynamic_cast<const OBParsedXML*>(light.get()) != nullptr, keptLight) << document;
        EXPECT_EQ(light->Serialise(), dom->Serialise()) << document;
        EXPECT_EQ(light->CountElements(), dom->CountElements()) << document;
        EXPECT_EQ(Walk(*light), Walk(*dom)) << document;
        // Characters the parser had to replace are counted alike, so a caller may rely on the
        // count whichever cursor it got.
        EXPECT_EQ(light->CountReplacedCharacters(), dom->CountReplacedCharacters()) << document;
    }
}

TEST(OBBuiltXML, AFailedParseKeepsTheDocumentAndSaysWhy)
{
    auto built = OBXMLFactory::Instance()->CreateForWriting();
    built->NewDocument("Script");
    built->AppendText("kept");
    EXPECT_FALSE(built->Parse("<R><A></R>"));
    // A malformed document reports where it broke; the line is not 0.
    EXPECT_NE(built->GetParseProblem().line, 0);
    // Well-formed, but with a comment the light tree has no place for. The building cursor refuses
    // it with a message and does not drop the comment silently.
    EXPECT_FALSE(built->Parse("<R><!-- more than the light tree keeps --></R>"));
    EXPECT_FALSE(built->GetParseProblem().message.empty());
    // Two failed parses later the old document is still there and current.
    EXPECT_EQ(built->GetNodeName(), "Script");
    EXPECT_TRUE(built->Parse("<R>new</R>"));
    // A parse that succeeds clears the message left by the one before.
    EXPECT_TRUE(built->GetParseProblem().message.empty());
    EXPECT_EQ(built->GetText(), "new");
}

TEST(OBBuiltXML, RefusesWhatTheDOMCursorRefuses)
{
    auto built = OBXMLFactory::Instance()->CreateForWriting();
    // Adding an element before there is a document is a mistake of the caller and raises OBAssert,
    // while bad names and places below raise OBException.
    EXPECT_THROW(built->AppendChild("P"), OBAssert);
    EXPECT_EQ(built->GetNodeName(), "");
    // A name may not begin with a digit. The document must be created again below before the other
    // checks can run.
    EXPECT_THROW(built->NewDocument("1bad"), OBException);
    built->NewDocument("Script");
    EXPECT_THROW(built->AppendChild("has space"), OBException);
    EXPECT_THROW(built->SetAttribute("a<b", "1"), OBException);
    built->AppendText("text");
    ASSERT_TRUE(built->MoveToFirstChild());
    // The current node is the text, which cannot hold children.
    EXPECT_THROW(built->AppendChild("P"), OBException);
    // An attribute set on a text node is ignored without an exception, unlike a child.
    built->SetAttribute("a", "1");
    EXPECT_FALSE(built->HasAttribute("a"));
    // Two moves lead from the text over the root to the document node, which may hold one element
    // only, so a second root is refused.
    built->MoveToParent();
    built->MoveToParent();
    EXPECT_THROW(built->AppendChild("Second"), OBException);
    // None of the refused edits has left a trace in the output.
    EXPECT_EQ(built->Serialise(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Script>text</Script>\n");
}

// Pieces written one after the other under one element: what the streaming cursor writes itself, and what it hands
// back to the tree (text beside elements, blanks before one, copies, late attributes, names it does not write).
const std::vector<std::pair<const char*, Edits>>& StreamedPieces()
{
    // Each piece starts with the holder as the current node, and all but the last return to it.
    // They run in this order on one document, so a piece also shows whether streaming goes on
    // properly after the one before.
    static const std::vector<std::pair<const char*, Edits>> pieces{
        {"elements, attributes and texts",
         [](OBXML& xml) {
             xml.AppendChild("P");
             for (const char* name : {"z", "a", "m"})
                 xml.SetAttribute(name, name);
             // Changing and removing attributes after they were set means the start tag cannot be
             // final until the element gets content or is closed.
             xml.SetAttribute("a", "again");
             xml.RemoveAttribute("m");
             xml.SetAttribute("v", " <&\"'\t\r\n> \xD2\x01\xA5");
             xml.SetAttribute("n", -42);
             xml.AppendChild("T");
             xml.AppendText("a & b < c > d \r \t \xD2j\xD3 ]]> \x01\x1F\x7F end");
             xml.MoveToParent();
             xml.AppendChild("Empty");
             xml.MoveToParent();
             xml.AppendChild("E");
             xml.AppendText("");
             xml.MoveToParent();
             xml.AppendChild("S");
             xml.AppendText("  \n ");
             // A second text right after the first, made of a single control character; the two
             // must be written as the DOM cursor would write them.
             xml.AppendText("\x01");
             xml.MoveToParent();
             xml.MoveToParent();
         }},
        {"a sibling streamed after it",
         [](OBXML& xml) {
             xml.AppendChild("P");
             // Two nested elements without text, so the line breaks and indentation alone are
             // compared after an earlier sibling.
             xml.AppendChild("Deep");
             xml.AppendChild("Deeper");
             xml.MoveToParent();
             xml.MoveToParent();
             xml.MoveToParent();
         }},
        {"deeper than a line break's indentation comes in one piece",
         [](OBXML& xml) {
             // Forty levels and the leaf make 41 open elements. The loop below runs from 0 to 40
             // inclusive, which closes all 41.
             for (int level = 0; level < 40; ++level)
                 xml.AppendChild(level % 2 == 0 ? "Level" : "L");
             xml.AppendChild("Leaf");
             xml.AppendText("deep");
             for (int level = 0; level <= 40; ++level)
                 xml.MoveToParent();
         }},
        {"text before elements",
         [](OBXML& xml) {
             xml.AppendChild("Mixed");
             // Text before the first child already settles that the element is mixed, before any
             // child has been written.
             xml.AppendText("Hello ");
             xml.AppendChild("b");
             xml.AppendChild("c");
             xml.MoveToParent();
             xml.MoveToParent();
             xml.AppendText(" world");
             xml.MoveToParent();
         }},
        {"text after an element",
         [](OBXML& xml) {
             xml.AppendChild("Late");
             xml.AppendChild("b");
             xml.MoveToParent();
             // The child came first and looked like the start of a laid-out element. The text
             // shows too late that no line break belonged before it, so what was written must be
             // corrected.
             xml.AppendText("text");
             xml.MoveToParent();
         }},
        {"blanks before an element",
         [](OBXML& xml) {
             xml.AppendChild("Blank");
             // Blanks alone do not settle the matter: they may be all the content, or stand before
             // an element as here.
             xml.AppendText(" ");
             xml.AppendChild("d");
             xml.MoveToParent();
             xml.MoveToParent();
         }},
        {"a copy", [](OBXML& xml) {
             xml.AppendChild("Kept");
             // The copied nodes come from a parsed document and not from edits, so they have to be
             // brought into the streamed output by another way.
             AppendCopyOfParsed(xml, "<root><U a=\"x\">t<V/></U></root>");
             xml.MoveToParent();
         }},
        {"an attribute after a child",
         [](OBXML& xml) {
             xml.AppendChild("A");
             xml.AppendChild("b");
             xml.MoveToParent();
             // The child has been added and closed by now, so the start tag of A must still take
             // an attribute after its content has begun.
             xml.SetAttribute("late", "1");
             xml.MoveToParent();
         }},
        {"a name with a colon",
         [](OBXML& xml) {
             xml.AppendChild("x:y");
             xml.MoveToParent();
         }},
        {"after the tree's piece",
         [](OBXML& xml) {
             // A plain element after pieces that needed the tree, to show that ordinary writing is
             // taken up again.
             xml.AppendChild("Q");
             xml.SetAttribute("a", "1");
             xml.MoveToParent();
         }},
        {"an element left open",
         [](OBXML& xml) {
             // Must stay the last piece. Open is still the current node when it ends, and a
             // streamed write has to leave the cursor there just as the direct edits do.
             xml.AppendChild("Open");
             xml.AppendChild("Inner");
             xml.MoveToParent();
         }},
    };
    return pieces;
}

TEST(OBBuiltXML, StreamedEditsWriteWhatTheSameEditsWrite)
{
    // The holder of the pieces is laid out, or holds text beside them, or is nested in text itself.
    for (const char* holderText : {"", "tail"}) {
        for (const bool nestedInText : {false, true}) {
            auto dom = OBXMLFactory::Instance()->Create();
            auto built = OBXMLFactory::Instance()->CreateForWriting();
            for (OBXML* xml : {dom.get(), built.get()}) {
                xml->NewDocument("Ombrel");
                if (nestedInText)
                    xml->AppendText("before");
                // With nestedInText the holder follows the text "before" in the root, so the
                // pieces stand where no layout may be added.
                xml->AppendChild("Holder");
                for (const auto& [name, piece] : StreamedPieces()) {
                    // Only the cursor under test streams. The DOM cursor runs the same edits
                    // directly and provides the expected output.
                    if (xml == built.get())
                        xml->AppendStreamed(piece);
                    else
                        piece(*xml);
                }
                // Open, left by the last piece, is still current, so the text goes into it. An
                // empty text is tried as well.
                xml->AppendText(holderText);
                // Leads from Open to Holder, so After lands beside the pieces. A streamed write
                // that closed Open by itself would put After one level too high, and the outputs
                // would differ.
                xml->MoveToParent();
                xml->AppendChild("After");
                xml->MoveToParent();
            }
            EXPECT_EQ(built->Serialise(), dom->Serialise()) << holderText << nestedInText;
        }
    }
}

TEST(OBBuiltXML, AStreamedWriteThatFailsLeavesNothingAndPassesTheErrorOn)
{
    auto built = OBXMLFactory::Instance()->CreateForWriting();
    built->NewDocument("Ombrel");
    // A successful streamed piece comes first, so the failures below must be undone back to this
    // point and not to an empty document.
    built->AppendStreamed(StreamedPieces().front().second);
    const std::string before = built->Serialise();
    // Fails with an element open and text already added. The exception has to reach the caller
    // with its own type, not wrapped in another.
    EXPECT_THROW(built->AppendStreamed([](OBXML& xml) {
        xml.AppendChild("P");
        xml.AppendText("half");
        throw std::runtime_error("the text could not be read");
    }),
                 std::runtime_error);
    // Here the cursor itself refuses the name, so errors from inside the writing are undone in the
    // same way as errors of the caller.
    EXPECT_THROW(built->AppendStreamed([](OBXML& xml) { xml.AppendChild("has space"); }), OBException);
    // Compared after both failures: the half-written P is gone and the earlier piece is unchanged.
    EXPECT_EQ(built->Serialise(), before);
}

} // namespace
