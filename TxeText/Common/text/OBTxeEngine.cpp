/*
 * Keeps the single set of engine globals and brings it up and down. Starting twice or stopping
 * twice does nothing, and the globals are handed out only between the two.
 */
#include "TxeText/Common/text/OBTxeEngine.h"

#include "TxeText/Common/embedded/OBEmbedCallback.h"
#include "TxeText/Common/text/OBTxeFileHooks.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

namespace {

struct EngineState {
    bool started = false;
    txeMemoryGlobals memory{};
    txeGlobals globals{};
};

EngineState& State()
{
    static EngineState state;
    return state;
}

} // namespace

void OBInitTxeEngine(OBTxeCallbackInstaller installCallbacks)
{
    EngineState& state = State();
    if (state.started)
        return;
    // The globals are built on the memory globals, so they are made second and disposed of first.
    txeInitMemoryGlobals(&state.memory, 0);
    txeInitGlobals(&state.globals, &state.memory);
    OBInstallTxeFileHooks(&state.globals);
    txeInstallEmbedHandler(&state.globals, OBEmbedCallback, nullptr);
    if (installCallbacks)
        installCallbacks(&state.globals);
    // Set last, so OBTxeEngineGlobals still returns null while the installer runs; the installer
    // must use the pointer it is given.
    state.started = true;
}

void OBShutdownTxeEngine()
{
    EngineState& state = State();
    if (!state.started)
        return;
    txeDisposeGlobals(&state.globals);
    txeDisposeMemoryGlobals(&state.memory);
    state = EngineState{};
}

txeGlobals* OBTxeEngineGlobals()
{
    EngineState& state = State();
    return state.started ? &state.globals : nullptr;
}
