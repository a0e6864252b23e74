/*
 * Checks font specs, which hold full values, and font descriptions, which add a mark for which of
 * those values count. The one-attribute builders mark just what they set, and equality between
 * descriptions looks at the marks first. The setters of the spec, called through the base class,
 * change a value without marking it, which the equality tests rely on. The fixture installs a
 * default font name for the process and takes it away again, since other tests here expect it to
 * be empty.
 */
#include "Core/Common/values/OBFontDesc.h"

#include <gtest/gtest.h>

namespace {

// Gives the fonts a default name for the duration of a test.
class OBFontDescTest : public ::testing::Test {
protected:
    // Must run before a description is built, because the default name is asked for when a
    // description takes its initial values.
    void SetUp() override
    {
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
    }
    // Without this the name would leak into the plain OBFontSpec tests, one of which expects no
    // default name.
    void TearDown() override { OBFontSpec::SetDefaultFontNameSource(nullptr); }
};

} // namespace

TEST_F(OBFontDescTest, DefaultDescriptionHoldsTheDefaultFontButChangesNothing)
{
    // The values are readable although none is marked valid, so callers must ask the Is...Valid
    // methods before applying them.
    const OBFontDesc desc;
    EXPECT_EQ(desc.GetName(), "Courier Ombrel");
    EXPECT_EQ(desc.GetSize(), 12);
    EXPECT_EQ(desc.GetTextColor(), OBColor::Black());
    EXPECT_EQ(desc.GetBackgroundColor(), OBColor::White());
    EXPECT_FALSE(desc.IsFontValid() || desc.IsSizeValid() || desc.IsTextColorValid() ||
                 desc.IsBackgroundColorValid() || desc.IsCustomStyleValid() || desc.IsAdornmentStyleValid());
    EXPECT_EQ(desc.GetValidStyles(), 0u);
}

TEST(OBFontSpec, DefaultFontNameIsEmptyWithoutAnApplication)
{
    // This test does not use the fixture, so no name source is installed and the name falls back
    // to an empty string.
    EXPECT_EQ(OBFontSpec::DefaultFontName(), "");
    EXPECT_EQ(OBFontDesc().GetName(), "");
}

TEST_F(OBFontDescTest, StyleDescriptionsSetReplaceOrClearBits)
{
    using namespace OBFontStyle;
    // Two style masks work together: the valid bits say which styles the description decides, the
    // style bits say whether those are on. Here only bold and italic are decided, so the others
    // would stay as they are.
    const OBFontDesc add = OBFontDescAddStyle(Bold | Italic);
    EXPECT_EQ(add.GetValidStyles(), Bold | Italic);
    EXPECT_EQ(add.GetStyle(), Bold | Italic);

    const OBFontDesc replace = OBFontDescStyle(Bold | Italic);
    EXPECT_EQ(replace.GetValidStyles(), OBFontDesc::kAllStyles); // also clears underline
    EXPECT_EQ(replace.GetStyle(), Bold | Italic);

    const OBFontDesc clear = OBFontDescStyleMask(Underline);
    // Underline is decided but off, which is how a description clears a style.
    EXPECT_EQ(clear.GetValidStyles(), Underline);
    EXPECT_EQ(clear.GetStyle(), 0u);

    OBFontDesc desc;
    // The plain setter behaves like the adding builder: it marks just the bits it was given, here
    // 0x3, and not the whole style.
    desc.SetStyle(0x3);
    EXPECT_EQ(desc.GetValidStyles(), 0x3u);
}

TEST_F(OBFontDescTest, OneAttributeDescriptionsMarkOnlyThatAttribute)
{
    EXPECT_TRUE(OBFontDescName("Helvetica").IsFontValid());
    EXPECT_EQ(OBFontDescSize(14).GetSize(), 14);
    EXPECT_TRUE(OBFontDescSize(14).IsSizeValid());
    EXPECT_FALSE(OBFontDescSize(14).IsFontValid());
    EXPECT_TRUE(OBFontDescTextColor(OBColor(1, 2, 3)).IsTextColorValid());
    EXPECT_FALSE(OBFontDescTextColor(OBColor(1, 2, 3)).IsBackgroundColorValid());
    EXPECT_TRUE(OBFontDescBackgroundColor(OBColor(1, 2, 3)).IsBackgroundColorValid());
    EXPECT_TRUE(OBFontDescCustomStyle(5).IsCustomStyleValid());
    const OBFontDesc misspelt = OBFontDescAdornmentStyle(OBFontSpec::kMisspeltAdornment);
    EXPECT_TRUE(misspelt.IsAdornmentStyleValid());
    // The misspelt marking is a negative adornment number, so -1 is a real value here and cannot
    // serve as a sign for "not set". The valid flag does that.
    EXPECT_EQ(misspelt.GetAdornmentStyle(), -1);
}

