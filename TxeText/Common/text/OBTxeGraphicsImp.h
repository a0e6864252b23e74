// What a drawing implementation offers when it can draw a whole engine document into its port.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "text-engine/txeRecords.h"

#include <cstdint>

class OBTxeGraphicsImp {
public:
    virtual ~OBTxeGraphicsImp() = default;
    virtual void DrawDocument(txeMemory document, const OBGenericRect<int>& rect) = 0;
    // Draws the text from the start offset that fits the page; the offset where the next page begins, or 0 when the
    // text's end was drawn.
    virtual std::int32_t PrintDocumentPage(txeMemory document, std::int32_t start, const OBGenericRect<int>& page) = 0;
};
