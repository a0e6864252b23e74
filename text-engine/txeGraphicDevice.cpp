/*
 * Sets up and frees the records that stand for drawing ports, and brackets drawing so that a
 * port's clip, origin, pen, text settings and colours come back afterwards. BeginBracket pushes
 * the current state on the device's stack and EndBracket pops the last one, so the two calls must
 * pair and nest. The globals' own offscreen and measuring ports are made after the globals' device
 * is set up, because set-up clears the whole record. Measuring scopes share one depth count and
 * one saved port in the globals. The blink phase is kept once for the process, while each document
 * keeps its own last blink time.
 */
#include "text-engine/txeGraphicDevice.h"

#include "text-engine/internal/txeFontHook.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"

namespace {

constexpr std::int16_t kScreenResolution = 72;
constexpr std::int16_t kStateStackExtra = 4;
constexpr std::int16_t kOffscreenSize = 10;

std::int32_t gBlinkPhase = 0;

txePlatformRegion NewRegionIfAny()
{
    return txeHasPlatformGraphics() ? txeGraphics().NewRegion() : 0;
}

void DisposeRegionIfAny(txePlatformRegion region)
{
    if (region != 0)
        txeGraphics().DisposeRegion(region);
}

void SavePort(txePlatformGraphics& graphics, const txeDocument* document, txeGraphicDevice* device,
              txePortState& state, bool outermost)
{
    const txeRegionRects clip = graphics.Clip();
    // Only the outermost bracket copies its clip to the device; by the time an inner one begins,
    // the drawing may have narrowed the clip.
    if (!(document->attributes & kTxeClipIgnoresPort) && outermost && device->savedClipRegion != 0)
        graphics.SetRegion(device->savedClipRegion, clip);
    // A clip of one rectangle needs no region of its own.
    if (clip.size() == 1) {
        state.savedClipRect = clip.front();
    } else {
        // A region also serves an empty clip. The handle stays 0 in the other case, which is how
        // EndBracket tells the two apart.
        state.savedClipRegion = graphics.NewRegion();
        graphics.SetRegion(state.savedClipRegion, clip);
    }
    const txePoint origin = graphics.Origin();
    state.savedOriginTop = static_cast<std::int16_t>(origin.v);
    state.savedOriginLeft = static_cast<std::int16_t>(origin.h);
    const txePenState pen = graphics.PenState();
    // The order is position, size, mode, pattern, and EndBracket rebuilds the pen by the same
    // indexes.
    state.penState[0] = pen.v;
    state.penState[1] = pen.h;
    state.penState[2] = pen.width;
    state.penState[3] = pen.height;
    state.penState[4] = pen.mode;
    state.penState[5] = pen.pattern;
    const txeTextSettings text = graphics.TextSettings();
    state.textMode = text.mode;
    state.textFont = text.font;
    state.textFace = text.face;
    state.textSize = text.size;
}

void SaveColors(txePlatformGraphics& graphics, const txeDocument* document, txePortState& state,
                const txeColor* background)
{
    const txeColor fore = graphics.ForeColor();
    const txeColor back = graphics.BackColor();
    state.foreground[0] = fore.red, state.foreground[1] = fore.green, state.foreground[2] = fore.blue;
    state.background[0] = back.red, state.background[1] = back.green, state.background[2] = back.blue;
    // A document that owns its background sets a colour even when none is given; others set only a
    // given colour that differs from the default. The foreground is saved but left as it is.
    if (document->layout.layoutFlags & kTxeOwnBackground)
        graphics.SetBackColor(background ? *background : document->backgroundColor);
    else if (background && !txeIsDefaultColor(document->globals, background))
        graphics.SetBackColor(*background);
}

void BeginBracket(txeDocument* document, txeGraphicDevice* device, const txeColor* background)
{
    txePlatformGraphics& graphics = txeGraphics();
    txeGlobals* globals = document->globals;
    txePortState state{};
    state.previousDevice = globals->currentDevice;
    globals->currentDevice = device;
    // Taken before the switch, so that EndBracket can return to the port the caller had.
    state.savedPort = graphics.CurrentPort();
    graphics.SetCurrentPort(txeDevicePort(device));
    // Counted before this bracket's record is added, so an empty stack means no other bracket is
    // open on the device.
    const bool outermost = txeGetRecordCount(device->stateStack) == 0;
    SavePort(graphics, document, device, state, outermost);
    // Every port of this platform has colour; a port without would keep its colours untouched.
    if (graphics.IsColorPort())
        SaveColors(graphics, document, state, background);
    auto* record = static_cast<txePortState*>(txeAppendRecords(device->stateStack, 1, txeClearRecords::No));
    *record = state;
    txeUnuseMemory(device->stateStack);
}

void EndBracket(txeDocument* document, txeGraphicDevice* device)
{
    txePlatformGraphics& graphics = txeGraphics();
    const std::int32_t last = txeGetRecordCount(device->stateStack) - 1;
    OB_ASSERT(last >= 0, "text-engine/txeGraphicDevice");
    txePortState state;
    txeGetRecord(device->stateStack, last, &state);
    document->globals->currentDevice = state.previousDevice;
    // The graphics calls act on the current port, which drawing code may have changed since the
    // bracket began.
    graphics.SetCurrentPort(txeDevicePort(device));
    // The origin goes back before the clip, because the clip was read while that origin was in
    // force.
    graphics.SetOrigin(txePoint{state.savedOriginTop, state.savedOriginLeft});
    if (state.savedClipRegion != 0) {
        graphics.SetClip(graphics.RegionRects(state.savedClipRegion));
        graphics.DisposeRegion(state.savedClipRegion);
    } else {
        graphics.SetClip(txeRegionRects{state.savedClipRect});
    }
    const std::int32_t* pen = state.penState;
    graphics.SetPenState(txePenState{pen[0], pen[1], pen[2], pen[3], pen[4], pen[5]});
    graphics.SetTextSettings(txeTextSettings{state.textFont, state.textFace, state.textSize, state.textMode});
    if (graphics.IsColorPort()) {
        graphics.SetForeColor(txeColor{state.foreground[0], state.foreground[1], state.foreground[2], 0});
        graphics.SetBackColor(txeColor{state.background[0], state.background[1], state.background[2], 0});
    }
    if (state.savedPort != 0)
        graphics.SetCurrentPort(state.savedPort);
    txeDeleteRecords(device->stateStack, last, 1);
}

} // namespace

