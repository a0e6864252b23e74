/*
 * Checks how paragraph and font descriptions go into XML attributes and come back, and which
 * values are refused. Two tables send single values from an attribute into a description and out
 * to a new element, so the accepted spelling and the written form are checked together. Other
 * tests look at the fields of the description, or at a font carried by a FontSpec child element.
 * The fixture's one XML object is shared by these steps, and its current node decides which
 * element the attributes belong to.
 */
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"
#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class OBXMLAttributesTest : public ::testing::Test {
protected:
    // Member initialisers run before the constructor body, so mXML is already there although it is
    // declared last.
    OBXMLAttributesTest() { mXML->NewDocument("Element"); }

    // The attribute as a new element gets it back after the value was read into a description
    // and the description written again; nothing when the value was refused.
    template <class Desc, class Attributes>
    std::optional<std::string> RoundTrip(const char* name, const char* value)
    {
        // One test runs many cases on the same object, and a new document drops the attributes of
        // the case before.
        mXML->NewDocument("Element");
        mXML->SetAttribute(name, value);
        Desc desc;
        Attributes(*mXML).Read(desc);
        // The input attribute must go before writing; otherwise a refused value would still be
        // found below and pass for a written one.
        mXML->NewDocument("Element");
        Attributes(*mXML).Write(desc);
        // Presence is asked for apart from the value because empty is a possible result: Style=""
        // comes back as "", while Font="" comes back as nothing.
        if (!mXML->HasAttribute(name))
            return std::nullopt;
        return mXML->GetAttribute(name);
    }

    std::unique_ptr<OBXML> mXML = OBXMLFactory::Instance()->Create();
};

