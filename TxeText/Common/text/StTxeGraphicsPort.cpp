/*
 * Moves an engine document between ports by reading its device record, initialising it for the new
 * port and writing it back. The free functions ignore port 0, which is also the answer when no
 * factory exists. The scope's destructor calls Rebind directly, so a former port of 0 is put back
 * too.
 */
#include "TxeText/Common/text/StTxeGraphicsPort.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGraphicDevice.h"

namespace {

txePlatformPort DocumentPort(txeMemory document)
{
    txeGraphicDevice device;
    txeGetDocInfo(&device, document);
    return device.port;
}

txePlatformPort EnginePortOf(const OBGraphics& graphics)
{
    OBTxeFactory* factory = OBTxeFactory::Instance();
    return factory ? factory->EnginePortOf(*graphics.GetImp()) : 0;
}

void Rebind(txeMemory document, txePlatformPort port)
{
    txeGraphicDevice device;
    txeGetDocInfo(&device, document);
    if (port == device.port)
        return;
    // Kept aside because the device is initialised anew below, and put back before the record is
    // stored.
    const txeColor background = device.backgroundColor;
    txeInitGraphicDevice(OBTxeEngineGlobals(), port, 0, &device);
    device.backgroundColor = background;
    txeSetDocInfo(&device, document);
}

} // namespace

void OBBindTxeDocumentToPort(txeMemory document, txePlatformPort port)
{
    if (port != 0)
        Rebind(document, port);
}

void OBBindTxeDocumentToGraphics(txeMemory document, const OBGraphics& graphics)
{
    OBBindTxeDocumentToPort(document, EnginePortOf(graphics));
}

StTxeGraphicsPort::StTxeGraphicsPort(txeMemory document, const OBGraphics& graphics)
    : mDocument(document), mFormerPort(DocumentPort(document))
{
    OBBindTxeDocumentToGraphics(document, graphics);
}

StTxeGraphicsPort::~StTxeGraphicsPort()
{
    Rebind(mDocument, mFormerPort);
}
