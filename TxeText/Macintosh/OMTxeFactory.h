// The styled texts' drawing objects on the platform's ports.
#pragma once

#include "TxeText/Common/text/OBTxeFactory.h"

class OMTxeFactory : public OBTxeFactory {
public:
    std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory document) override;
    txePlatformPort EnginePortOf(const OBGraphicsImp& imp) override;
    txePlatformPort EnginePortOf(const OBPaintSurface& surface) override;
};
