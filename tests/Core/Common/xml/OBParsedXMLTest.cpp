// The compact cursor over a read document must answer, copy, write and take edits exactly as the light tree read
// from the same bytes.
#include "Core/Common/xml/OBBuiltXML.h"
#include "Core/Common/xml/OBParsedXML.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Several tests walk this document by position: the second Paragraph's first Text must carry
// Style, and the third Paragraph must hold UserParagraphData. Reordering the paragraphs breaks
// those steps, so new cases are best added after the existing ones.
constexpr const char* kReadDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Ombrel Version=\"1\" DocumentType=\"Script\">\n"
    "  <Content>\n"
    "    <Paragraph Type=\"Action\"><Text>caf\xC3\xA9 &amp; \xE2\x82\xAC</Text></Paragraph>\n"
    "    <Paragraph Type=\"Action\"><Text Style=\"Bold\">one</Text><Text>two</Text></Paragraph>\n"
    "    <Paragraph Type=\"Dialogue\">mixed <b/> text<UserParagraphData Offset=\"3\"><A a=\"Action\"/></UserParagraphData>"
    "</Paragraph>\n"
    // White space kept once for many texts, and texts that begin as it and go on.
    "    <Paragraph Type=\"Action\"><Text>\t&amp;</Text><Text>\t</Text><Text>\n    &amp;x</Text><Text>\n    </Text>"
    "</Paragraph>\n"
    "  </Content>\n"
    "</Ombrel>\n";

// A name asked for in Mac OS Roman, "café".
constexpr const char* kAccentedName = "caf\x8E";

// Every node's answers, in document order, and where the cursor ends.
std::string AnswersOnward(OBXML& xml)
{
    std::string seen;
    // The node is written before the first move, so the walk covers the node the cursor starts on
    // and those after it, not the ones before. Callers that want the whole document compared must
    // leave the cursor on the root.
    do {
        // One line for each node. The brackets keep an empty value apart from one made of white
        // space, and a letter such as n or p appears only when its question is answered yes. Type
        // and type are both asked for, so a lookup that ignored case would show.
        seen += std::to_string(xml.GetNodeType()) + " " + xml.GetNodeName() + " [" + xml.GetNodeValue() + "] [" +
                xml.GetText() + "] " + xml.GetAttribute("Type") + xml.GetAttribute("type") +
                xml.GetAttribute(kAccentedName) + (xml.IsNodeNamed(kAccentedName) ? " n" : "") + " " +
                std::to_string(xml.GetIntAttribute("Offset")) + (xml.HasAttribute("Style") ? " s" : "") +
                (xml.HasParent() ? " p" : "") + (xml.HasPreviousSiblingOfType(OBXMLNodeType::kText) ? " t" : "") +
                "\n";
    } while (xml.MoveToNext());
    return seen;
}

// Reads the same bytes into two cursors, with built as the reference and parsed as the one under
// test. Both members stay open to the tests that compare copies and so can't use Expect alone.
struct ParsedAndBuilt {
    explicit ParsedAndBuilt(const std::string& document = kReadDocument)
    {
        // The result must be kRead, so a document given here may hold only what the light readers
        // keep; a comment, for one, makes OBParsedXML answer kNeedsDOM. EXPECT is used because
        // gtest's ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_EQ(built.ParseLight(document), OBXercesTreeReader::Result::kRead) << document;
        EXPECT_EQ(parsed.ParseLight(document), OBXercesTreeReader::Result::kRead) << document;
    }
    // Runs the same steps on both cursors, which must then answer alike.
    void Expect(const std::function<void(OBXML&)>& steps, const std::string& what)
    {
        // The steps run twice, once for each cursor, so they must not carry a node or a count over
        // from the first run to the second.
        steps(built);
        steps(parsed);
        // Serialise and CountElements are compared before the walk, because AnswersOnward moves
        // both cursors.
        EXPECT_EQ(parsed.Serialise(), built.Serialise()) << what;
        EXPECT_EQ(parsed.CountElements(), built.CountElements()) << what;
        EXPECT_EQ(AnswersOnward(parsed), AnswersOnward(built)) << what;
        // Compared last, so that anything the walk itself may add to the count is compared along
        // with what the steps added.
        EXPECT_EQ(parsed.CountReplacedCharacters(), built.CountReplacedCharacters()) << what;
    }

    OBBuiltXML built;
    OBParsedXML parsed;
};

