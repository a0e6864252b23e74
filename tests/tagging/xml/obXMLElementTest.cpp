/*
 * Builds XML nodes from start-tag text or by parsing a document, then compares what they write and
 * what their searches return. Nodes are shared pointers hung into a parent, and GetXMLString
 * writes the whole tree below a node. Formatting is a setting outside the tree, looked up at the
 * time of writing, so one tree can give two texts, and the tests that change it hold a guard.
 * Places count from one, names are matched without regard to case, and a search that finds nothing
 * gives an empty pointer.
 */
#include "tests/tagging/xml/obXMLSettingsGuard.h"

#include "tagging/xml/obXMLCDataSection.h"
#include "tagging/xml/obXMLComment.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLDeclaration.h"
#include "tagging/xml/obXMLElement.h"
#include "tagging/xml/obXMLPInstruction.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <gtest/gtest.h>

#include <memory>

using obXMLToolkitGlobals::obXMLElementText;

namespace {

// The text may carry attributes after the name, as in a start tag without its angle brackets.
std::shared_ptr<obXMLElement> Element(const char* tag)
{
    return std::make_shared<obXMLElement>(tag);
}

} // namespace

TEST(obXMLElement, ANewElementIsAnEmptyElementTagAndEachAttributeFollowsOneSpace)
{
    EXPECT_EQ(Element("name")->GetXMLString(), "<name/>");
    // Both kinds of quotes are read, but double quotes are written, so the 'a' comes back as "a".
    const auto element = Element("list count=\"5\" kind='a'");
    EXPECT_EQ(element->GetName(), "list");
    ASSERT_EQ(element->AttributeCount(), 2);
    EXPECT_EQ(element->GetAttribute("COUNT")->GetValue(), "5");
    EXPECT_EQ(element->GetXMLString(), "<list count=\"5\" kind=\"a\"/>");
    EXPECT_EQ(obXMLElementText("B", "x & y")->GetXMLString(), "<B>x &amp; y</B>");
}

TEST(obXMLElement, StartTagTextThatIsNotWellFormedFails)
{
    // In order: an attribute without a value, a value without quotes, a quote left open, no space
    // between two attributes, a value without an attribute name, and no tag name.
    for (const char* tag : {"a b", "a b=5", "a b=\"5", "a b=\"1\"c=\"2\"", "a =\"1\"", ""})
        EXPECT_THROW(obXMLElement{tag}, obXMLParsingException) << tag;
    // The relaxed syntax takes the unquoted value that the strict default refuses.
    EXPECT_EQ(obXMLElement("a b=5", obXMLSyntax::Relaxed).GetAttribute("b")->GetValue(), "5");
    // Tabs, line ends and spaces may separate attributes and stand around the equals sign.
    const obXMLElement spaced("a\tb\n=\t\"1\" c = '2'");
    EXPECT_EQ(spaced.GetAttribute("b")->GetValue(), "1");
    EXPECT_EQ(spaced.GetAttribute("c")->GetValue(), "2");
}

TEST(obXMLElement, FormattingLaysOutChildrenOnIndentedLinesAndOffPutsTagsBackToBack)
{
    obXMLSettingsGuard guard;
    obXMLContainer document;
    const auto a = Element("A");
    a->AddObject(obXMLElementText("B", "text"));
    a->AddObject(Element("C"));
    document.AddObject(a);
    obXMLToolkitGlobals::SetUseXMLFormatting(true);
    obXMLToolkitGlobals::SetXMLIndentationCharacter("\t");
    // B holds text alone and stays on one line, as added white space would become part of its
    // content. The last line end comes from the container: an element written by itself has none.
    EXPECT_EQ(document.GetXMLString(), "<A>\n\t<B>text</B>\n\t<C/>\n</A>\n");
    obXMLToolkitGlobals::SetUseXMLFormatting(false);
    EXPECT_EQ(document.GetXMLString(), "<A><B>text</B><C/></A>");
}

