/*
 * Serves embedded objects of the header type: drawing and width come from a header object wrapped
 * around the engine's item, while height and descent are returned as the item already holds them.
 * Clicking selects in the owner's document, and disposal releases the item's data.
 */
#include "TxeText/Common/embedded/OBEmbeddedHeaderMsgHandler.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBUnits.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

bool OBEmbeddedHeaderMsgHandler::HandlesKind(std::int32_t type) const
{
    return type == OBEmbeddedHeaderObject::kType;
}

void OBEmbeddedHeaderMsgHandler::Draw(std::int32_t, std::int32_t, OBTxeText&, txeEmbedObject& item,
                                      OBGraphics& graphics, const OBGenericRect<int>& rect)
{
    OBEmbeddedHeaderObject(item).Draw(graphics, rect);
}

void OBEmbeddedHeaderMsgHandler::Click(std::int32_t, std::int32_t position, OBTxeText& owner, txeEmbedObject&, bool)
{
    // Selects two offsets from the object's position on: an object at 40 gives 40 to 42.
    txeSelectOffsets(owner.EngineDocument(), position, position + 2, kTxeClickCharacters, txeDraw::Yes);
}

OBGenericDimension<int> OBEmbeddedHeaderMsgHandler::Measure(std::int32_t, OBTxeText& owner, txeEmbedObject& item)
{
    OBGraphics graphics = owner.NewGraphics();
    // The width gets an extra eighth of an inch, 9 points, beyond the object's own size.
    return {OBEmbeddedHeaderObject(item).Size(graphics).mWidth + OBInchesToPoints(0.125), item.height};
}

std::int32_t OBEmbeddedHeaderMsgHandler::MeasureDescent(std::int32_t, OBTxeText&, txeEmbedObject& item)
{
    return item.descent;
}

void OBEmbeddedHeaderMsgHandler::DisposeData(std::int32_t, OBTxeText&, txeEmbedObject& item)
{
    txeDisposeMemoryIfAny(item.data);
    // Cleared so that the item does not keep a handle to released memory.
    item.data = kTxeNoMemory;
}
