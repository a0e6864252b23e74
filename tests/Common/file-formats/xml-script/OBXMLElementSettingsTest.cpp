/*
 * Writes element settings to XML and reads them back into an element list, checking which values a
 * definition replaces and which stay. The fixture prepares four elements and one XML cursor, and
 * its Read helper wraps a fragment in a root element, parses it and overlays it on the list. Reads
 * add up, because the list keeps its changes within a test. The last test covers the collection
 * reader alone, which walks the children of one name and brings the cursor back to their parent.
 */
#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Common/file-formats/xml-script/OBXMLElementSettings.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds an element with a style sheet number of its own, so that a copy sharing another element's
// style sheet can be told apart.
OBElement Element(const std::string& name, const std::string& shortcut, const std::string& returnKey,
                  std::int32_t paragraphStyle)
{
    OBElement element;
    element.SetName(name);
    element.SetShortcut(shortcut);
    element.SetReturnKey(returnKey);
    element.GetFontSpec().SetName("Courier Ombrel");
    element.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID(1, paragraphStyle, true));
    return element;
}

// Elements in the script font, measured by the platform's graphics factory.
class OBXMLElementSettingsTest : public ::testing::Test {
protected:
    OBXMLElementSettingsTest()
    {
        // The order matters to the tests: Action is second, which one test relies on by changing
        // expected[1], and new elements are looked for at the back.
        for (const OBElement& element :
             {Element("Scene Heading", "F2", "Action", 1), Element("Action", "F3", "Action", 2),
              Element("Character", "F4", "Dialogue", 3), Element("Dialogue", "F5", "Action", 4)})
            mList.GetElements().push_back(element);
        // Fetched after the elements are in place, since adding to the vector can move them and
        // leave an earlier reference dangling.
        OBParagraphSpec& action = mList.GetAction()->GetParagraphSpec();
        action.SetSpaceBefore(1);
        // In points: 108 / 72 is the 1.50 inches that the written LeftIndent shows.
        action.SetLeftIndent(108);
        action.SetAlignment(OBAlignment::Full);
    }

    // Reads the root's children, given as XML text, into the list.
    void Read(const std::string& elements)
    {
        ASSERT_TRUE(mXML->Parse("<Ombrel>" + elements + "</Ombrel>"));
        ReadElementSettings(*mXML, mList);
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
    }

    OBElementList Copy() const { return mList; }

    // Declared before the list and the cursor, so the factory exists before them and is destroyed
    // after them.
    std::unique_ptr<OMGraphicsFactory> mFactory = std::make_unique<OMGraphicsFactory>();
    OBElementList mList;
    std::unique_ptr<OBXML> mXML = OBXMLFactory::Instance()->Create();
};

} // namespace

TEST_F(OBXMLElementSettingsTest, EveryElementIsWrittenWithItsFontFormatAndBehaviour)
{
    mXML->NewDocument("Ombrel");
    WriteElementSettings(mList, *mXML);
    EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
    const std::string saved = mXML->Serialise();
    // One line of space before in the 12-point script font is 12 points.
    EXPECT_NE(saved.find(R"(<ElementSettings Type="Action">
    <FontSpec Font="Courier Ombrel" Size="12" Style="" Color="#000000000000" Background="#FFFFFFFFFFFF" RevisionID="0" AdornmentStyle="0"/>
    <ParagraphSpec Alignment="Full" Spacing="1" SpaceBefore="12" Leading="Regular" LeftIndent="1.50" RightIndent="8.50" FirstIndent="0.00" StartsNewPage="No"/>
    <Behavior PaginateAs="Action" Shortcut="F3" ReturnKey="Action"/>
  </ElementSettings>)"),
              std::string::npos)
        << saved;

    // Reading back changes nothing but the paginate-as names, which now name the elements' own types.
    OBElementList reread = Copy();
    // The cursor is still on the root of the document just written, so it can be read without
    // parsing the saved text.
    ReadElementSettings(*mXML, reread);
    // The originals had no paginate-as name, and the file gave each one its own. Setting the same
    // names here leaves any other difference visible in the comparison.
    for (OBElement& element : mList.GetElements())
        element.SetPaginateAs(element.GetName());
    EXPECT_EQ(reread.GetElements(), mList.GetElements());
}

