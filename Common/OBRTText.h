// The multi-page text of a plain styled document, such as a script's title page: pages, headers and footers, but
// no elements.
#pragma once

#include "TxeText/Common/OBMultiPageText.h"

class OBRTText : public OBMultiPageText {
public:
    // Either may be null.
    OBRTText(OBUndoMgr* undoMgr, OBTextListener* listener) : OBMultiPageText(undoMgr, listener) {}
};
