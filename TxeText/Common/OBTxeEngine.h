// The text engine's process-wide start and end, with the file handlers the styled texts put in it.
#pragma once

struct txeGlobals;

// Once at start-up, after the engine's platform graphics are installed: memory, globals, then the texts' file
// handlers and the texts' embedded-object callback. The engine runs without a scratch file. The engine-wide callbacks
// stay the engine's own: the preparation of inserted text's style
// (txeGlobals::prepareInsertedStyle) and the drawing of runs and lines (the default style and paragraph procedures
// drawText and lineDrawn).
void OBInitTxeEngine();
// Undoes OBInitTxeEngine; nothing when the engine is not started.
void OBShutdownTxeEngine();
// The engine globals every new text is made with; null while the engine is not started.
txeGlobals* OBTxeEngineGlobals();
