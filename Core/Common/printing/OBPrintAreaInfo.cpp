/*
 * Passes questions about a document or a running job to the platform's implementation, and answers
 * those without either from a default geometry. That geometry is loaded on first need, shared by
 * all instances through one file-level variable, and dropped by InvalidateCachedRects, after which
 * the next question loads it afresh.
 */
#include "Core/Common/printing/OBPrintAreaInfo.h"

#include "Core/Common/printing/OBPrintContext.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "Core/Common/values/OBUnits.h"

#include <optional>

namespace {

// Narrower paper is taken for a printer that does not know its paper.
constexpr int kNarrowestDefaultPaper = 287;
constexpr double kDefaultInsetInches = 0.5;

// Empty means not loaded yet, or invalidated since.
std::optional<OBDefaultPageGeometry> gDefaultGeometry;

OBGenericRect<int> InchesToPoints(double left, double top, double right, double bottom)
{
    return {OBInchesToPoints(left), OBInchesToPoints(top), OBInchesToPoints(right), OBInchesToPoints(bottom)};
}

} // namespace

// The print factory must be installed before the first of these objects is made, since Get asserts
// it.
OBPrintAreaInfo::OBPrintAreaInfo() : mImp(OBPrintFactory::Get().NewPrintAreaImp()) {}

OBGenericRect<int> OBPrintAreaInfo::GetDocumentPaperRect(const OBPrintSpec& document)
{
    return mImp->GetPaperRect(document);
}

std::optional<OBGenericDimension<int>> OBPrintAreaInfo::GetDocumentPaperSize(const OBPrintSpec& document)
{
    // An implementation that cannot tell the paper gives the zero rectangle, which becomes no size
    // here.
    const OBGenericRect<int> paper = GetDocumentPaperRect(document);
    return paper.IsEmpty() ? std::nullopt : std::optional<OBGenericDimension<int>>(paper.mDimension);
}

OBGenericRect<int> OBPrintAreaInfo::GetPageRect(const OBPrintSpec& document)
{
    return mImp->GetPageRect(document);
}

int OBPrintAreaInfo::GetTopMargin(const OBPrintContext& context)
{
    return mImp->GetTopMargin(*context.GetImp());
}

int OBPrintAreaInfo::GetBottomMargin(const OBPrintContext& context)
{
    return mImp->GetBottomMargin(*context.GetImp());
}

OBGenericRect<int> OBPrintAreaInfo::GetContextPaperRect(const OBPrintContext& context)
{
    return mImp->GetContextPaperRect(*context.GetImp());
}

OBGenericRect<int> OBPrintAreaInfo::GetContextPrintableRect(const OBPrintContext& context)
{
    return mImp->GetContextPrintableRect(*context.GetImp());
}

OBGenericRect<int> OBPrintAreaInfo::GetContextPageRect(const OBPrintContext& context)
{
    return mImp->GetContextPageRect(*context.GetImp());
}

OBGenericRect<int> OBPrintAreaInfo::GetPaperRect()
{
    return EnsureDefaultGeometry().mSheet.mPaper;
}

OBGenericRect<int> OBPrintAreaInfo::GetPrintableRect()
{
    return EnsureDefaultGeometry().mPrintable;
}

OBGenericRect<int> OBPrintAreaInfo::PrintableRectOf(const OBGenericRect<int>& paper)
{
    // At 72 points to the inch the inset is 36, so a paper of 612 by 792 points keeps 540 by 720.
    const int inset = static_cast<int>(kDefaultInsetInches * 72);
    OBGenericRect<int> printable = paper;
    printable.OffsetTopLeft(OBGenericPoint<int>(inset, inset));
    printable.GrowBy(-inset, -inset);
    return printable;
}

OBDefaultPageGeometry OBPrintAreaInfo::MakeDefaultGeometry(const OBPageGeometry& printer)
{
    // Only the width is tested: 288 points, four inches, is kept, while 287 or an empty paper
    // falls through to US Letter. The printable area comes from the paper, not from the printer's
    // own page rectangle.
    if (printer.mPaper.mDimension.mWidth > kNarrowestDefaultPaper)
        return {printer, PrintableRectOf(printer.mPaper), false};
    const double inset = kDefaultInsetInches;
    const OBGenericRect<int> letter = InchesToPoints(0, 0, 8.5, 11);
    const OBGenericRect<int> inside = InchesToPoints(inset, inset, 8.5 - inset, 11 - inset);
    // With no usable printer page, the inset rectangle serves as both page and printable area.
    return {{letter, inside}, inside, true};
}

void OBPrintAreaImp::InvalidateCachedRects()
{
    gDefaultGeometry.reset();
}

const OBDefaultPageGeometry& OBPrintAreaInfo::EnsureDefaultGeometry()
{
    if (!gDefaultGeometry)
        gDefaultGeometry = MakeDefaultGeometry(mImp->LoadDefaultGeometry());
    // The reference holds only until the next invalidation; the callers here return copies.
    return *gDefaultGeometry;
}
