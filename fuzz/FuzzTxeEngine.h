// Harnesses whose readers need the text engine start it around each input, as the program does, with no display
// or printer: fixed-advance stand-ins measure and a Letter page stands in for the printer's.
#pragma once

#include "TxeText/Common/OBTxeEngine.h"
#include "tests/TxeText/Common/LetterPrintFactory.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/text-engine/txeFakeGraphics.h"

// What the read answers; everything it made must be gone when it returns, before the engine stops.
template <class Read> bool OmbrelFuzzWithEngine(Read&& read)
{
    txeFakeGraphics graphics;
    txeInstallPlatformGraphics(&graphics);
    bool accepted = false;
    {
        MeasuringGraphicsFactory surfaces;
        MeasuringTxeFactory textGraphics(surfaces);
        LetterPrintFactory printing;
        OBInitTxeEngine();
        accepted = read();
    }
    OBShutdownTxeEngine();
    txeInstallPlatformGraphics(nullptr);
    return accepted;
}