TEST_F(OBXMLElementSettingsTest, PaginateAsIsWrittenAsTheNameOfTheFirstElementOfTheTypeItResolvesTo)
{
    // Flashback names a type that is in the list, the second Dialogue names none and falls back on
    // its own name, and Insert names a type that no element in the list has.
    const struct {
        const char* name;
        const char* paginateAs;
    } added[] = {{"Flashback", "Dialogue"}, {"Dialogue", ""}, {"Insert", "Transition"}};
    for (const auto& element : added) {
        mList.GetElements().push_back(Element(element.name, "", "", 5));
        mList.GetElements().back().SetPaginateAs(element.paginateAs);
    }
    // "Nonsense" is not a type, so Action resolves to its own type and is written as "Action".
    mList.GetAction()->SetPaginateAs("Nonsense");
    mXML->NewDocument("Ombrel");
    WriteElementSettings(mList, *mXML);

    std::vector<std::string> paginateAs;
    for (bool found = mXML->MoveToChild("ElementSettings"); found; found = mXML->MoveToNextSibling("ElementSettings")) {
        ASSERT_TRUE(mXML->MoveToChild("Behavior"));
        paginateAs.push_back(mXML->GetAttribute("PaginateAs"));
        // The cursor has to climb from Behavior back to its ElementSettings, or the search for the
        // next sibling would run among the children.
        mXML->MoveToParent();
    }
    // The list has no Transition element to name.
    EXPECT_EQ(paginateAs, (std::vector<std::string>{"Scene Heading", "Action", "Character", "Dialogue", "Dialogue",
                                                    "Dialogue", ""}));
}

TEST_F(OBXMLElementSettingsTest, ADefinitionReplacesOnlyWhatItGives)
{
    const struct {
        const char* shortcut;
        bool taken;
    } cases[] = {{"F9", true}, {"F4", false}}; // Character owns F4
    for (const auto& c : cases) {
        // Copied anew in each round. In the second round Action already has F9, and the refused F4
        // must leave it there.
        const OBElementList before = Copy();
        Read(std::string(R"(<ElementSettings Type="Action"><Behavior Shortcut=")") + c.shortcut +
             R"("/></ElementSettings>)");
        std::vector<OBElement> expected = before.GetElements();
        if (c.taken)
            expected[1].SetShortcut(c.shortcut);
        EXPECT_EQ(mList.GetElements(), expected) << c.shortcut;
    }
}

TEST_F(OBXMLElementSettingsTest, SpaceBeforeIsReadInLinesOfTheFontTheFileGives)
{
    // The element starts with a 12-point font: 18 / 12 is 1.5 and rounds to 2, while 17 / 12 is
    // about 1.4 and gives 1. With the file's 24-point font, 48 is 2 lines and not 4. That case
    // stands last because the new size stays in the list for later reads.
    const struct {
        const char* font;
        const char* spaceBefore;
        std::int32_t lines;
    } cases[] = {
        {"", "18", 2}, // 1.5 lines round away from zero
        {"", "17", 1},
        {"", "0", 0},
        {"<FontSpec Size=\"24\"/>", "48", 2},
    };
    for (const auto& c : cases) {
        Read(std::string(R"(<ElementSettings Type="Dialogue">)") + c.font + R"(<ParagraphSpec SpaceBefore=")" +
             c.spaceBefore + R"("/></ElementSettings>)");
        EXPECT_EQ(mList.GetDialogue()->GetParagraphSpec().GetSpaceBefore(), c.lines) << c.spaceBefore;
    }
}