// To the second paragraph's first text.
void ToStyledText(OBXML& xml)
{
    // Starts from the root. The chain stops at the first move that fails, and ASSERT_TRUE then
    // returns from this function only: the caller's steps still run, though the test is already
    // marked as failed.
    ASSERT_TRUE(xml.MoveToChild("Content") && xml.MoveToChild("Paragraph") && xml.MoveToNextSibling("Paragraph") &&
                xml.MoveToChild("Text"));
}

TEST(OBParsedXML, AnswersAndWritesAsTheLightTreeReadFromTheSameBytes)
{
    ParsedAndBuilt both;
    both.Expect([](OBXML&) {}, "as read");
}

TEST(OBParsedXML, AnEditKeepsTheNodesKnownBeforeItAndGoesOnAsTheLightTree)
{
    // Each edit ends with the cursor back on the root, so that the walk in Expect sees the whole
    // edited document and not just the part after the edit.
    const std::vector<std::pair<std::string, std::function<void(OBXML&)>>> edits{
        {"an attribute set where a node was kept",
         [](OBXML& xml) {
             ToStyledText(xml);
             // The handle is taken before the document's first edit, which is then made on the
             // parent. SetCurrentNode must still lead to the same Text afterwards, where Style is
             // removed and the quoted word is added after "one".
             const OBXMLNode kept = xml.GetCurrentNode();
             xml.MoveToParent();
             xml.SetAttribute("Type", "Dialogue");
             xml.SetCurrentNode(kept);
             xml.RemoveAttribute("Style");
             xml.AppendText("\xD2quoted\xD3");
             // Climbs until there is no parent left, which works from whatever depth the edits end
             // at.
             while (xml.MoveToParent()) {
             }
         }},
        {"a child appended",
         [](OBXML& xml) {
             ASSERT_TRUE(xml.MoveToChild("Content"));
             // The new Paragraph becomes the current node, so Type is set on it, and the two moves
             // up lead through Content to the root.
             xml.AppendChild("Paragraph");
             xml.SetAttribute("Type", 7);
             xml.MoveToParent();
             xml.MoveToParent();
         }},
        {"a copy appended",
         [](OBXML& xml) {
             ToStyledText(xml);
             // The copy's own cursor is moved off its root, to the text "one", before the copy is
             // handed over. Both kinds of cursor must therefore agree on what AppendCopy takes
             // from a copy that is not standing at its start.
             const std::unique_ptr<OBXML> copy = xml.CopyToNewDocument();
             copy->MoveToFirstChild();
             copy->MoveToNextSibling();
             xml.MoveToParent();
             xml.AppendCopy(*copy);
             xml.MoveToParent();
             xml.MoveToParent();
             xml.MoveToParent();
         }},
        {"a new document", [](OBXML& xml) { xml.NewDocument("Fresh"); }},
    };
    for (const auto& [what, edit] : edits) {
        // A fresh pair for each edit, so that each one meets a document just read and none builds
        // on the edit before it.
        ParsedAndBuilt both;
        both.Expect(edit, what);
    }
}

TEST(OBParsedXML, CopiesOfItsNodesAreThoseOfTheLightTree)
{
    // The moves choose the node that is copied. For "a text" that is the root's first child, the
    // line break and indent before Content.
    const std::vector<std::pair<std::string, std::function<void(OBXML&)>>> nodes{
        {"an element with attributes and children", [](OBXML& xml) { ToStyledText(xml); }},
        {"user data inside mixed content",
         [](OBXML& xml) {
             ASSERT_TRUE(xml.MoveToChild("Content") && xml.MoveToChild("Paragraph") &&
                         xml.MoveToNextSibling("Paragraph") && xml.MoveToNextSibling("Paragraph") &&
                         xml.MoveToChild("UserParagraphData"));
         }},
        {"a text", [](OBXML& xml) { ASSERT_TRUE(xml.MoveToFirstChild()); }},
        {"the root", [](OBXML&) {}},
    };
    for (const auto& [what, move] : nodes) {
        ParsedAndBuilt both;
        move(both.built);
        move(both.parsed);
        const std::unique_ptr<OBXML> fromBuilt = both.built.CopyToNewDocument();
        const std::unique_ptr<OBXML> fromParsed = both.parsed.CopyToNewDocument();
        // The copies are compared here rather than the cursors they came from, and written out
        // before AnswersOnward moves them.
        EXPECT_EQ(fromParsed->Serialise(), fromBuilt->Serialise()) << what;
        EXPECT_EQ(AnswersOnward(*fromParsed), AnswersOnward(*fromBuilt)) << what;
        // The copy is the copied node's alone: the document it came from is as it was.
        EXPECT_EQ(both.parsed.Serialise(), both.built.Serialise()) << what;
    }
}

