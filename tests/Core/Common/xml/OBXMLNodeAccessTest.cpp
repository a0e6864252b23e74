/*
 * Checks the scope objects that move an OBXML cursor for the length of a block. OBXMLReadNode
 * enters a named child if there is one, and OBXMLNewNode appends an element and enters it. Both
 * put the cursor back when they are destroyed, so the blocks in these tests set the nesting.
 */
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <gtest/gtest.h>

TEST(OBXMLNodeAccess, ReadScopeForAMissingChildLeavesTheCursorAlone)
{
    auto xml = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(xml->Parse("<Script><Outer><Inner/></Outer></Script>"));
    ASSERT_TRUE(xml->MoveToChild("Outer"));
    {
        // The scope needs a name: an unnamed temporary would end with its own statement, before
        // the checks.
        OBXMLReadNode missing(*xml, "Missing");
        EXPECT_FALSE(missing.IsEntered());
        EXPECT_EQ(xml->GetNodeName(), "Outer");
    }
    EXPECT_EQ(xml->GetNodeName(), "Outer");
    {
        OBXMLReadNode inner(*xml, "Inner");
        EXPECT_TRUE(inner.IsEntered());
        EXPECT_EQ(xml->GetNodeName(), "Inner");
    }
    EXPECT_EQ(xml->GetNodeName(), "Outer");
}

TEST(OBXMLNodeAccess, NestedWriteScopesMakeNestedElements)
{
    auto xml = OBXMLFactory::Instance()->Create();
    xml->NewDocument("Script");
    {
        OBXMLNewNode paragraph(*xml, "Paragraph");
        paragraph.SetAttribute("Type", "Action");
        paragraph.SetAttribute("Number", 7);
        {
            OBXMLNewNode text(*xml, "Text");
            text.AppendText("Fade in.");
        }
        // Text's scope has closed, so Empty becomes its sibling. Empty is destroyed before
        // paragraph, which brings the cursor up to Script one level at a time.
        OBXMLNewNode empty(*xml, "Empty");
    }
    EXPECT_EQ(xml->GetNodeName(), "Script");

    ASSERT_TRUE(xml->MoveToChild("Paragraph"));
    EXPECT_EQ(xml->GetAttribute("Type"), "Action");
    EXPECT_EQ(xml->GetIntAttribute("Number"), 7);
    ASSERT_TRUE(xml->MoveToChild("Text"));
    EXPECT_EQ(xml->GetText(), "Fade in.");
    EXPECT_TRUE(xml->MoveToNextSibling("Empty"));
}