TEST_F(OBXMLElementSettingsTest, AnUnknownTypeIsAddedAsACopyOfActionOverlaidWithTheFile)
{
    // The children stand in the reverse of the order in which they are written, which must not
    // matter to the reader.
    Read(R"(<ElementSettings Type="Montage">
              <Behavior Shortcut="F5"/>
              <ParagraphSpec Alignment="Center"/>
              <FontSpec Style="Bold"/>
            </ElementSettings>)");
    ASSERT_EQ(mList.GetElements().size(), 5u);
    const OBElement& montage = mList.GetElements().back();
    const OBElement& action = *mList.GetAction();
    EXPECT_EQ(montage.GetName(), "Montage");
    // The refused shortcut does not fall back to the F3 of Action either, as two elements would
    // then answer to one key.
    EXPECT_EQ(montage.GetShortcut(), ""); // F5 is Dialogue's
    EXPECT_EQ(montage.GetReturnKey(), "Action");
    EXPECT_EQ(montage.GetPaginateAsTypeCode(), OBElement::kAction);
    // Everything else that the file leaves out comes from Action, but the new element must not
    // share its style sheet.
    EXPECT_TRUE(montage.GetParagraphSpec().GetStyleSheetID().IsNull());
    EXPECT_EQ(montage.GetParagraphSpec().GetLeftIndent(), action.GetParagraphSpec().GetLeftIndent());
    EXPECT_EQ(montage.GetParagraphSpec().GetSpaceBefore(), 1);
    EXPECT_EQ(montage.GetParagraphSpec().GetAlignment(), OBAlignment::Center);
    EXPECT_EQ(montage.GetFontSpec().GetStyle(), OBFontStyle::Bold);
    EXPECT_EQ(montage.GetFontSpec().GetName(), "Courier Ombrel");
}

TEST_F(OBXMLElementSettingsTest, TheSameTypeTwiceEndsAsOneElementAndAnEmptyTypeIsSkipped)
{
    // The second Montage finds the element that the first one added and overlays it: F7 stays
    // because the second gives no shortcut, and the return key changes to Character. The two
    // definitions without a type name add nothing, so no element owns F8.
    Read(R"(<ElementSettings Type="Montage"><Behavior Shortcut="F7" ReturnKey="Dialogue"/></ElementSettings>
            <ElementSettings><Behavior Shortcut="F8"/></ElementSettings>
            <ElementSettings Type=""><Behavior Shortcut="F8"/></ElementSettings>
            <ElementSettings Type="Montage"><Behavior ReturnKey="Character"/></ElementSettings>)");
    ASSERT_EQ(mList.GetElements().size(), 5u);
    EXPECT_EQ(mList.GetElements().back().GetShortcut(), "F7");
    EXPECT_EQ(mList.GetElements().back().GetReturnKey(), "Character");
    EXPECT_EQ(mList.FindByShortcut("F8"), nullptr);
}

TEST(OBXMLCollectionReader, ReadsEveryChildOfTheNameAndReturnsToTheParent)
{
    class Collector : public OBXMLCollectionReader {
    public:
        using OBXMLCollectionReader::OBXMLCollectionReader;
        // Called with the cursor on the matching child, so the attribute is read straight from it.
        void ReadOne() override { mRead.push_back(GetXML().GetAttribute("n")); }
        std::vector<std::string> mRead;
    };
    auto xml = OBXMLFactory::Instance()->Create();
    // The A inside the second A is a grandchild and is not collected. B and the loose text are
    // stepped over.
    ASSERT_TRUE(xml->Parse(R"(<Root><A n="1"/><B n="2"/>text<A n="3"><A n="4"/></A></Root>)"));
    Collector collector(*xml);
    collector.ReadAll("A");
    EXPECT_EQ(collector.mRead, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(xml->GetNodeName(), "Root");
    // Without a matching child, ReadOne is not called and the cursor stays where it was.
    collector.ReadAll("C");
    EXPECT_EQ(xml->GetNodeName(), "Root");
}
