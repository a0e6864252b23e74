/*
 * Answers paper, page and margin questions by finding the print record behind a document's
 * settings or a running job and measuring that. Rectangles come from OMPrintContext's static
 * helpers, which put the paper's corner at (0, 0), while margins are taken from the record's own
 * coordinates. Settings of another platform give empty rectangles, but a job of another platform
 * throws.
 */
#include "Core/Macintosh/printing/OMPrintArea.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "Core/Macintosh/printing/OMPrintContext.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"

namespace {

// Throws OBAssert for a job of another platform.
const Printing::PrintRecord& RecordOf(OBPrintContextImp& context)
{
    auto* job = dynamic_cast<OMPrintContext*>(&context);
    OB_ASSERT(job != nullptr, "Core/Macintosh/printing/OMPrintArea.cpp");
    return job->GetPrintRecord();
}

// Null when the settings belong to another platform.
const Printing::PrintRecord* RecordOf(const OBPrintSpec& document)
{
    auto* spec = dynamic_cast<OMPrintSpec*>(document.GetImp());
    return spec ? &spec->GetPrintRecord() : nullptr;
}

} // namespace

OBGenericRect<int> OMPrintArea::GetPaperRect(const OBPrintSpec& document)
{
    const Printing::PrintRecord* record = RecordOf(document);
    return record ? OMPrintContext::PaperRectOf(*record) : OBGenericRect<int>();
}

OBGenericRect<int> OMPrintArea::GetPageRect(const OBPrintSpec& document)
{
    const Printing::PrintRecord* record = RecordOf(document);
    return record ? OMPrintContext::PageRectOf(*record) : OBGenericRect<int>();
}

int OMPrintArea::GetTopMargin(OBPrintContextImp& context)
{
    // Read from the record directly, because PaperRectOf moves the paper's top to 0. The record's
    // paper starts above its printable area: a top of -18 means a margin of 18.
    return -RecordOf(context).GetPaperRect().top;
}

int OMPrintArea::GetBottomMargin(OBPrintContextImp& context)
{
    const Printing::PrintRecord& record = RecordOf(context);
    // Both edges are in the record's coordinates, so their difference needs no shift: paper bottom
    // 774 less page bottom 756 gives 18.
    return record.GetPaperRect().bottom - record.GetPageRect().bottom;
}

OBGenericRect<int> OMPrintArea::GetContextPaperRect(OBPrintContextImp& context)
{
    return OMPrintContext::PaperRectOf(RecordOf(context));
}

OBGenericRect<int> OMPrintArea::GetContextPrintableRect(OBPrintContextImp& context)
{
    // Derived from the paper rectangle alone; the record's page rectangle plays no part.
    return OBPrintAreaInfo::PrintableRectOf(GetContextPaperRect(context));
}

OBGenericRect<int> OMPrintArea::GetContextPageRect(OBPrintContextImp& context)
{
    return OMPrintContext::PageRectOf(RecordOf(context));
}

OBPageGeometry OMPrintArea::LoadDefaultGeometry()
{
    const std::shared_ptr<OBPrintSpecImp> spec = OBPrintFactory::Get().NewDefaultPrintSpec();
    // The cast is unchecked and relies on the installed factory making an OMPrintSpec, as
    // OMPrintFactory does. The local pointer keeps the spec alive while its record is measured.
    const Printing::PrintRecord& record = static_cast<OMPrintSpec&>(*spec).GetPrintRecord();
    return {OMPrintContext::PaperRectOf(record), OMPrintContext::PageRectOf(record)};
}
