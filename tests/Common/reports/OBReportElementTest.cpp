/*
 * Checks how a report element takes on formats, through its constructor, by merging paragraph
 * descs and by setting a font. A merge goes field by field and copies only those marked valid, so
 * the tests look at validity as well as values.
 */
#include "Common/reports/OBReportElement.h"

#include <gtest/gtest.h>

namespace {

// The second indent is the left one, as the check for 36 further down shows.
OBReportElement IndentedElement()
{
    return OBReportElement(4, OBParagraphDescIndents(18, 36, 432), OBFontDescSize(12));
}

TEST(OBReportElementTest, ADescWithNothingValidChangesNothing)
{
    OBReportElement element = IndentedElement();
    element.MergeParagraphDesc(OBParagraphDesc());
    EXPECT_EQ(element.GetParagraphDesc(), IndentedElement().GetParagraphDesc());
    EXPECT_EQ(element.GetKind(), 4);
}

TEST(OBReportElementTest, OnlyTheValidFieldsOfTheDescAreTaken)
{
    // Two merges in a row: the second sets only the left indent, so the -9 from the first must
    // survive it.
    OBReportElement element;
    element.MergeParagraphDesc(OBParagraphDescFirstIndent(-9));
    element.MergeParagraphDesc(OBParagraphDescLeftIndent(72));

    const OBParagraphDesc& desc = element.GetParagraphDesc();
    EXPECT_EQ(desc.GetLeftIndent(), 72);
    EXPECT_EQ(desc.GetFirstIndent(), -9);
    EXPECT_TRUE(desc.IsFirstIndentValid());
    EXPECT_FALSE(desc.IsRightIndentValid());
    EXPECT_FALSE(desc.IsAlignmentValid());

    // Every field is valid here, so the merge must replace the earlier -9 and 72 too; any field
    // left over would break the equality.
    OBParagraphDesc everything = OBParagraphDescFromSpec(OBParagraphDesc());
    everything.SetStyleSheetID(OBStyleSheetID(3, 4, true));
    everything.SetAlignment(OBAlignment::Center);
    element.MergeParagraphDesc(everything);
    EXPECT_EQ(element.GetParagraphDesc(), everything);
}

// With kind 0 the size 18 passed in is dropped and 12 comes back. Kind 1 keeps size 18 and the
// indents, but its grey background gives way to the shared colour.
TEST(OBReportElementTest, KindZeroIgnoresItsFormatsAndOtherKindsTakeTheSharedBackground)
{
    OBFontSpec font = OBFontDescSize(18);
    font.SetBackgroundColor(OBColor::MidGray());
    const OBReportElement fallback(0, OBParagraphDescIndents(18, 36, 432), font);
    EXPECT_EQ(fallback.GetParagraphDesc(), OBParagraphDesc());
    EXPECT_EQ(fallback.GetFontSpec().GetSize(), 12);

    const OBReportElement title(1, OBParagraphDescIndents(18, 36, 432), font);
    EXPECT_EQ(title.GetFontSpec().GetSize(), 18);
    EXPECT_EQ(title.GetFontSpec().GetBackgroundColor(), OBReportElement::SharedBackgroundColor());
    EXPECT_EQ(title.GetParagraphDesc().GetLeftIndent(), 36);
}

TEST(OBReportElementTest, TheFontIsReplacedOnlyByADifferentOne)
{
    OBReportElement element = IndentedElement();
    OBFontSpec bigger = element.GetFontSpec();
    bigger.SetSize(14);
    element.SetFont(bigger);
    EXPECT_EQ(element.GetFontSpec().GetSize(), 14);

    OBFontSpec same = bigger;
    element.SetFont(same);
    EXPECT_EQ(element.GetFontSpec(), bigger);
}

} // namespace
