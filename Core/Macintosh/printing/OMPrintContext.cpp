#include "Core/Macintosh/printing/OMPrintContext.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintObject.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"

namespace {

OBGenericRect<int> ToRect(const Drawing::Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The print object reports only what fails while pages print: a job the printer refuses is told here, once.
bool RefusedWith(const OBException& failure)
{
    OBShowAlert(OBPrintObject::kPrintingFailedMessage, failure.GetMessage(), 0, OBDialogTypeStop);
    return false;
}

} // namespace

bool OMPrintContext::BeginDocument(const std::string& title)
{
    const Printing::Sheet sheet = mPrintRecord->GetSheet();
    const Printing::PrintSettings& settings = mPrintRecord->GetPrintSettings();
    const bool allPages = settings.firstPage <= settings.minPage && settings.lastPage >= settings.maxPage;
    Drawing::PrinterPort::Job job{settings.printerName,           title, allPages ? 0 : settings.firstPage,
                                  allPages ? 0 : settings.lastPage, settings.copies, settings.outputFile};
    try {
        SetPort(std::make_unique<Drawing::PrinterPort>(job, sheet.width, sheet.height, sheet.margins));
    } catch (const OBException& failure) {
        return RefusedWith(failure);
    }
    return true;
}

bool OMPrintContext::EndDocument()
{
    auto* printer = dynamic_cast<Drawing::PrinterPort*>(mPort.get());
    OB_ASSERT(printer != nullptr, "Core/Macintosh/printing/OMPrintContext.cpp");
    try {
        printer->Finish();
    } catch (const OBException& failure) {
        return RefusedWith(failure);
    }
    return true;
}

void OMPrintContext::AbortDocument()
{
    // A printer port dropped before it finished cancels its job.
    mPort.reset();
}

void OMPrintContext::SetPort(std::unique_ptr<Drawing::PagedPort> port)
{
    mPort = std::move(port);
    // The text engine draws through the port itself rather than through a graphics, so the port too must speak the
    // paper's coordinates that the job's rectangles are given in; its corner is the printable area's.
    const OBGenericPoint<int> paper = GetPaperOrigin();
    mPort->SetOrigin(Drawing::Point{paper.mX, paper.mY});
    mPort->SetClip(Drawing::Region(mPort->GetBounds()));
    mPagesBegun = 0;
}

void OMPrintContext::BeginPage()
{
    OB_ASSERT(mPort != nullptr, "Core/Macintosh/printing/OMPrintContext.cpp");
    // The port opens on its first sheet.
    if (mPagesBegun++ > 0)
        mPort->NewPage();
}

OBGraphics OMPrintContext::GetGraphics()
{
    OB_ASSERT(mPort != nullptr, "Core/Macintosh/printing/OMPrintContext.cpp");
    return OBGraphics(std::make_unique<OMGraphicsImp>(*mPort));
}

OBGenericPoint<int> OMPrintContext::GetPaperOrigin()
{
    const Drawing::Rect paper = mPrintRecord->GetPaperRect();
    return {-paper.left, -paper.top};
}

OBGenericRect<int> OMPrintContext::PaperRectOf(const Printing::PrintRecord& record)
{
    OBGenericRect<int> paper = ToRect(record.GetPaperRect());
    paper.mPosition = {0, 0};
    return paper;
}

OBGenericRect<int> OMPrintContext::PageRectOf(const Printing::PrintRecord& record)
{
    OBGenericRect<int> page = ToRect(record.GetPageRect());
    const Drawing::Rect paper = record.GetPaperRect();
    page.OffsetBy({-paper.left, -paper.top});
    return page;
}
