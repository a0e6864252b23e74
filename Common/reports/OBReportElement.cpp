/*
 * Builds and changes the format of a report line. Paragraph formats are merged field by field
 * through their validity flags, whereas a font is replaced as a whole.
 */
#include "Common/reports/OBReportElement.h"

OBReportElement::OBReportElement(std::int32_t kind, const OBParagraphDesc& paragraphDesc, const OBFontSpec& fontSpec)
    : mKind(kind)
{
    // The members' own initialisers already make the default element.
    if (kind == kDefaultKind)
        return;
    mParagraphDesc = paragraphDesc;
    mFontSpec = fontSpec;
    // Must follow the font's assignment, which would otherwise bring back the caller's background.
    mFontSpec.SetBackgroundColor(SharedBackgroundColor());
}

void OBReportElement::MergeParagraphDesc(const OBParagraphDesc& desc)
{
    // Each field is tested on its own: a desc with just a left indent valid changes that indent
    // and keeps, say, the alignment set earlier.
    if (desc.IsStyleSheetIDValid())
        mParagraphDesc.SetStyleSheetID(desc.GetStyleSheetID());
    if (desc.IsFirstIndentValid())
        mParagraphDesc.SetFirstIndent(desc.GetFirstIndent());
    if (desc.IsLeftIndentValid())
        mParagraphDesc.SetLeftIndent(desc.GetLeftIndent());
    if (desc.IsRightIndentValid())
        mParagraphDesc.SetRightIndent(desc.GetRightIndent());
    if (desc.IsSpaceBeforeValid())
        mParagraphDesc.SetSpaceBefore(desc.GetSpaceBefore());
    if (desc.IsSpacingValid())
        mParagraphDesc.SetSpacing(desc.GetSpacing());
    if (desc.IsLeadingValid())
        mParagraphDesc.SetLeading(desc.GetLeading());
    if (desc.IsPageBreakValid())
        mParagraphDesc.SetNewPage(desc.GetNewPage());
    if (desc.IsAlignmentValid())
        mParagraphDesc.SetAlignment(desc.GetAlignment());
}

void OBReportElement::SetFont(const OBFontSpec& spec)
{
    if (!(mFontSpec == spec))
        mFontSpec = spec;
}
