// The handler a text starts with: it handles no type, so the engine treats every object itself.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRefMsgHandler.h"

class OBEmbeddedMsgHandler : public OBEmbeddedRefMsgHandler {
public:
    bool HandlesKind(std::int32_t) const override { return false; }
    void Draw(std::int32_t, std::int32_t, OBTxeText&, txeEmbedObject&, OBGraphics&,
              const OBGenericRect<int>&) override
    {
    }
    void Click(std::int32_t, std::int32_t, OBTxeText&, txeEmbedObject&, bool) override {}
    OBGenericDimension<int> Measure(std::int32_t, OBTxeText&, txeEmbedObject&) override { return {0, 0}; }
    // The descent the item already has.
    std::int32_t MeasureDescent(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;
    void DisposeData(std::int32_t, OBTxeText&, txeEmbedObject&) override {}
};
