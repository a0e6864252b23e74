/*
 * Makes the drawing object for an engine document, and finds the engine's id for the port behind a
 * drawing object or paint surface. Both lookups end in EngineName, where 0 means that no id could
 * be found.
 */
#include "TxeText/Macintosh/OMTxeFactory.h"

#include "Core/Common/graphics/OBPaintSurface.h"
#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "TxeText/Macintosh/OMTxeGraphics.h"

namespace {

// Never deleted, so the factory lasts until the program ends.
[[maybe_unused]] const auto* sInstalledTxeFactory = new OMTxeFactory;

txePlatformPort EngineName(Drawing::Port* port)
{
    if (!port || !txeHasPlatformGraphics())
        return 0;
    auto* engine = dynamic_cast<OMTextEngineGraphics*>(&txeGraphics());
    return engine ? engine->PortId(*port) : 0;
}

} // namespace

std::unique_ptr<OBGraphicsImp> OMTxeFactory::CreateTxeGraphics(txeMemory document)
{
    return std::make_unique<OMTxeGraphics>(document);
}

txePlatformPort OMTxeFactory::EnginePortOf(const OBGraphicsImp& imp)
{
    const auto* graphics = dynamic_cast<const OMGraphicsImp*>(&imp);
    return graphics ? EngineName(graphics->GetPort()) : 0;
}

txePlatformPort OMTxeFactory::EnginePortOf(const OBPaintSurface& surface)
{
    return EngineName(surface.GetPort());
}
