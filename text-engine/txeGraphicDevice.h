// The graphic device: the record that stands for a port the engine draws into, its set-up, the drawing bracket that
// saves and restores a port's state around the engine's drawing, the measuring scope, erasing and the globals' own
// offscreen ports.
#pragma once

#include "text-engine/txeRecords.h"

// Special device arguments of document creation.
inline constexpr txePlatformPort kTxeCurrentPort = 0;
inline constexpr txePlatformPort kTxeGlobalsDevice = 0xFFFFFFFF;



void txeSetupGraphicDevice(txeGlobals* globals, txePlatformPort port, txeGraphicDevice* device);
void txeInitGraphicDevice(txeGlobals* globals, txePlatformPort port, std::int32_t ignored, txeGraphicDevice* device);
void txeInitDeviceForCurrentPort(txeGlobals* globals, txeGraphicDevice* device);
// Printing calls it after each page; this platform has nothing to finish.
void txeEndPrintDevice(txeDocument* document, txeGraphicDevice* device);
// 1: what was just drawn is complete and needs no second pass.
std::int32_t txeDrawingComplete(txeDocument* document);
// Frees the regions of brackets still open, the state stack and the device's regions; the port stays.
void txeDisposeGraphicDevice(txeGraphicDevice* device);
void txeCopyScaleToDevice(txeDocument* document);
// The port of record, or the current port when it has none.
txePlatformPort txeDevicePort(const txeGraphicDevice* device);
void txeEnsureDeviceResolution(txeDocument* document, txeGraphicDevice* device);
// -1 when the desktop writes right to left, else 1: only left-to-right scripts are installed on this platform.
// Inline, as every line laid out in a paragraph of no direction of its own asks.
constexpr std::int32_t txeSystemDirection()
{
    return kTxeLeftToRight;
}

// The offscreen measuring and device ports of the globals; without an installed graphics layer there are none.
// Raises out of memory when a port cannot be had, leaving none.
void txeInitPlatformGlobals(txeGlobals* globals);
void txeDisposePlatformGlobals(txeGlobals* globals);

// Width and class procedures run inside a measuring scope: the measuring port is current, so no window need be.
// Scopes nest; the end of the outermost makes the port current again that was current at its begin.
void txeBeginMeasuring(txeDocument* document);
void txeEndMeasuring(txeDocument* document);

// The default DrawingBracketHook: phase 0 saves the current port's state on the device's stack and makes the device's
// port current (with the background colour given, or the document's when it always draws its own); phase 1 restores
// the last saved state. Brackets nest.
void txeDrawingBracket(txeDocument* document, std::int16_t phase, txeGraphicDevice* device,
                       const txeColor* background);

// Fills the rectangle, moved by the offset and scaled, with the port's background colour; nothing when it is empty.
void txeEraseRect(txeGlobals* globals, const txeRect* rect, const txeScaling* scaling, const txePoint* offset);

// 1 when the caret is due to blink: the process's blink phase flips and the document's blink time is stamped.
std::int32_t txeCaretBlinkDue(txeDocument* document);
// The process's blink phase, 0 or 1: blinking text is drawn inverted in phase 1.
std::int32_t txeBlinkPhase();
