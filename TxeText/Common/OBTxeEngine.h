// The text engine's process-wide start and end, with the file handlers the styled texts put in it.
#pragma once

struct txeGlobals;

// Once at start-up, after the engine's platform graphics are installed: memory, globals, then the texts' file
// handlers. The engine runs without a scratch file; the embedded-object handler and the engine-wide style and
// drawing callbacks stay the engine's own.
void OBInitTxeEngine();
// Undoes OBInitTxeEngine; nothing when the engine is not started.
void OBShutdownTxeEngine();
// The engine globals every new text is made with; null while the engine is not started.
txeGlobals* OBTxeEngineGlobals();
