// Makes the drawing objects that code inside engine callbacks draws with, and names the platform's ports to the
// engine.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/graphics/OBGraphicsImp.h"
#include "text-engine/txeRecords.h"

#include <memory>

class OBPaintSurface;

class OBTxeFactory : public OBAbstractSingleton<OBTxeFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBTxeFactory& Get();

    // Draws where the engine draws the document at this moment, at the document's zoom.
    virtual std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory document) = 0;
    // The engine's name for the port the implementation draws into; 0 when it draws into none the engine knows.
    virtual txePlatformPort EnginePortOf(const OBGraphicsImp& imp) = 0;
    // Likewise for the port of a surface's window; 0 without one.
    virtual txePlatformPort EnginePortOf(const OBPaintSurface& surface) = 0;
};
