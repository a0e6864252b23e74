// Harnesses whose readers need the text engine start it around each input, as the program does, with no display
// or printer: fixed-advance stand-ins measure and a Letter page stands in for the printer's.
#pragma once

#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "tests/TxeText/Common/LetterPrintFactory.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/text-engine/txeFakeGraphics.h"

#include <cstddef>
#include <cstdint>

// What the run answers with the engine started; everything the run made must be gone when it returns, before the
// engine stops.
template <class Run> bool OmbrelFuzzWithEngine(Run&& run)
{
    txeFakeGraphics graphics;
    txeInstallPlatformGraphics(&graphics);
    bool accepted = false;
    {
        MeasuringGraphicsFactory surfaces;
        MeasuringTxeFactory textGraphics(surfaces);
        LetterPrintFactory printing;
        OBInitTxeEngine();
        accepted = run();
    }
    OBShutdownTxeEngine();
    txeInstallPlatformGraphics(nullptr);
    return accepted;
}

// What the read answers from the bytes in memory; inputs past a megabyte are refused unread.
template <class Read> bool OmbrelFuzzReadMemoryWithEngine(const std::uint8_t* data, std::size_t size, Read&& read)
{
    if (size > (1u << 20))
        return false;
    return OmbrelFuzzWithEngine([&] {
        OBMemObject memory;
        memory.Write(data, static_cast<std::int32_t>(size));
        memory.SetPosition(0);
        return read(memory);
    });
}

// What the read answers from the bytes as a stream.
template <class Read> bool OmbrelFuzzReadWithEngine(const std::uint8_t* data, std::size_t size, Read&& read)
{
    return OmbrelFuzzReadMemoryWithEngine(data, size, [&](OBMemObject& memory) {
        OBIDataStream input(memory);
        return read(input);
    });
}
