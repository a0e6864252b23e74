// Reads untrusted bytes as an engine document with embedded objects, then writes the document and reads it back.
#include "fuzz/OmbrelFuzz.h"

#include "tests/text-engine/txeFakeGraphics.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

#include <cstdlib>
#include <cstring>

namespace {

txeErrorCode ReadInto(txeMemory document, txeMemory file)
{
    // Each call starts again at offset 0, so a block that WriteDocument has just filled is read
    // from its beginning without a rewind.
    std::int32_t position = 0;
    return txeReadDocument(document, &position, nullptr, 0, txeMemoryReadProc, file);
}

txeErrorCode WriteDocument(txeMemory document, txeMemory file)
{
    std::int32_t position = 0;
    return txeWriteDocumentItems(document, &position, txeMemoryWriteProc, file);
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    // The limit is 1048576 bytes: exactly that many still run, one more is refused. It also keeps
    // the later cast of size to a signed 32-bit count in range.
    if (size > (1u << 20))
        return false;
    // Reading needs no display: a fixed-advance stand-in measures.
    txeFakeGraphics graphics;
    txeInstallPlatformGraphics(&graphics);
    txeMemoryGlobals memory{};
    txeInitMemoryGlobals(&memory, 0);
    txeGlobals globals{};
    // The globals take the address of the memory globals, so those are initialised first and
    // disposed of after them.
    txeInitGlobals(&globals, &memory);
    txeInstallEmbedHandler(&globals, nullptr, nullptr);
    const txeMemory file = txeNewMemoryFromBuffer(&memory, data, 1, static_cast<std::int32_t>(size));
    const txeMemory document = txeNewDocument(&globals);
    // Zero means success; a refused file skips the round trip but still reaches the disposals
    // below.
    const bool accepted = ReadInto(document, file) == 0;
    if (accepted) {
        // What was accepted must write, and what was written must read.
        const txeMemory written = txeAllocMemory(&memory, 1, 0, 0, txeClearRecords::No);
        const txeMemory again = txeNewDocument(&globals);
        // The write is tried first, and its output is read only if that succeeded.
        if (WriteDocument(document, written) != 0 || ReadInto(again, written) != 0)
            std::abort();
        txeDisposeDocument(again);
        txeDisposeMemory(written);
    }
    txeDisposeDocument(document);
    txeDisposeMemory(file);
    txeDisposeGlobals(&globals);
    txeDisposeMemoryGlobals(&memory);
    // The installed graphics object is a local, so its pointer is withdrawn before this function
    // returns.
    txeInstallPlatformGraphics(nullptr);
    return accepted;
}
