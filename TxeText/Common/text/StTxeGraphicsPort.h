// Binds an engine document to the port of a graphics for a scope, and back to its own port after.
#pragma once

#include "text-engine/txeRecords.h"

class OBGraphics;

// The document draws into the port from now on, in the background colour it had; nothing for port 0.
void OBBindTxeDocumentToPort(txeMemory document, txePlatformPort port);
// Only a graphics whose port the engine can name moves the document; any other leaves it where it draws.
void OBBindTxeDocumentToGraphics(txeMemory document, const OBGraphics& graphics);

class StTxeGraphicsPort {
public:
    StTxeGraphicsPort(txeMemory document, const OBGraphics& graphics);
    ~StTxeGraphicsPort();
    StTxeGraphicsPort(const StTxeGraphicsPort&) = delete;
    StTxeGraphicsPort& operator=(const StTxeGraphicsPort&) = delete;

private:
    txeMemory mDocument;
    txePlatformPort mFormerPort;
};
