/*
 * Prints one page of a text by binding the job's graphics to the text's document and handing the
 * chosen sheet area to the graphics object the factory makes.
 */
#include "TxeText/Common/printing/OBTxePrinter.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "TxeText/Common/text/OBTxeGraphicsImp.h"
#include "TxeText/Common/text/OBTxeWrapper.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"

#include <memory>

std::int32_t OBTxePrinter::PrintFrom(const OBTxeWrapper& text, std::int32_t offset)
{
    OBGraphics page = mJob.GetGraphics();
    const StTxeGraphicsPort bound(text.EngineDocument(), page);
    OBTxeFactory* factory = OBTxeFactory::Instance();
    const std::unique_ptr<OBGraphicsImp> graphics =
        factory ? factory->CreateTxeGraphics(text.EngineDocument()) : nullptr;
    // The cast gives null both when there is no graphics object and when it is of another type.
    auto* printer = dynamic_cast<OBTxeGraphicsImp*>(graphics.get());
    const OBGenericRect<int> area = mArea == OBTxeSheetArea::kPaper ? mJob.GetPaperRect() : mJob.GetPageRect();
    return printer ? printer->PrintDocumentPage(text.EngineDocument(), offset, area) : 0;
}
