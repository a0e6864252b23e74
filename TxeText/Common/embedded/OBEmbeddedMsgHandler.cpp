/*
 * Reads the descent straight from the engine item and changes nothing.
 */
#include "TxeText/Common/embedded/OBEmbeddedMsgHandler.h"

#include "text-engine/txeEmbeddedObjects.h"

std::int32_t OBEmbeddedMsgHandler::MeasureDescent(std::int32_t, OBTxeText&, txeEmbedObject& item)
{
    return item.descent;
}
