// Drags in place of the toolbox's drag manager: a drag holds items, each with typed data
// (flavours), and knows the mouse, the modifier keys and where it was dropped. Data that comes from
// another program is untrusted: its size is checked before it is copied.
#pragma once

#include "platform/drawing/DrawingTypes.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/MacMemory.h"

#include <memory>
#include <string>

class QImage;
class QMimeData;
namespace Drawing {
class Port;
}

struct OpaqueDragRef;
using DragRef = OpaqueDragRef*;
using DragItemRef = UInt32;
using FlavorType = OSType;
using FlavorFlags = UInt32;
using DragAttributes = UInt32;

constexpr OSErr badDragRefErr = -1850;
constexpr OSErr badDragItemErr = -1851;
constexpr OSErr badDragFlavorErr = -1852;
constexpr OSErr cantGetFlavorErr = -1854;
constexpr OSErr userCanceledErr = -128;

constexpr DragAttributes kDragHasLeftSenderWindow = 1 << 0;
constexpr DragAttributes kDragInsideSenderApplication = 1 << 1;
constexpr DragAttributes kDragInsideSenderWindow = 1 << 2;

// Supplies a promised flavour when a receiver asks for it, with SetDragItemFlavorData.
using DragSendDataUPP = OSErr (*)(FlavorType type, void* refCon, DragItemRef item, DragRef drag);
inline DragSendDataUPP NewDragSendDataUPP(DragSendDataUPP procedure) { return procedure; }
inline void DisposeDragSendDataUPP(DragSendDataUPP) {}

OSErr NewDrag(DragRef* outDrag);
OSErr DisposeDrag(DragRef drag);
// Null data promises the flavour: the drag's send-data procedure supplies it when it is first asked for.
OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size, FlavorFlags flags);
OSErr SetDragSendProc(DragRef drag, DragSendDataUPP procedure, void* refCon);
// Writes the flavour's bytes from the offset on; paramErr for an offset past its end.
OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size, UInt32 offset);
OSErr CountDragItems(DragRef drag, UInt16* outCount);
// 1-based.
OSErr GetDragItemReferenceNumber(DragRef drag, UInt16 index, DragItemRef* outItem);
OSErr GetFlavorDataSize(DragRef drag, DragItemRef item, FlavorType type, Size* outSize);
// Copies at most *ioSize bytes and sets *ioSize to the number copied.
OSErr GetFlavorData(DragRef drag, DragItemRef item, FlavorType type, void* outData, Size* ioSize, UInt32 offset);

// Global coordinates.
OSErr GetDragMouse(DragRef drag, Point* outMouse, Point* outGlobalPinnedMouse);
OSErr SetDragMouse(DragRef drag, Point mouse);
OSErr GetDragModifiers(DragRef drag, SInt16* outCurrent, SInt16* outMouseDown, SInt16* outMouseUp);
OSErr SetDragModifiers(DragRef drag, SInt16 current, SInt16 mouseDown, SInt16 mouseUp);
OSErr GetDragAttributes(DragRef drag, DragAttributes* outAttributes);
OSErr SetDragAttributes(DragRef drag, DragAttributes attributes);
// Whether the drop went to the desktop's trash.
bool DropLocationIsTrash(DragRef drag);
void SetDropLocationIsTrash(DragRef drag, bool trash);

// What the drag shows under the mouse: a see-through copy of the port's pixels in the rectangle (port coordinates),
// held at the hot spot (port coordinates). paramErr, and no picture, for a port without pixels of its own or a
// rectangle with none of them.
OSErr SetDragImage(DragRef drag, const Drawing::Port& port, const Drawing::Rect& portRect, Drawing::Point hotSpot);
// The picture SetDragImage made; null without one.
const QImage& GetDragImage(DragRef drag);

// The drag's flavours as the desktop's drag and drop carries them, promised ones asked for only when a receiver
// reads them; valid while the drag lasts.
std::unique_ptr<QMimeData> MakeDragMimeData(DragRef drag);

// Runs the drag from the mouse-down until the drop, handing the flavours to the desktop's drag and
// drop; userCanceledErr when nothing took it.
OSErr TrackDrag(DragRef drag, const EventRecord& mouseDown);
