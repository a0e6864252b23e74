// The text engine started as the program starts it, for as long as it lives: the real font measures and the
// platform's devices draw. Needs the application object of the offscreen platform (QtBenchMain).
#pragma once

#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "TxeText/Common/text/OBTxeEngine.h"

#include <string>

class StProgramEngine {
public:
    StProgramEngine()
    {
        OMGraphicsFactory::Install();
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine(OBInstallSPTextEngineHooks);
    }
    ~StProgramEngine()
    {
        OBFontSpec::SetDefaultFontNameSource(nullptr);
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
    }
    StProgramEngine(const StProgramEngine&) = delete;
    StProgramEngine& operator=(const StProgramEngine&) = delete;

private:
    OMTextEngineGraphics mGraphics;
};
