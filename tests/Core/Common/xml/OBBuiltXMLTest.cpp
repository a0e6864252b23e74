// The cursor that builds documents to write must answer and write exactly as the DOM cursor does for the same edits.
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Edits = std::function<void(OBXML&)>;

// A parsed document whose first child of the root is current, to be copied.
std::unique_ptr<OBXML> ParsedSource(std::string_view bytes)
{
    auto source = OBXMLFactory::Instance()->Create();
    EXPECT_TRUE(source->Parse(bytes));
    source->MoveToFirstChild();
    return source;
}

void AppendCopyOfParsed(OBXML& xml, std::string_view bytes)
{
    xml.AppendCopy(*ParsedSource(bytes));
}

// Every node's answers, in document order.
std::string Walk(OBXML& xml)
{
    while (xml.MoveToParent()) {
    }
    std::string seen;
    int steps = 0;
    do {
        seen += std::to_string(xml.GetNodeType()) + " " + xml.GetNodeName() + " [" + xml.GetNodeValue() + "] [" +
                xml.GetText() + "] " + xml.GetAttribute("a") + " " + std::to_string(xml.GetIntAttribute("n")) +
                (xml.HasAttribute("b") ? " b" : "") + (xml.HasParent() ? " p" : "") +
                (xml.HasPreviousSiblingOfType(OBXMLNodeType::kElement) ? " e" : "") + "\n";
    } while (xml.MoveToNext() && ++steps < 200);
    return seen;
}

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
             for (const char* name : {"z", "a", "m", "b"})
                 xml.SetAttribute(name, name);
             xml.SetAttribute("a", "again");
             xml.RemoveAttribute("m");
             xml.RemoveAttribute("absent");
             xml.SetAttribute("m", " <&\"'\t\r\n> ");
             xml.SetAttribute("n", -42);
             xml.AppendChild("Q");
             xml.AppendChild("R");
             xml.MoveToParent();
             xml.MoveToParent();
             xml.MoveToParent();
             xml.AppendChild("Empty");
             xml.MoveToParent();
         }},
        {"text, its escapes and what it may not hold",
         [](OBXML& xml) {
             xml.AppendChild("T");
             xml.AppendText("a & b < c > d \" e ' f \r g \t h \n i \xD2j\xD3 ]]> k \x01\x1F\x7F end");
             xml.MoveToParent();
             xml.AppendChild("Empty");
             xml.AppendText("");
             xml.MoveToParent();
             xml.AppendChild("Spaces");
             xml.AppendText("  \n ");
             xml.MoveToParent();
         }},
        {"text beside elements",
         [](OBXML& xml) {
             xml.AppendChild("Mixed");
             xml.AppendText("Hello ");
             xml.AppendChild("b");
             xml.AppendChild("c");
             xml.MoveToParent();
             xml.MoveToParent();
             xml.AppendText(" world");
             xml.MoveToParent();
             xml.AppendChild("OnlyBlanks");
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
             AppendCopyOfParsed(xml, "<root><U Offset=\"3\" a=\"x\"><!--c--><?pi y?><V>t &amp; u</V>mixed<W/></U></root>");
             AppendCopyOfParsed(xml, "<root><X><Y><Z z=\"1\" a=\"2\"/></Y></X></root>");
             xml.MoveToParent();
             xml.AppendChild("InMixed");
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
        auto dom = OBXMLFactory::Instance()->Create();
        auto built = OBXMLFactory::Instance()->CreateForWriting();
        for (OBXML* xml : {dom.get(), built.get()}) {
            xml->NewDocument("Ombrel");
            test.edits(*xml);
        }
        EXPECT_EQ(built->Serialise(), dom->Serialise()) << test.name;
        EXPECT_EQ(built->CountElements(), dom->CountElements()) << test.name;
        if (test.walked)
            EXPECT_EQ(Walk(*built), Walk(*dom)) << test.name;

        OBMemObject memory;
        OBODataStream stream(memory);
        built->Write(stream);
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
        for (const char* name : {"A", "B", "A", "C"}) {
            xml->AppendChild(name);
            xml->SetAttribute("a", name);
            xml->MoveToParent();
            xml->AppendText("t");
        }
    }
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
        EXPECT_EQ(moves[step](*built), moves[step](*dom)) << step;
        EXPECT_EQ(built->GetNodeName(), dom->GetNodeName()) << step;
        EXPECT_EQ(built->GetAttribute("a"), dom->GetAttribute("a")) << step;
    }
    ASSERT_TRUE(built->MoveToChild("Script") && built->MoveToChild("C"));
    const OBXMLNode c = built->GetCurrentNode();
    built->MoveToParent();
    built->SetCurrentNode(c);
    EXPECT_EQ(built->GetAttribute("a"), "C");
}

TEST(OBBuiltXML, RefusesWhatTheDOMCursorRefusesAndParsesNothing)
{
    auto built = OBXMLFactory::Instance()->CreateForWriting();
    EXPECT_THROW(built->AppendChild("P"), OBAssert);
    EXPECT_EQ(built->GetNodeName(), "");
    EXPECT_THROW(built->NewDocument("1bad"), OBException);
    built->NewDocument("Script");
    EXPECT_THROW(built->AppendChild("has space"), OBException);
    EXPECT_THROW(built->SetAttribute("a<b", "1"), OBException);
    built->AppendText("text");
    ASSERT_TRUE(built->MoveToFirstChild());
    EXPECT_THROW(built->AppendChild("P"), OBException);
    built->SetAttribute("a", "1");
    EXPECT_FALSE(built->HasAttribute("a"));
    built->MoveToParent();
    built->MoveToParent();
    EXPECT_THROW(built->AppendChild("Second"), OBException);

    EXPECT_FALSE(built->Parse("<Script/>"));
    EXPECT_FALSE(built->GetParseProblem().message.empty());
    EXPECT_EQ(built->Serialise(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Script>text</Script>\n");
}

} // namespace
