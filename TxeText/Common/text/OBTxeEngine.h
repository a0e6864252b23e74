// The text engine's process-wide start and end, with the file handlers the styled texts put in it.
#pragma once

struct txeGlobals;

// Puts the engine-wide callbacks of the texts built over the styled text into the globals: the preparation of
// inserted text's style (txeGlobals::prepareInsertedStyle) and the drawing of runs and lines (the default style and
// paragraph procedures drawText and lineDrawn).
using OBTxeCallbackInstaller = void (*)(txeGlobals* globals);

// Once at start-up, after the engine's platform graphics are installed: memory, globals, then the texts' file
// handlers, the texts' embedded-object callback and, when given, the installer's callbacks; without one the engine's
// own stay. The engine runs without a scratch file.
void OBInitTxeEngine(OBTxeCallbackInstaller installCallbacks = nullptr);
// Undoes OBInitTxeEngine; nothing when the engine is not started.
void OBShutdownTxeEngine();
// The engine globals every new text is made with; null while the engine is not started.
txeGlobals* OBTxeEngineGlobals();
