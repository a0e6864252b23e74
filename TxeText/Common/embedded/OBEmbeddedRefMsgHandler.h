// What a text answers when the engine draws, measures, clicks or disposes one of its embedded objects. Each
// operation is told the object's type, the owner text and the engine item.
#pragma once

#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>

class OBGraphics;
class OBTxeText;
struct txeEmbedObject;

// The engine tells no object's offset while it draws.
inline constexpr std::int32_t kOBUnknownEmbedPosition = -1;

class OBEmbeddedRefMsgHandler {
public:
    virtual ~OBEmbeddedRefMsgHandler() = default;

    virtual bool HandlesKind(std::int32_t type) const = 0;
    // The rectangle is in unzoomed points.
    virtual void Draw(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item,
                      OBGraphics& graphics, const OBGenericRect<int>& rect) = 0;
    virtual void Click(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item,
                       bool doubleClick) = 0;
    virtual OBGenericDimension<int> Measure(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) = 0;
    virtual std::int32_t MeasureDescent(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) = 0;
    virtual void DisposeData(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) = 0;
};