// The characters are kept a byte each while each has a Mac OS Roman byte that reads back as it; the first that has
// none turns all those kept before into UTF-16. Either way every answer, copy and edit is the light tree's.
TEST(OBParsedXML, AnswersAlikeWhereverACharacterWithoutAByteOfItsOwnComes)
{
    // Long narrow texts, white space kept once, and names and values kept once, before what follows them.
    const std::string narrowLead = "<Content>\n  <P Type=\"Action\" caf\xC3\xA9=\"cr\xC3\xA8me\">" +
                                   std::string(300, 'a') + " \xC3\xA9t\xC3\xA9</P>\n  <P Type=\"Action\">b</P>\n";
    // Where narrowLead is used, over 300 characters and the repeated Type, Action and accented
    // names come before the wide character, and several documents use them again after it, so
    // names kept before the change must still match. Mac OS Roman has the increment sign U+2206
    // but not the Greek delta U+0394, so one document holds both, the delta as a name and the sign
    // as its text.
    const std::vector<std::pair<std::string, std::string>> documents{
        {"ASCII", "<R a=\"1\">\n  <P Type=\"Action\">plain</P>\n  <P type=\"x\"/>\n</R>"},
        {"accents, a non-breaking space, typographic quotes, dashes and the euro, all with bytes of their own",
         "<caf\xC3\xA9 caf\xC3\xA9=\"ni\xC3\xB1o\xC2\xA0\xE2\x80\x94\">\xE2\x80\x9CZo\xC3\xAB\xE2\x80\x9D \xE2\x82\xAC"
         "5\xE2\x80\xA6<P Type=\"\xC3\x89t\xC3\xA9\">\xC3\xB1</P></caf\xC3\xA9>"},
        {"the first character without a byte in the root's name",
         "<\xE6\x96\x87 Type=\"x\">" + narrowLead + "</Content></\xE6\x96\x87>"},
        {"one in the middle of a long text",
         "<R>" + narrowLead + "  <P Type=\"Action\">" + std::string(200, 'c') + "\xE6\x96\x87" + std::string(200, 'd') +
             "</P>\n  <P Type=\"Action\" caf\xC3\xA9=\"cr\xC3\xA8me\">e</P>\n</Content></R>"},
        {"one in a name, whose byte would read back as another character",
         "<R>" + narrowLead +
             "  <\xCE\x94 Type=\"Action\">\xE2\x88\x86</\xCE\x94>\n  <P Type=\"Action\">f</P>\n</Content></R>"},
        {"one in an attribute value",
         "<R>" + narrowLead +
             "  <P Type=\"\xC2\xBD\">g</P>\n  <P Type=\"Action\" caf\xC3\xA9=\"cr\xC3\xA8me\"/>\n</Content></R>"},
        {"one in a text read in runs, after white space kept for many texts",
         "<R>" + narrowLead + "  <P>\n  &amp;\xE6\x96\x87&amp;h</P>\n  <P>\n  </P>\n</Content></R>"},
        {"a character beyond the basic plane", "<R>" + narrowLead + "  <P>\xF0\x9F\x98\x80i</P>\n</Content></R>"},
    };
    const std::vector<std::pair<std::string, std::function<void(OBXML&)>>> steps{
        {"as read", [](OBXML&) {}},
        {"edited",
         [](OBXML& xml) {
             // The cursor is still on the root here. The added characters all have Mac OS Roman
             // bytes, so they go into documents kept as bytes as well as into those already
             // widened.
             xml.SetAttribute("Added", "caf\x8E \xD2q\xD3");
             xml.AppendText("\xD0 end");
         }},
    };
    // Eight documents with two steps each make sixteen fresh pairs, and the message names both the
    // document and the step.
    for (const auto& [what, document] : documents)
        for (const auto& [step, run] : steps) {
            ParsedAndBuilt both(document);
            both.Expect(run, what + ", " + step);
        }
}

