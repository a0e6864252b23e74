/*
 * Binds a drawing object to the port and zoom of an engine document, then draws or prints
 * documents through the engine. Port and zoom are read once, at construction. Each drawing opens a
 * session, builds a temporary device and area, and hands both to the engine; destructors undo this
 * in reverse order, also when an exception leaves the call.
 */
#include "TxeText/Macintosh/OMTxeGraphics.h"

#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "Core/Common/values/OBScaling.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeShape.h"

namespace {

// The port of the document's device; the current one when the device names none the engine graphics knows.
Drawing::Port& DevicePort(txeMemory document)
{
    txeGraphicDevice device;
    txeGetDocInfo(&device, document);
    const auto* engine =
        txeHasPlatformGraphics() ? dynamic_cast<const OMTextEngineGraphics*>(&txeGraphics()) : nullptr;
    Drawing::Port* port = engine ? engine->PortNamed(device.port) : nullptr;
    return port ? *port : Drawing::GetPort();
}

// A device on the current port and the area to draw, for one drawing of a document.
class StDrawTarget {
public:
    StDrawTarget(txeMemory document, const OBGenericRect<int>& rect)
    {
        // The device takes whichever port is current now, so the port must be set before a target
        // is built.
        txeInitDeviceForCurrentPort(OBTxeEngineGlobals(), &mDevice);
        const txeRect bounds = OBToTxeRect(rect);
        mArea = txeNewShape(txeGetMemoryOwner(document), &bounds);
    }
    ~StDrawTarget()
    {
        txeDisposeShape(mArea);
        txeDisposeGraphicDevice(&mDevice);
    }
    // A copy would dispose of the same area and device a second time.
    StDrawTarget(const StDrawTarget&) = delete;
    StDrawTarget& operator=(const StDrawTarget&) = delete;

    txeGraphicDevice* Device() { return &mDevice; }
    txeMemory Area() const { return mArea; }

private:
    txeGraphicDevice mDevice{};
    txeMemory mArea = kTxeNoMemory;
};

class StSession {
public:
    explicit StSession(OBGraphicsImp& graphics) : mGraphics(graphics) { mGraphics.BeginSession(); }
    ~StSession() { mGraphics.EndSession(); }
    StSession(const StSession&) = delete;
    StSession& operator=(const StSession&) = delete;

private:
    OBGraphicsImp& mGraphics;
};

} // namespace

OMTxeGraphics::OMTxeGraphics(txeMemory document) : OMGraphicsImp(DevicePort(document))
{
    txeScaling scaling;
    txeGetScale(&scaling, document);
    // Stored in thousandths: 1500 stands for one and a half times the document's size.
    SetZoomPerMille(OBTxeScaleThousandths(scaling.factor));
}

void OMTxeGraphics::DrawDocument(txeMemory document, const OBGenericRect<int>& rect)
{
    // Declared before the target, so that the session begins before the device is set up and ends
    // only after device and area are disposed of.
    const StSession session(*this);
    // The area comes in the document's points; the engine clips in the device's, as zoomed.
    StDrawTarget target(document, OBScaleRect(rect, GetZoomPerMille() / 1000.0));
    // The area was scaled by a fractional factor: a zoom of 1250 gives 1.25, where whole-number
    // division would give 1.
    txeDisplay(document, target.Device(), target.Area(), kTxeNoMemory, nullptr, kTxeDrawErase);
}

std::int32_t OMTxeGraphics::PrintDocumentPage(txeMemory document, std::int32_t start, const OBGenericRect<int>& page)
{
    const StSession session(*this);
    // Unlike in DrawDocument, the rectangle is not multiplied by the zoom; the clip area and the
    // page bounds below come from the same unscaled values.
    StDrawTarget target(document, page);
    const txeRect bounds = OBToTxeRect(page);
    return txePrintPage(document, target.Device(), start, &bounds, kTxeDrawDefault);
}