TEST_F(OBXMLAttributesTest, ParagraphValuesAreReadAsTheFormatWritesThem)
{
    // Indents without a unit count as inches and are written with two decimals: 2.54cm is one
    // inch, or "1.00", and -9pt is -9 / 72 = -0.125, written "-0.12". SpaceBefore is in points.
    // Alignment ignores case, while Spacing and Leading need the exact word, so "1.50" is refused.
    // A StartsNewPage that is neither empty nor "Yes" reads as No.
    const struct {
        const char* name;
        const char* value;
        std::optional<std::string> written;
    } cases[] = {
        {"Alignment", "center", "Center"},    {"Alignment", "FORCERIGHT", "ForceRight"},
        {"Alignment", "middle", std::nullopt}, {"Spacing", "1.5", "1.5"},
        {"Spacing", "3", "3"},                {"Spacing", "1.50", std::nullopt},
        {"SpaceBefore", "0", "0"},            {"SpaceBefore", "24pt", "24"},
        {"SpaceBefore", "-1", std::nullopt},  {"SpaceBefore", "x", std::nullopt},
        {"Leading", "Very Tight", "Very Tight"}, {"Leading", "tight", std::nullopt},
        {"LeftIndent", "2.54cm", "1.00"},     {"RightIndent", "6.0", "6.00"},
        {"FirstIndent", "-9pt", "-0.12"},     {"LeftIndent", "1.0furlong", std::nullopt},
        {"LeftIndent", "abc", std::nullopt},  {"LeftIndent", "", std::nullopt},
        {"StartsNewPage", "Yes", "Yes"},      {"StartsNewPage", "yes", "No"},
        {"StartsNewPage", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ((RoundTrip<OBParagraphDesc, OBXMLParagraphAttributes>(c.name, c.value)), c.written)
            << c.name << "=\"" << c.value << "\"";
}

TEST_F(OBXMLAttributesTest, ParagraphValuesLandInTheirFields)
{
    mXML->SetAttribute("Spacing", "3");
    mXML->SetAttribute("LeftIndent", "2.54cm");
    mXML->SetAttribute("Alignment", "right");
    OBParagraphDesc desc;
    OBXMLParagraphAttributes(*mXML).Read(desc);
    // Spacing is fixed-point with sixteen fraction bits, so 3 lines are 3 * 0x10000.
    EXPECT_EQ(desc.GetSpacing(), 0x30000);
    EXPECT_EQ(desc.GetLeftIndent(), 72);
    EXPECT_EQ(desc.GetAlignment(), OBAlignment::Right);
    // A field whose attribute is missing stays invalid, which lets a caller tell "not given" from
    // zero.
    EXPECT_FALSE(desc.IsRightIndentValid());
    EXPECT_FALSE(desc.IsLeadingValid());
}

TEST_F(OBXMLAttributesTest, ParagraphValuesOutsideTheFormatsWordsAreNotWritten)
{
    // The description starts complete, so a missing attribute below can come only from its value
    // and not from an unset field. 0x10001 is one step above single spacing, 0x10000, and has no
    // word of its own.
    OBParagraphDesc desc = OBParagraphDescFromSpec(OBParagraphSpec());
    desc.SetAlignment(static_cast<OBAlignment>(7));
    desc.SetSpacing(0x10001);
    desc.SetLeading(2);
    OBXMLParagraphAttributes(*mXML).Write(desc);
    for (const char* name : {"Alignment", "Spacing", "Leading"})
        EXPECT_FALSE(mXML->HasAttribute(name)) << name;
    // Unwritable values don't hold back the others: the right indent of 612 points is still
    // written, as 612 / 72 inches.
    EXPECT_EQ(mXML->GetAttribute("RightIndent"), "8.50");
}

TEST_F(OBXMLAttributesTest, TextValuesAreReadAsTheFormatWritesThem)
{
    // Unknown style words are dropped one by one, and Style is refused when none is left, but an
    // empty Style is valid and means plain. Colours need exactly twelve hex digits, and
    // "#FFFF0000000" has eleven. An AdornmentStyle that is no number becomes -1 rather than being
    // refused.
    const struct {
        const char* name;
        const char* value;
        std::optional<std::string> written;
    } cases[] = {
        {"Font", "Courier Ombrel", "Courier Ombrel"}, {"Font", "", std::nullopt},
        {"Size", "12", "12"},                         {"Size", "0", std::nullopt},
        {"Size", "big", std::nullopt},                {"Style", "Bold+Italic+Underline", "Bold+Italic+Underline"},
        {"Style", "Bold+Blink", "Bold"},              {"Style", "Blink", std::nullopt},
        {"Style", "", ""},                            {"Color", "#ffff00000000", "#FFFF00000000"},
        {"Color", "#FFFF0000000", std::nullopt},      {"Background", "#FFFFFFFFFFFF", "#FFFFFFFFFFFF"},
        {"RevisionID", "3", "3"},                     {"RevisionID", "-1", std::nullopt},
        {"AdornmentStyle", "2", "2"},                 {"AdornmentStyle", "x", "-1"},
        {"AdornmentStyle", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ((RoundTrip<OBFontDesc, OBXMLTextAttributes>(c.name, c.value)), c.written)
            << c.name << "=\"" << c.value << "\"";
}

TEST_F(OBXMLAttributesTest, AStyleReplacesEveryStyleBitAndAMissingOneNone)
{
    OBFontDesc desc;
    OBXMLTextAttributes(*mXML).Read(desc);
    EXPECT_EQ(desc.GetValidStyles(), 0u);

    mXML->SetAttribute("Style", "");
    // These bits are set beforehand so that the read has something to clear.
    desc.SetStyle(OBFontStyle::Bold | OBFontStyle::Italic);
    OBXMLTextAttributes(*mXML).Read(desc);
    EXPECT_EQ(desc.GetStyle(), 0u);
    // All bits are now valid with the value zero, so applying this description turns styles off
    // instead of leaving them as they are.
    EXPECT_EQ(desc.GetValidStyles(), OBFontDesc::kAllStyles);
}

TEST_F(OBXMLAttributesTest, ACompleteFormatWritesEveryAttribute)
{
    // Paragraph attributes go on the current element itself, the font into a child of it, so the
    // two sets are looked up on different nodes below.
    OBXMLParagraphAttributes(*mXML).Write(OBParagraphDescFromSpec(OBParagraphSpec()));
    const OBFontSpec font("Courier", 12, OBFontStyle::Bold, OBColor(0xFFFF, 0, 0), OBColor::White(), 2, 1);
    OBXMLFontSpecNode::Write(*mXML, font);
    const std::pair<const char*, const char*> paragraph[] = {
        {"Alignment", "Left"},      {"Spacing", "1"},          {"SpaceBefore", "0"},      {"Leading", "Regular"},
        {"LeftIndent", "0.00"},     {"RightIndent", "8.50"},   {"FirstIndent", "0.00"},   {"StartsNewPage", "No"},
    };
    for (const auto& [name, value] : paragraph)
        EXPECT_EQ(mXML->GetAttribute(name), value) << name;
    // Stops the test on failure, as the lookups after it would otherwise run on the parent
    // element.
    ASSERT_TRUE(mXML->MoveToChild("FontSpec"));
    const std::pair<const char*, const char*> text[] = {
        {"Font", "Courier"},          {"Size", "12"},          {"Style", "Bold"},          {"Color", "#FFFF00000000"},
        {"Background", "#FFFFFFFFFFFF"}, {"RevisionID", "2"},  {"AdornmentStyle", "1"},
    };
    for (const auto& [name, value] : text)
        EXPECT_EQ(mXML->GetAttribute(name), value) << name;
}

TEST_F(OBXMLAttributesTest, AFontSpecElementCarriesAWholeFont)
{
    const OBFontSpec written("Courier", 14, OBFontStyle::Italic | OBFontStyle::AllCaps, OBColor(1, 2, 3),
                             OBColor(4, 5, 6), 3, -1);
    OBXMLFontSpecNode::Write(*mXML, written);
    EXPECT_EQ(mXML->GetNodeName(), "Element");

    // Differs from the written font in each of its seven values, so a value that Apply missed
    // would show in the comparison.
    OBFontSpec read("Times", 10, OBFontStyle::Bold, OBColor::Black(), OBColor::White(), 0, 0);
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(*mXML), read);
    EXPECT_EQ(read, written);
    // Write and Read both go into the child and must return to the parent, where a caller carries
    // on with its own attributes.
    EXPECT_EQ(mXML->GetNodeName(), "Element");
}

TEST_F(OBXMLAttributesTest, AFontIsChangedOnlyWhereTheFontSpecElementSaysSo)
{
    OBFontSpec font("Times", 10, OBFontStyle::Bold, OBColor::Black(), OBColor::White(), 0, 0);
    const OBFontSpec before = font;
    // Without a FontSpec child the description read is empty, and applying it changes nothing.
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(*mXML), font);
    EXPECT_EQ(font, before);

    mXML->AppendChild("FontSpec");
    mXML->SetAttribute("Size", "18");
    // Too short for a colour, so it is refused and the text stays black, while the valid size
    // beside it is still applied.
    mXML->SetAttribute("Color", "#12");
    // AppendChild left the new child current; Read looks for FontSpec below the current node, so
    // the parent must be current again.
    mXML->MoveToParent();
    OBXMLFontSpecNode::Apply(OBXMLFontSpecNode::Read(*mXML), font);
    EXPECT_EQ(font.GetSize(), 18);
    EXPECT_EQ(font.GetName(), "Times");
    EXPECT_EQ(font.GetStyle(), OBFontStyle::Bold);
    EXPECT_EQ(font.GetTextColor(), OBColor::Black());
}

} // namespace
