// Draws into the port an engine document draws into at this moment, at the document's zoom, and can draw a whole
// engine document there.
#pragma once

#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/text/OBTxeGraphicsImp.h"

class OMTxeGraphics : public OMGraphicsImp, public OBTxeGraphicsImp {
public:
    explicit OMTxeGraphics(txeMemory document);

    void DrawDocument(txeMemory document, const OBGenericRect<int>& rect) override;
    std::int32_t PrintDocumentPage(txeMemory document, std::int32_t start, const OBGenericRect<int>& page) override;
};
