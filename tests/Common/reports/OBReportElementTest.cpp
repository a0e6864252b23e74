#include "Common/reports/OBReportElement.h"

#include <gtest/gtest.h>

namespace {

OBReportElement IndentedElement()
{
    return OBReportElement(4, OBParagraphDescIndents(18, 36, 432), OBFontDescSize(12));
}

TEST(OBReportElementTest, ADescWithNothingValidChangesNothing)
{
    OBReportElement element = IndentedElement();
    element.ApplyParagraphDesc(OBParagraphDesc());
    EXPECT_EQ(element.GetParagraphDesc(), IndentedElement().GetParagraphDesc());
    EXPECT_EQ(element.GetKind(), 4);
}

TEST(OBReportElementTest, OnlyTheValidFieldsOfTheDescAreTaken)
{
    OBReportElement element;
    element.ApplyParagraphDesc(OBParagraphDescFirstIndent(-9));
    element.ApplyParagraphDesc(OBParagraphDescLeftIndent(72));

    const OBParagraphDesc& desc = element.GetParagraphDesc();
    EXPECT_EQ(desc.GetLeftIndent(), 72);
    EXPECT_EQ(desc.GetFirstIndent(), -9);
    EXPECT_TRUE(desc.IsFirstIndentValid());
    EXPECT_FALSE(desc.IsRightIndentValid());
    EXPECT_FALSE(desc.IsAlignmentValid());

    OBParagraphDesc everything = OBParagraphDescFromSpec(OBParagraphDesc());
    everything.SetStyleSheetID(OBStyleSheetID(3, 4, true));
    everything.SetAlignment(OBAlignment::Center);
    element.ApplyParagraphDesc(everything);
    EXPECT_EQ(element.GetParagraphDesc(), everything);
}

TEST(OBReportElementTest, TheFontIsReplacedOnlyByADifferentOne)
{
    OBReportElement element = IndentedElement();
    OBFontSpec bigger = element.GetFontSpec();
    bigger.SetSize(14);
    element.SetFontSpec(bigger);
    EXPECT_EQ(element.GetFontSpec().GetSize(), 14);

    OBFontSpec same = bigger;
    element.SetFontSpec(same);
    EXPECT_EQ(element.GetFontSpec(), bigger);
}

} // namespace