TEST(obXMLElement, WhiteSpaceTextIsLeftOutOnlyWhileFormatting)
{
    obXMLSettingsGuard guard;
    const auto a = Element("A");
    a->AddObject(Element("B"));
    a->AddObject(std::make_shared<obXMLTextSection>(" \t\n"));
    a->AddObject(Element("C"));
    obXMLToolkitGlobals::SetUseXMLFormatting(true);
    EXPECT_EQ(a->GetXMLString(), "<A>\n<B/>\n<C/>\n</A>");
    // The white space comes back once formatting is off, so it was left out of the output and not
    // removed from the tree.
    obXMLToolkitGlobals::SetUseXMLFormatting(false);
    EXPECT_EQ(a->GetXMLString(), "<A><B/> \t\n<C/></A>");
}

TEST(obXMLElement, LeafNodesStoreAndWriteTheirProtectedForms)
{
    // Two hyphens in a row may not stand inside an XML comment, nor one at its end. The runs are
    // shortened and the last hyphen dropped when the text is stored, so GetData shows the change
    // as well.
    const obXMLComment comment("a---b-");
    EXPECT_EQ(comment.GetData(), "a-b");
    EXPECT_EQ(comment.GetXMLString(), "<!--a-b-->");

    EXPECT_EQ(obXMLPInstruction("xml version='1.0'").GetXMLString(), "<?xml version='1.0'?>");
    // Here the protection is applied in writing alone: the closing mark inside the data is escaped
    // in the output, while GetData gives the text as it came.
    const obXMLPInstruction instruction("go a?>b");
    EXPECT_EQ(instruction.GetXMLString(), "<?go a?&gt;b?>");
    EXPECT_EQ(instruction.GetData(), "go a?>b");
    EXPECT_EQ(obXMLPInstruction("a?>b").GetXMLString(), "<?a?&gt;b?>");

    EXPECT_EQ(obXMLDeclaration("doctype x [y]").GetXMLString(), "<!DOCTYPE x [y]>");
    // Without a space there is no name, and the single word counts as data. With a space after it,
    // as in the last case, the word is the name and the data is empty.
    const obXMLDeclaration bare("word");
    EXPECT_EQ(bare.GetName(), "");
    EXPECT_EQ(bare.GetData(), "word");
    EXPECT_EQ(obXMLDeclaration("doctype ").GetData(), "");

    // The closing mark would end the section early, so it is escaped in the output and kept as it
    // was in the data.
    const obXMLCDataSection cdata("x]]>y");
    EXPECT_EQ(cdata.GetXMLString(), "<![CDATA[x]]&gt;y]]>");
    EXPECT_EQ(cdata.GetData(), "x]]>y");

    const obXMLTextSection text("say \"]]>\"");
    EXPECT_EQ(text.GetText(), "say \"]]>\"");
    EXPECT_EQ(text.GetXMLString(), "say &quot;]]&amp;gt;&quot;");
}

TEST(obXMLElement, SearchesCountFromOneIgnoreCaseAndLookAtChildrenOnly)
{
    const obXMLContainer document(
        "<R><!--c-->t<P Type='Action'/><p type='action'><Text>x</Text></p><P/><Q/></R>");
    const auto root = document.GetElement("r");
    ASSERT_TRUE(root);
    // Four elements are numbered 1 to 4, so 0 and 5 both lie outside.
    EXPECT_FALSE(root->GetElement(0));
    EXPECT_EQ(root->GetElement(4)->GetName(), "Q");
    EXPECT_FALSE(root->GetElement(5));
    EXPECT_EQ(root->ElementCount(), 4);
    EXPECT_EQ(root->ElementCount("P"), 3);
    EXPECT_FALSE(root->GetElement("P", 4));
    // Text is a grandchild, inside the second P, so a search from the root does not reach it.
    EXPECT_FALSE(root->GetElement("Text"));
    // The number counts matches and not places: of the P elements whose type is action, the second
    // is the one holding Text. The value is compared without regard to case too.
    EXPECT_EQ(root->GetElement("P", 2, "type", "ACTION")->GetElement("text")->GetTextSection()->GetText(), "x");
    // Two of the three P elements have the attribute, so there is no third match.
    EXPECT_FALSE(root->GetElement("P", 3, "Type"));

    // The odd starting value shows that a failed search leaves the caller's index alone.
    int index = 99;
    EXPECT_FALSE(root->GetElementAndIndex("none", index));
    EXPECT_EQ(index, 99);
    EXPECT_EQ(root->GetElementAndIndex("P", index)->GetAttribute(1)->GetValue(), "Action");
    EXPECT_EQ(index, 3); // the comment and the text before it count
}

