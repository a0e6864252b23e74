/*
 * Gives access to the installed factory, asserting that one exists.
 */
#include "TxeText/Common/text/OBTxeFactory.h"

OBTxeFactory& OBTxeFactory::Get()
{
    OBTxeFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "TxeText/Common/OBTxeFactory");
    return *factory;
}
