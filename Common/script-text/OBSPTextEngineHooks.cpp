/*
 * Puts the script texts' callbacks in place of the engine's own and keeps the replaced ones in one
 * static record.
 */
#include "Common/script-text/OBSPTextEngineHooks.h"

#include "Common/script-text/OBSPTextDrawHooks.h"
#include "Common/script-text/OBSPTextStylePrepareHook.h"

namespace {
OBSPTextEngineDefaults& Defaults()
{
    static OBSPTextEngineDefaults defaults;
    return defaults;
}
} // namespace

void OBInstallSPTextEngineHooks(txeGlobals* globals)
{
    // Must come before the assignments below: read after them, the record would hold the hooks
    // themselves, and the style hook's call to its default would call itself.
    Defaults() = {globals->prepareInsertedStyle, globals->defaultStyleProcs.drawText,
                  globals->defaultParProcs.lineDrawn};
    globals->prepareInsertedStyle = OBSPTextStylePrepareHook;
    globals->defaultStyleProcs.drawText = OBSPTextRunDrawHook;
    globals->defaultParProcs.lineDrawn = OBSPTextLineDrawHook;
    globals->defaultStyle.styleProcs.drawText = OBSPTextRunDrawHook;
    globals->defaultParagraph.parProcs.lineDrawn = OBSPTextLineDrawHook;
}

const OBSPTextEngineDefaults& OBSPTextEngineDefaultHooks()
{
    return Defaults();
}
