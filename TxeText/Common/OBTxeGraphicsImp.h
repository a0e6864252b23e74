// What a drawing implementation offers when it can draw a whole engine document into its port.
#pragma once

#include "Core/Common/OBGenericRect.h"
#include "text-engine/txeRecords.h"

class OBTxeGraphicsImp {
public:
    virtual ~OBTxeGraphicsImp() = default;
    virtual void DrawDocument(txeMemory document, const OBGenericRect<int>& rect) = 0;
};