// Overwrites the whole record without freeing anything, so a device already in use must go through
// txeDisposeGraphicDevice first.
void txeSetupGraphicDevice(txeGlobals* globals, txePlatformPort port, txeGraphicDevice* device)
{
    *device = txeGraphicDevice{};
    device->port = port;
    // kTxeCurrentPort is 0, so a device set up with it has no port of record, and txeDevicePort
    // looks up the current port at each call.
    device->portOfRecord = port;
    device->backgroundColor = globals->defaultBackground;
    device->changeFlags = 0xFFFFFFFF;
    device->resolutionV = kScreenResolution;
    device->resolutionH = kScreenResolution;
    device->stateStack =
        txeAllocMemory(globals->memory, sizeof(txePortState), 0, kStateStackExtra, txeClearRecords::No);
    txeSetPurgePriority(device->stateStack, kTxeNeverPurged, txeDiscardable::No);
    device->clipRegion = NewRegionIfAny();
    device->savedClipRegion = NewRegionIfAny();
}

void txeInitGraphicDevice(txeGlobals* globals, txePlatformPort port, std::int32_t, txeGraphicDevice* device)
{
    txeSetupGraphicDevice(globals, port, device);
}

void txeInitDeviceForCurrentPort(txeGlobals* globals, txeGraphicDevice* device)
{
    txeSetupGraphicDevice(globals, txeGraphics().CurrentPort(), device);
}

void txeEndPrintDevice(txeDocument*, txeGraphicDevice*) {}

std::int32_t txeDrawingComplete(txeDocument*)
{
    return 1;
}

void txeDisposeGraphicDevice(txeGraphicDevice* device)
{
    if (device->stateStack != kTxeNoMemory) {
        // Brackets left open still own clip regions, held only in their stack records, so these
        // are freed before the stack.
        const std::int32_t open = txeGetRecordCount(device->stateStack);
        for (std::int32_t index = 0; index < open; ++index) {
            txePortState state;
            txeGetRecord(device->stateStack, index, &state);
            DisposeRegionIfAny(state.savedClipRegion);
        }
    }
    txeDisposeMemoryIfAny(device->stateStack);
    device->stateStack = kTxeNoMemory;
    for (txePlatformRegion* region : {&device->clipRegion, &device->updateRegion, &device->savedClipRegion}) {
        DisposeRegionIfAny(*region);
        *region = 0;
    }
}

