/*
 * Checks what tree a text becomes, which texts are refused and on which line, and where the limits
 * on size and depth lie. Whole texts go through the constructor; ParseIncrementally feeds pieces
 * to one container, which carries open elements and cut-off constructs from call to call. The tree
 * holds Mac OS Roman while the input is UTF-8, or Latin-1 under the advice browser's dialect, so
 * an é is expected as \x8E.
 */
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/tagging/xml/obXMLSettingsGuard.h"

#include "Core/Common/xml/OBXercesGuardedParser.h"
#include "platform/rbframework/FolderItem.h"

#include "tagging/xml/obXMLCDataSection.h"
#include "tagging/xml/obXMLComment.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLDeclaration.h"
#include "tagging/xml/obXMLPInstruction.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives null when the node is of another kind, so a test that dereferences the result also relies
// on the kind.
template <typename Node>
std::shared_ptr<Node> As(const obXMLObjectRef& node)
{
    return std::dynamic_pointer_cast<Node>(node);
}

// Lines count from one, which leaves 0 free to mean that the text was accepted. Other exceptions
// pass through and fail the test.
std::size_t FailingLine(std::string_view text, obXMLSyntax syntax = obXMLSyntax::Strict)
{
    try {
        obXMLContainer document(text, syntax);
    } catch (const obXMLParsingException& failure) {
        return failure.Line();
    }
    return 0;
}

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<e>";
    for (int i = 0; i < depth; ++i)
        text += "</e>";
    return text;
}

} // namespace

TEST(obXMLParser, ReadsEveryKindOfConstructIntoTheTree)
{
    // The five contents are the instruction, a line feed, the declaration, r and the last line
    // feed. The ">" inside the quoted entity value must not end the declaration.
    const obXMLContainer document("<?xml version='1.0'?>\n<!DOCTYPE r [<!ENTITY x \"a>b\">]>"
                                  "<r><a>short</a><a> <b/> </a><![CDATA[<x>&amp;]]><!--note--></r>\n");
    ASSERT_EQ(document.ContentCount(), 5);
    EXPECT_TRUE(document.IsComplete());
    EXPECT_EQ(As<obXMLPInstruction>(document.GetContent(1))->GetData(), "xml version='1.0'");
    EXPECT_EQ(As<obXMLDeclaration>(document.GetContent(3))->GetData(), "r [<!ENTITY x \"a>b\">]");
    EXPECT_EQ(As<obXMLTextSection>(document.GetContent(5))->GetText(), "\n");
    const auto r = document.GetElement("r");
    ASSERT_EQ(r->ContentCount(), 4);
    EXPECT_EQ(r->GetElement(1)->GetTextSection()->GetText(), "short");
    // GetElement counts elements only, while GetContent counts text as well: the spaces around b
    // are kept, so b is the second of three contents.
    const auto spaced = r->GetElement(2);
    ASSERT_EQ(spaced->ContentCount(), 3);
    EXPECT_EQ(As<obXMLTextSection>(spaced->GetContent(3))->GetText(), " ");
    EXPECT_TRUE(spaced->GetElement("b")->IsComplete());
    EXPECT_EQ(As<obXMLCDataSection>(r->GetContent(3))->GetData(), "<x>&amp;");
    EXPECT_EQ(As<obXMLComment>(r->GetContent(4))->GetData(), "note");
}

TEST(obXMLParser, MendedReadingsOfTagsAndReferences)
{
    struct Case {
        const char* text;
        const char* value;
    };
    // Each reference is decoded once, so "&amp;lt;" ends as "&lt;" and not as "<". A bare carriage
    // return in a value stays what it is.
    const Case cases[] = {
        {"<a v=\"x > y\"/>", "x > y"},
        {"<a\tv='1'/>", "1"},
        {"<a\nv\n=\n'1'></a>", "1"},
        {"<a v=\"&quot;&apos;&#x41;&#65;\"/>", "\"'AA"},
        {"<a v=\"&amp;lt;\"/>", "&lt;"},
        {"<a v=\"'^\r\"/>", "'^\r"},
        {"<a v=\"\xC3\xA9\xE2\x80\xA6\"/>", "\x8E\xC9"}, // "é" and "…" in Mac OS Roman
    };
    for (const Case& c : cases) {
        const obXMLContainer document(c.text);
        EXPECT_EQ(document.GetElement("a")->GetAttribute("v")->GetValue(), c.value) << c.text;
    }
    EXPECT_EQ(obXMLContainer("<a>&amp;lt;&#x3C;</a>").GetElement("a")->GetTextSection()->GetText(), "&lt;<");
}

