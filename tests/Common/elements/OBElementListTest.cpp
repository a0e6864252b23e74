/*
 * Checks how OBElementList finds elements by type, name, shortcut, display name, style sheet and
 * position. All tests share one list of five elements with repeated types, and they compare
 * positions rather than elements, so a hit on the wrong duplicate shows. Some lookups, such as
 * GetAction, remember what they found and must stay right when the vector is changed directly
 * through GetElements.
 */
#include "Common/elements/OBElementList.h"

#include <gtest/gtest.h>

namespace {

OBElement Element(const std::string& name, const std::string& shortcut = "", std::int32_t paragraphStyle = 0)
{
    OBElement element;
    element.SetName(name);
    element.SetShortcut(shortcut);
    element.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID(1, paragraphStyle, true));
    return element;
}

class OBElementListTest : public ::testing::Test {
protected:
    OBElementListTest()
    {
        // Action stands at 2 and 4, and the custom names at 1 and 3, so each search has a later
        // match it must not return. The style -4 is there for the search that ignores the sign.
        for (const OBElement& element : {Element("General", "F1", 2), Element("Montage", "F5", 3),
                                         Element("Action", "F3", -4), Element("Flashback", "F6", 5),
                                         Element("Action", "F7", 6)})
            mList.GetElements().push_back(element);
    }

    std::int32_t IndexOf(const OBElement* element) const { return mList.IndexOfElement(element); }

    OBElementList mList;
};

TEST_F(OBElementListTest, SearchesAnswerTheFirstMatch)
{
    EXPECT_EQ(IndexOf(mList.FindByType(OBElement::kAction)), 2);
    EXPECT_EQ(IndexOf(mList.FindByType(OBElement::kUserDefined)), 1);
    EXPECT_EQ(IndexOf(mList.FindByName("Action")), 2);
    EXPECT_EQ(IndexOf(mList.FindByShortcut("F6")), 3);
    EXPECT_EQ(IndexOf(mList.FindByDisplayName("Flashback")), 3);
    // Only the size of the paragraph style number counts: (9, 4, false) finds the element stored
    // with (1, -4, true).
    EXPECT_EQ(IndexOf(mList.FindByStyleSheetID(OBStyleSheetID(9, 4, false))), 2);
    EXPECT_EQ(mList.IndexOfType(OBElement::kAction), 2);
}

TEST_F(OBElementListTest, SearchesThatFindNothingAnswerNullOrMinusOne)
{
    EXPECT_EQ(mList.FindByType(OBElement::kDialogue), nullptr);
    EXPECT_EQ(mList.FindByName("action"), nullptr);
    EXPECT_EQ(mList.FindByShortcut("f5"), nullptr);
    EXPECT_EQ(mList.FindByStyleSheetID(OBStyleSheetID(1, 8, true)), nullptr);
    EXPECT_EQ(mList.IndexOfType(OBElement::kDialogue), -1);
    // The copy has the same contents as element 0 but another address. IndexOfElement goes by
    // address, so it answers -1.
    const OBElement copy = mList.GetElements()[0];
    EXPECT_EQ(IndexOf(&copy), -1);
    EXPECT_EQ(IndexOf(nullptr), -1);
}

TEST_F(OBElementListTest, CachedAccessorsFindTheFirstElementOfTheirType)
{
    EXPECT_EQ(IndexOf(mList.GetGeneral()), 0);
    EXPECT_EQ(IndexOf(mList.GetAction()), 2);
    // A failed lookup must not be remembered, because the Dialogue added next has to be found at
    // 5.
    EXPECT_EQ(mList.GetDialogue(), nullptr);
    mList.GetElements().push_back(Element("Dialogue"));
    EXPECT_EQ(IndexOf(mList.GetDialogue()), 5);
}

TEST_F(OBElementListTest, NothingIsReadOutsideTheVector)
{
    // This first call lets the list remember position 2. Shrinking a vector keeps its storage, so
    // without a fresh check the old position would still lead to memory, but to no element.
    ASSERT_NE(mList.GetAction(), nullptr);
    mList.GetElements().resize(1);
    EXPECT_EQ(mList.GetAction(), nullptr);
    for (const std::int32_t index : {-1, 1, 5, 1000})
        EXPECT_EQ(mList.At(index), nullptr) << index;
    EXPECT_EQ(IndexOf(mList.At(0)), 0);
}

} // namespace