TEST(obXMLElement, DeepPathsFollowOneChildASegmentWithCountersAndAttributes)
{
    const obXMLContainer document("<Doc><Content>"
                                  "<Paragraph Type='Action'/><Paragraph Type='Dialogue'/>"
                                  "<Paragraph Type='Action'/><Paragraph Type='Action'><Text>third</Text></Paragraph>"
                                  "</Content><a.b><c/></a.b></Doc>");
    const auto doc = document.GetElement("Doc");
    // The counter applies to the paragraphs that match: the first, third and fourth are of type
    // Action, so number 3 is the fourth paragraph, the one with a Text child.
    const auto text = doc->GetDeepElement("Content.Paragraph(3, Type, Action).Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetTextSection()->GetText(), "third");
    // Empty brackets mean the first match, and a counter that is no number finds nothing.
    EXPECT_EQ(doc->GetDeepElement("Content.Paragraph()")->GetAttribute("Type")->GetValue(), "Action");
    EXPECT_EQ(doc->GetDeepElement("Content.Paragraph(2)")->GetAttribute("Type")->GetValue(), "Dialogue");
    EXPECT_EQ(doc->GetDeepElement("Content.Paragraph(4, Type)")->ContentCount(), 1);
    EXPECT_FALSE(doc->GetDeepElement("Content.Paragraph(x)"));
    // The backslash makes the dot part of the name, so the path has two segments, a.b and c.
    EXPECT_EQ(doc->GetDeepElement("a\\.b.c")->GetName(), "c");
    EXPECT_FALSE(doc->GetDeepElement("Missing.Content"));
}

TEST(obXMLElement, InsertingAndSettingKeepPlacesAndCounts)
{
    const auto element = Element("e a=\"1\"");
    // Inserting at place 1 puts the attribute before the one that was there, and the same holds
    // for the content below.
    element->InsertObject(std::make_shared<obXMLAttribute>("first", "0"), 1);
    element->AddObject(Element("y"));
    element->InsertObject(Element("x"), 1);
    // The name matches the existing a, so its value is replaced where it stands, its spelling is
    // kept and the count remains 2.
    element->SetAttribute("A", "2");
    EXPECT_EQ(element->AttributeCount(), 2);
    element->SetAttribute("count", 3);
    EXPECT_EQ(element->GetXMLString(), "<e first=\"0\" a=\"2\" count=\"3\"><x/><y/></e>");
    element->RemoveAttribute("FIRST");
    // Removing a name or a place that does not exist changes nothing.
    element->RemoveAttribute("none");
    element->RemoveContent(1);
    element->RemoveContent(7);
    EXPECT_FALSE(element->GetContent(0));
    EXPECT_EQ(element->GetXMLString(), "<e a=\"2\" count=\"3\"><y/></e>");
}

TEST(obXMLElement, CastingRefusesANodeThatIsNoElement)
{
    // A container passes as an element, while a comment is a node without being one and makes the
    // cast throw.
    EXPECT_TRUE(obXMLToolkitGlobals::CastToXMLElement(std::make_shared<obXMLContainer>()));
    EXPECT_THROW(obXMLToolkitGlobals::CastToXMLElement(std::make_shared<obXMLComment>("c")), RuntimeException);
}