TEST(obXMLParser, MalformedInputFailsNamingItsLine)
{
    struct Case {
        const char* text;
        std::size_t line;
    };
    const Case cases[] = {
        {"<r>\n<a x=\"1\"b=\"2\"/></r>", 2},
        {"<r>\n\n<a>&nbsp;</a></r>", 3},
        {"<r>&#0;</r>", 1},
        {"<r>& </r>", 1},
        {"<r v='&#xD800;'/>", 1},
        {"<r>\n<!-- open", 2},
        {"<r>\n<![CDATA[ open</r>", 2},
        {"<r>\n</x></r>", 2},
        {"<r></ r>", 1},
        {"<r>\n<a>\n</r>", 3},
        {"<a>\n<a>text</a>", 1},
        {"</r>", 1},
        {"<r><>x</></r>", 1},
        {"<r", 1},
        {"<r>\n<1/></r>", 2},
        {"<r><a/b></a/b></r>", 1},
        {"<r><a=\"b></a=\"b></r>", 1},
        {"<r><\xFFx/></r>", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailingLine(c.text), c.line) << c.text;
    // White space may follow the name in an end tag, but not precede it as in "</ r>" above.
    EXPECT_EQ(FailingLine("<r></r >"), 0u);
}

TEST(obXMLParser, NestingIsBoundedWithoutRecursion)
{
    EXPECT_EQ(obXMLContainer(Nested(256)).ContentCount(), 1);
    EXPECT_EQ(FailingLine(Nested(300)), 1u);
    // A depth that would exhaust the stack of a recursive parser must still end in an ordinary
    // parsing exception.
    EXPECT_EQ(FailingLine(Nested(100000)), 1u);
}

TEST(obXMLParser, InputAboveTheLimitIsRefusedUnread)
{
    obXMLContainer document;
    document.ParseIncrementally("<a>");
    // The piece is exactly as long as the maximum, so the three bytes read before it take the
    // total over: the limit covers all pieces of a document together.
    const std::string piece(obXMLContainer::kMaximumBytes, ' ');
    EXPECT_THROW(document.ParseIncrementally(piece), obXMLParsingException);
}

TEST(obXMLParser, ATextOrValueLongerThanTheWordProcessorReadsIsRefused)
{
    const std::size_t most = OBXercesGuardedParser::kMaximumTextLength;
    for (const std::size_t length : {most, most + 1}) {
        const std::string run(length, 'x');
        // The limit holds for an attribute value, a text, a comment and a CDATA section alike; one
        // character more than the most is refused.
        for (const std::string& text : {"<r a=\"" + run + "\"/>", "<r>" + run + "</r>", "<r><!--" + run + "--></r>",
                                        "<r><![CDATA[" + run + "]]></r>"}) {
            // Only the first twelve characters go into the trace, enough to tell the four forms
            // apart without printing the whole run.
            SCOPED_TRACE(text.substr(0, 12) + " " + std::to_string(length));
            EXPECT_EQ(FailingLine(text), length > most ? 1u : 0u);
        }
    }
}

TEST(obXMLParser, RelaxedPagesMayLeaveOutEndTagsAndQuotes)
{
    const obXMLContainer page("<p>one<br>two</p><img src=a.png>", obXMLSyntax::Relaxed);
    const auto p = page.GetElement("p");
    // The br takes no content, so "two" falls to p, whose contents are "one", br and "two".
    ASSERT_EQ(p->ContentCount(), 3);
    EXPECT_EQ(p->GetElement("br")->ContentCount(), 0);
    EXPECT_EQ(As<obXMLTextSection>(p->GetContent(3))->GetText(), "two");
    EXPECT_EQ(page.GetElement("img")->GetAttribute("src")->GetValue(), "a.png");
    EXPECT_EQ(FailingLine("<p></q>", obXMLSyntax::Strict), 1u);
    // Relaxed reading forgives a missing end tag, but not an end tag with no open element to
    // close.
    EXPECT_EQ(FailingLine("<p></p></q>", obXMLSyntax::Relaxed), 1u);
    // Strict reading refuses the same reference, as the malformed cases above show.
    EXPECT_EQ(FailingLine("<p>&nbsp;</p>", obXMLSyntax::Relaxed), 0u);
}

TEST(obXMLParser, AnEmptyTextLeavesAnEmptyContainerThatIsNotComplete)
{
    const obXMLContainer document(std::string_view{});
    EXPECT_EQ(document.ContentCount(), 0);
    EXPECT_FALSE(document.IsComplete());
    // With no element open there is nothing inconsistent, even though the document is not
    // complete.
    EXPECT_TRUE(document.IsConsistent());
}

TEST(obXMLParser, PiecesResumeInsideOpenElementsAndFinishUnfinishedConstructs)
{
    obXMLContainer document;
    // The text before the cut is stored at once, so "te" and "xt" become two sections of b that
    // are written out as one "text".
    document.ParseIncrementally("<a><b>te");
    EXPECT_FALSE(document.IsConsistent());
    // An unfinished comment is held back until its end arrives and then enters the tree as a
    // single node.
    document.ParseIncrementally("xt</b><!-- com");
    EXPECT_FALSE(document.IsConsistent());
    document.ParseIncrementally("ment --><c/>");
    EXPECT_FALSE(document.IsConsistent()); // ending after a construct leaves a open
    document.ParseIncrementally("</a>");
    EXPECT_TRUE(document.IsConsistent());
    const auto a = document.GetElement("a");
    ASSERT_EQ(a->ContentCount(), 3);
    EXPECT_EQ(a->GetElement("b")->GetTextSection(1)->GetText(), "te");
    EXPECT_EQ(a->GetElement("b")->GetTextSection(2)->GetText(), "xt");
    EXPECT_EQ(As<obXMLComment>(a->GetContent(2))->GetData(), " comment ");
    EXPECT_EQ(document.GetXMLString(), "<a><b>text</b><!-- comment --><c/></a>");
}

TEST(obXMLParser, PiecesKeepACharacterOrReferenceTheyCutForTheNextPiece)
{
    obXMLContainer document;
    // The first cut falls inside "&amp;" and the second between the two bytes of é. Reading either
    // half alone would give wrong text or a replaced character.
    document.ParseIncrementally("<a>x&am");
    document.ParseIncrementally("p;\xC3");
    document.ParseIncrementally("\xA9</a>");
    std::string text;
    // GetTextSection gives null past the last section, which ends the loop. The sections are
    // joined because their number depends on the cuts.
    for (int n = 1; document.GetElement("a")->GetTextSection(n); ++n)
        text += document.GetElement("a")->GetTextSection(n)->GetText();
    EXPECT_EQ(text, "x&\x8E");
    EXPECT_EQ(document.ReplacedCharacters(), 0u);
}

TEST(obXMLParser, AStrayEndTagFailsInPiecesAsInAWholeParse)
{
    for (const obXMLSyntax syntax : {obXMLSyntax::Strict, obXMLSyntax::Relaxed}) {
        obXMLContainer document;
        document.ParseIncrementally("<a></a>", syntax);
        EXPECT_THROW(document.ParseIncrementally("</b>"), obXMLParsingException);
    }
}

TEST(obXMLParser, CharactersMacRomanLacksReadAsQuestionMarksAndAreCounted)
{
    const obXMLContainer document("<a v=\"\xE2\x86\x92\">\xE4\xB8\xAD&#x4E2D;</a>");
    EXPECT_EQ(document.GetElement("a")->GetAttribute("v")->GetValue(), "?");
    EXPECT_EQ(document.GetElement("a")->GetTextSection()->GetText(), "??");
    // One arrow in the value, one character written as three bytes and one written as a reference
    // make three; characters are counted, not bytes.
    EXPECT_EQ(document.ReplacedCharacters(), 3u);
}

TEST(obXMLParser, TheAdviceBrowsersDialectReadsLatin1AndLineEndsAsLineFeeds)
{
    // Declared before the dialect is changed, so the old one returns however the test ends.
    obXMLSettingsGuard guard;
    obXMLToolkitGlobals::SetDialect(obXMLDialect::AdviceBrowser());
    const std::string bytes = "<a v=\"\xE9\">x\r\ny\rz\xE9</a>";
    const obXMLContainer document(bytes);
    EXPECT_EQ(document.GetElement("a")->GetAttribute("v")->GetValue(), "\x8E");
    EXPECT_EQ(document.GetElement("a")->GetTextSection()->GetText(), "x\ny\nz\x8E");
    // Line ends become line feeds only in the text handed out; the bytes as read are kept for
    // writing.
    EXPECT_EQ(document.GetXMLString(), bytes);
    document.GetElement("a")->SetAttribute("w", "\xC9"); // "…" is no Latin-1 character
    // The new attribute rewrites the start tag in Latin-1, where the missing character goes out as
    // a decimal reference. The text after it keeps its bytes.
    EXPECT_EQ(document.GetXMLString(), "<a v=\"\xE9\" w=\"&#8230;\">x\r\ny\rz\xE9</a>");
}

TEST(obXMLParser, AFileIsReadRelaxedOnlyForAPageNameAndAnUnreadableOneFails)
{
    TemporaryFolder folder;
    // Capital letters show that the extension is matched without regard to case. Both files get
    // the same bytes, so the name alone decides the syntax.
    const FolderItem page(folder.Path() + "page.HTML");
    const FolderItem data(folder.Path() + "data.xml");
    for (const FolderItem& file : {page, data})
        file.Write("<p>a<br>b</p>");
    EXPECT_EQ(obXMLContainer(page).GetElement("p")->ContentCount(), 3);
    // Read strictly, the br is still open when the end tag of p arrives.
    EXPECT_THROW(obXMLContainer{data}, obXMLParsingException);
    EXPECT_THROW(obXMLContainer{FolderItem(folder.Path() + "missing.xml")}, IOException);
}
