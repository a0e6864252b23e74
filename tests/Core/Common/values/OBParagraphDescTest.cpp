/*
 * Checks paragraph specs, which hold full values, and paragraph descriptions, which mark the
 * values that count. Equality between descriptions compares the marks and then the marked values.
 * The Same... comparisons are stricter, since they need the attribute to be valid on both sides.
 * Style sheet IDs have their own notion of sameness, and the comparison of descriptions uses it.
 */
#include "Core/Common/values/OBParagraphDesc.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(OBStyleSheetID, ParagraphStyleIgnoresSignAndElementStyle)
{
    // The second number decides, by its size without the sign; the first number and the flag may
    // differ.
    EXPECT_TRUE(OBStyleSheetID(1, 7, true).SameParagraphStyle(OBStyleSheetID(1, -7, true)));
    EXPECT_TRUE(OBStyleSheetID(1, 0, true).SameParagraphStyle(OBStyleSheetID(2, 0, false)));
    EXPECT_TRUE(OBStyleSheetID(1, 3, true).DifferentParagraphStyle(OBStyleSheetID(1, 4, true)));
    // INT32_MIN has no positive counterpart in 32 bits. Its size, 2147483648, must not be clamped
    // to INT32_MAX, or two different styles would match.
    EXPECT_FALSE(OBStyleSheetID(0, INT32_MIN, true).SameParagraphStyle(OBStyleSheetID(0, INT32_MAX, true)));
    const OBStyleSheetID id;
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(id.IsConsistent());
    EXPECT_FALSE(OBStyleSheetID(0, 2, true).IsNull());
}

TEST(OBParagraphSpec, Defaults)
{
    const OBParagraphSpec spec;
    EXPECT_EQ(spec.GetRightIndent(), 612);
    EXPECT_EQ(spec.GetFirstIndent(), 0);
    EXPECT_EQ(spec.GetAlignment(), OBAlignment::Left);
    EXPECT_FALSE(spec.GetNewPage());
    EXPECT_TRUE(spec.GetStyleSheetID().IsNull());
    EXPECT_TRUE(spec.GetStyleSheetID().IsConsistent());
}

TEST(OBParagraphDesc, EqualityComparesFlagsAndValidValues)
{
    // A left indent of 0 equals the default value, so the two differ only in the valid mark.
    EXPECT_NE(OBParagraphDescLeftIndent(0), OBParagraphDesc());
    OBParagraphDesc a;
    OBParagraphDesc b;
    // The base setter changes the value without marking it, so the comparison must ignore it.
    a.OBParagraphSpec::SetLeftIndent(100);
    EXPECT_EQ(a, b);
    EXPECT_NE(OBParagraphDescSpacing(1), OBParagraphDescSpacing(2));
    EXPECT_EQ(OBParagraphDescIndents(1, 2, 3), OBParagraphDescIndents(1, 2, 3));

    OBParagraphDesc styleA;
    styleA.SetStyleSheetID(OBStyleSheetID(1, 7, true));
    OBParagraphDesc styleB;
    styleB.SetStyleSheetID(OBStyleSheetID(2, -7, false));
    // Both IDs are valid and name paragraph style 7 once the sign is dropped, so they count as
    // equal though their other parts differ.
    EXPECT_EQ(styleA, styleB);
}

TEST(OBParagraphDesc, OneAttributeDescriptionsAndTheMergeComparisons)
{
    // The order is first, left, right: the left indent is the 20 compared below.
    const OBParagraphDesc indents = OBParagraphDescIndents(10, 20, 30);
    EXPECT_TRUE(indents.IsFirstIndentValid() && indents.IsLeftIndentValid() && indents.IsRightIndentValid());
    EXPECT_FALSE(indents.IsSpacingValid());
    EXPECT_TRUE(OBParagraphDescNewPage(true).IsPageBreakValid());
    EXPECT_TRUE(OBParagraphDescAlignment(OBAlignment::Center).IsAlignmentValid());
    EXPECT_TRUE(OBParagraphDescLeading(2).IsLeadingValid());
    EXPECT_TRUE(OBParagraphDescSpaceBefore(12).IsSpaceBeforeValid());

    EXPECT_TRUE(indents.SameLeftIndent(OBParagraphDescLeftIndent(20)));
    EXPECT_FALSE(indents.SameLeftIndent(OBParagraphDescLeftIndent(21)));
    EXPECT_FALSE(indents.SameSpacing(OBParagraphDescSpacing(0))); // only one side set
    // Two unset alignments are not the same, although the two descriptions as a whole would be
    // equal. An unset value on both sides gives nothing to agree on.
    EXPECT_FALSE(OBParagraphDesc().SameAlignment(OBParagraphDesc()));
}

TEST(OBParagraphDesc, DescriptionFromASpecIsWhollyValid)
{
    OBParagraphSpec spec;
    spec.SetRightIndent(540);
    spec.SetAlignment(OBAlignment::Full);
    const OBParagraphDesc desc = OBParagraphDescFromSpec(spec);
    EXPECT_TRUE(desc.IsStyleSheetIDValid() && desc.IsLeftIndentValid() && desc.IsRightIndentValid() &&
                desc.IsFirstIndentValid() && desc.IsSpaceBeforeValid() && desc.IsSpacingValid() &&
                desc.IsLeadingValid() && desc.IsPageBreakValid() && desc.IsAlignmentValid());
    EXPECT_EQ(desc.GetRightIndent(), 540);
    EXPECT_EQ(desc.GetAlignment(), OBAlignment::Full);
    // Both specs hold the default style sheet ID, and building from a spec marks it valid, so even
    // a null ID compares as the same.
    EXPECT_TRUE(desc.SameStyleSheetID(OBParagraphDescFromSpec(OBParagraphSpec())));
}