// A copy replays the copied element's characters, widened where they were kept as bytes.
TEST(OBParsedXML, ACopyOfAnElementKeptAsBytesIsTheLightTreesCopy)
{
    // The two documents differ only in P's text: curly quotes around x, which have bytes of their
    // own, against U+6587, which has none. The same copy is thus taken from both ways of keeping
    // characters.
    for (const std::string& document :
         {std::string("<R><P Type=\"\xC3\xA9\" caf\xC3\xA9=\"\xE2\x80\x94\">\xE2\x80\x9Cx\xE2\x80\x9D<T/></P></R>"),
          std::string("<R><P Type=\"\xC3\xA9\" caf\xC3\xA9=\"\xE2\x80\x94\">\xE6\x96\x87<T/></P></R>")}) {
        ParsedAndBuilt both(document);
        ASSERT_TRUE(both.built.MoveToChild("P") && both.parsed.MoveToChild("P"));
        const std::unique_ptr<OBXML> fromBuilt = both.built.CopyToNewDocument();
        const std::unique_ptr<OBXML> fromParsed = both.parsed.CopyToNewDocument();
        EXPECT_EQ(fromParsed->Serialise(), fromBuilt->Serialise()) << document;
        EXPECT_EQ(AnswersOnward(*fromParsed), AnswersOnward(*fromBuilt)) << document;
    }
}

TEST(OBParsedXML, AFailedParseKeepsTheDocumentAndSaysWhy)
{
    OBParsedXML parsed;
    ASSERT_TRUE(parsed.Parse("<R><A>kept</A></R>"));
    // The end tag does not match A, so this parse fails after it has begun reading elements. What
    // was read by then must not replace the first document.
    EXPECT_FALSE(parsed.Parse("<R><A></R>"));
    EXPECT_NE(parsed.GetParseProblem().line, 0);
    // A comment is well-formed XML, so this is a different refusal from the one above: the light
    // reader gives the document up to the DOM, and must still leave a message.
    EXPECT_EQ(parsed.ParseLight("<R><!-- more than it keeps --></R>"), OBXercesTreeReader::Result::kNeedsDOM);
    EXPECT_FALSE(parsed.GetParseProblem().message.empty());
    // Moving to A from here also shows that the cursor still stands on the first document's root
    // after both refusals.
    ASSERT_TRUE(parsed.MoveToChild("A"));
    EXPECT_EQ(parsed.GetText(), "kept");

    // An edited document too.
    parsed.SetAttribute("a", "1");
    // No move follows this failed parse, so reading the attribute checks that the cursor stayed on
    // A as well as that the edit was kept.
    EXPECT_FALSE(parsed.Parse("<R><A></R>"));
    EXPECT_NE(parsed.GetParseProblem().line, 0);
    EXPECT_EQ(parsed.GetAttribute("a"), "1");
}

// However the light reader scans a document, it refuses it for the first problem the DOM cursor finds.
TEST(OBParsedXML, ARefusedDocumentIsRefusedForWhatTheDOMCursorFinds)
{
    const std::vector<std::string> documents{
        "", "<?xml version=\"1.0\"?>", "text", "<R>", "<R></S>", "<R></R><R/>", "<R></R>x", "<R a=\"1\" a=\"2\"/>",
        "<R a=\"1\"b=\"2\"/>", "<R a=1/>", "<R a=\"<\"/>", "<R a=\"1/>", "<R>]]></R>", "<R>&#0;</R>", "<R>&#xD800;</R>",
        "<R>&e;</R>", "<R a=\"&e;\"/>", "<R>&#;</R>", "<R>\x01</R>", "<R>\xC3</R>", "<R>\xC0\xAF</R>", "<1R/>", "< R/>",
        "<R/ >", "</R>", "<R>\n<A b=\"2\">\n</A>\n<A></B>\n</R>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n  <P T=\"x\"><T>one</T></P>\n  <P T=\"x\" T=\"y\"/>\n</R>\n",
    };
    for (const std::string& document : documents) {
        OBParsedXML light;
        EXPECT_FALSE(light.Parse(document)) << document;
        const auto dom = OBXMLFactory::Instance()->Create();
        EXPECT_FALSE(dom->Parse(document)) << document;
        // The expected line and message are taken from the DOM cursor and not written out, so a
        // change in the parser library's wording needs no change here.
        EXPECT_EQ(light.GetParseProblem().line, dom->GetParseProblem().line) << document;
        EXPECT_EQ(light.GetParseProblem().message, dom->GetParseProblem().message) << document;
    }
}

} // namespace