TEST_F(OBFontDescTest, DescriptionFromASpecIsWhollyValid)
{
    const OBFontSpec spec("Times", 10, OBFontStyle::Bold, OBColor(1, 1, 1), OBColor(2, 2, 2), 3, 4);
    const OBFontDesc desc = OBFontDescFromSpec(spec);
    EXPECT_TRUE(desc.IsFontValid() && desc.IsSizeValid() && desc.IsTextColorValid() &&
                desc.IsBackgroundColorValid() && desc.IsCustomStyleValid() && desc.IsAdornmentStyleValid());
    EXPECT_EQ(desc.GetValidStyles(), OBFontDesc::kAllStyles);
    // The cast picks the comparison of specs, which looks at the values alone; the valid marks are
    // covered by the checks above.
    EXPECT_TRUE(static_cast<const OBFontSpec&>(desc) == spec);
}

TEST_F(OBFontDescTest, EqualityComparesOnlyValidAttributes)
{
    OBFontDesc a = OBFontDescSize(12);
    OBFontDesc b = OBFontDescSize(12);
    // The qualified call goes past the description's own setter, so the name changes but stays
    // unmarked.
    a.OBFontSpec::SetName("Times"); // invalid names do not count
    EXPECT_EQ(a, b);
    EXPECT_NE(OBFontDescSize(12), OBFontDescSize(14));
    // Both hold the same values, since 12 and "Courier Ombrel" are the defaults. They differ only
    // in which one is marked valid.
    EXPECT_NE(OBFontDescSize(12), OBFontDescName("Courier Ombrel"));
    // Where any style bit is valid, the whole style is compared.
    OBFontDesc bold = OBFontDescAddStyle(OBFontStyle::Bold);
    OBFontDesc boldItalic = OBFontDescAddStyle(OBFontStyle::Bold);
    // Italic is switched on without becoming a valid bit, so the two differ solely in a bit that
    // neither marks.
    boldItalic.OBFontSpec::SetStyle(OBFontStyle::Bold | OBFontStyle::Italic);
    EXPECT_NE(bold, boldItalic);
}

TEST(OBFontSpec, EqualityHasStylesAndTheInterfaceFont)
{
    const OBFontSpec spec("Courier Ombrel", 12, OBFontStyle::Bold | OBFontStyle::Underline, OBColor(),
                          OBColor::White(), 0, 0);
    // Asking for no styles is true for every font; otherwise all the bits asked for must be on, so
    // bold with italic fails on a bold underlined font.
    EXPECT_TRUE(spec.HasStyles(0));
    EXPECT_TRUE(spec.HasStyles(OBFontStyle::Bold));
    EXPECT_FALSE(spec.HasStyles(OBFontStyle::Bold | OBFontStyle::Italic));

    OBFontSpec other = spec;
    EXPECT_TRUE(other == spec);
    // Names are compared with regard to case.
    other.SetName("courier ombrel");
    EXPECT_FALSE(other == spec);

    // The interface font is recognised by its values, a reserved name and a size of -1, so a spec
    // built by hand equals the shared one.
    const OBFontSpec gui("DefaultGuiFont", -1, 0, OBColor::Black(), OBColor::White(), 0, 0);
    EXPECT_TRUE(gui == gDefaultGuiFont);
}

TEST_F(OBFontDescTest, ChoiceIsValidOnlyWithADescription)
{
    // A choice made without a description is invalid, which keeps "nothing chosen" apart from a
    // description that changes nothing.
    EXPECT_FALSE(OBFontDescChoice().IsValid());
    const OBFontDescChoice choice(OBFontDescSize(18));
    EXPECT_TRUE(choice.IsValid());
    EXPECT_EQ(choice.GetDesc(), OBFontDescSize(18));
}

TEST(OBFontSpec, DescriptionNamesTheStylesInTheirUserOrder)
{
    // The names do not depend on the fixture, because the font name is passed in.
    const auto describe = [](std::uint32_t style) {
        return OBFontSpec::Describe(OBFontSpec("Courier Ombrel", 12, style, OBColor::Black(), OBColor::White(), 0, 0));
    };
    EXPECT_EQ(describe(0), "Courier Ombrel 12");
    // All caps is named before strikeout and underline kinds, whatever the bit values.
    EXPECT_EQ(describe(OBFontStyle::Strikeout | OBFontStyle::AllCaps | OBFontStyle::Bold),
              "Courier Ombrel 12, Bold, All Caps, Strikeout");
    // The order of the flags in the expression is turned round against the expected text, so the
    // output must come from a fixed order of names.
    EXPECT_EQ(describe(OBFontStyle::SmallCaps | OBFontStyle::AllLower | OBFontStyle::SubScript |
                       OBFontStyle::SuperScript | OBFontStyle::DottedUnderline),
              "Courier Ombrel 12, Dotted Underline, Superscript, Subscript, All Lower Case, Small Caps");
    // A bit without a name adds nothing.
    EXPECT_EQ(describe(0x40000 | OBFontStyle::Italic), "Courier Ombrel 12, Italic");
}
