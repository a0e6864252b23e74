// The handler of header and footer texts: it draws and measures their fields and selects a field on a click.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRefMsgHandler.h"

class OBEmbeddedHeaderMsgHandler : public OBEmbeddedRefMsgHandler {
public:
    bool HandlesKind(std::int32_t type) const override;
    void Draw(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item, OBGraphics& graphics,
              const OBGenericRect<int>& rect) override;
    // Selects the field's two characters.
    void Click(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item,
               bool doubleClick) override;
    // The field's box and an eighth of an inch more wide; the item's own height.
    OBGenericDimension<int> Measure(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;
    std::int32_t MeasureDescent(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;
    void DisposeData(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;
};