void txeCopyScaleToDevice(txeDocument* document)
{
    document->device.scaleCopy = document->scaling;
}

txePlatformPort txeDevicePort(const txeGraphicDevice* device)
{
    return device->portOfRecord != 0 ? device->portOfRecord : txeGraphics().CurrentPort();
}

void txeEnsureDeviceResolution(txeDocument* document, txeGraphicDevice* device)
{
    // Filled in only when both values are 0. The vertical value is the high half: 0x00480090 gives
    // 72 and 144.
    if (device->resolutionV == 0 && device->resolutionH == 0) {
        device->resolutionV = static_cast<std::int16_t>(document->resolutionWord >> 16);
        device->resolutionH = static_cast<std::int16_t>(document->resolutionWord & 0xFFFF);
    }
}

void txeInitPlatformGlobals(txeGlobals* globals)
{
    globals->colorText = 1;
    globals->forcedMode = 0;
    globals->symbolFont = 0;
    if (!txeHasPlatformGraphics())
        return;
    txeInitDefaultFont(globals, &globals->defaultFont);
    txePlatformGraphics& graphics = txeGraphics();
    globals->offscreen = graphics.NewOffscreenPort(kOffscreenSize, kOffscreenSize);
    globals->measuringPort = graphics.NewOffscreenPort(kOffscreenSize, kOffscreenSize);
    // One port may exist although the other failed; it is disposed of before raising, so nothing
    // is left half made.
    if (globals->offscreen == 0 || globals->measuringPort == 0) {
        txeDisposePlatformGlobals(globals);
        txeThrow(globals->memory, kTxeOutOfMemory, 0);
    }
    globals->device.port = globals->device.portOfRecord = globals->offscreen;
    // This points into the globals record itself, so the record must stay at its address.
    globals->currentDevice = &globals->device;
}

void txeDisposePlatformGlobals(txeGlobals* globals)
{
    for (txePlatformPort* port : {&globals->offscreen, &globals->measuringPort}) {
        if (*port != 0)
            txeGraphics().DisposePort(*port);
        *port = 0;
    }
    // The device was pointed at the offscreen port, which no longer exists.
    globals->device.port = globals->device.portOfRecord = 0;
}

void txeBeginMeasuring(txeDocument* document)
{
    txeGlobals* globals = document->globals;
    txePlatformGraphics& graphics = txeGraphics();
    // Only the outermost scope saves the port: with A current, two nested begins save A once, the
    // first end changes nothing and the second brings A back.
    if (globals->measuringDepth++ == 0)
        globals->measuringSavedPort = graphics.CurrentPort();
    graphics.SetCurrentPort(globals->measuringPort);
}

void txeEndMeasuring(txeDocument* document)
{
    txeGlobals* globals = document->globals;
    OB_ASSERT(globals->measuringDepth > 0, "text-engine/txeGraphicDevice");
    if (--globals->measuringDepth == 0) {
        txeGraphics().SetCurrentPort(globals->measuringSavedPort);
        globals->measuringSavedPort = 0;
    }
}

void txeDrawingBracket(txeDocument* document, std::int16_t phase, txeGraphicDevice* device,
                       const txeColor* background)
{
    if (phase == kTxeBracketBegin)
        BeginBracket(document, device, background);
    else
        EndBracket(document, device);
}

void txeEraseRect(txeGlobals*, const txeRect* rect, const txeScaling* scaling, const txePoint* offset)
{
    if (txeRectIsEmpty(rect))
        return;
    txeRect moved;
    txeCopyOffsetScaleRect(scaling, rect, &moved, offset);
    txeShortRect platform;
    txeLongToShortRect(&moved, nullptr, &platform);
    txePlatformGraphics& graphics = txeGraphics();
    // No port is named here, so the caller must have made the right one current.
    graphics.FillRect(platform, graphics.BackColor());
}

std::int32_t txeCaretBlinkDue(txeDocument* document)
{
    const txePlatformGraphics& graphics = txeGraphics();
    const std::uint32_t now = graphics.TickCount();
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ticks.
    if (now - document->lastBlinkTime < graphics.CaretTime())
        return 0;
    gBlinkPhase ^= 1;
    document->lastBlinkTime = now;
    return 1;
}

std::int32_t txeBlinkPhase()
{
    return gBlinkPhase;
}
