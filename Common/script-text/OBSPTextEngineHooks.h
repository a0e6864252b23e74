// The engine-wide callbacks of script texts, and the engine's own ones that they fall back on.
#pragma once

#include "text-engine/txeRecords.h"

// What the engine did before the script texts' callbacks took over.
struct OBSPTextEngineDefaults {
    txeStylePrepareProc prepareInsertedStyle = nullptr;
    decltype(txeStyleProcs::drawText) drawText = nullptr;
    decltype(txeParProcs::lineDrawn) lineDrawn = nullptr;
};

// Keeps the engine's callbacks as the defaults, then installs the style preparation, run drawing and line drawing
// of script texts, for new documents as well as for the globals' default records.
void OBInstallSPTextEngineHooks(txeGlobals* globals);
// The engine's own callbacks, as the last installation found them.
const OBSPTextEngineDefaults& OBSPTextEngineDefaultHooks();
