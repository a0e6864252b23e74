/*
 * Routes the engine's embedded-object messages to the message handler of the text that owns the
 * document. The stored type is read first, then a handler is looked up for it, and without one the
 * whole message goes on unchanged to the engine's default. With one, drawing, measuring, clicks
 * and disposal are translated into handler calls and the results written back or returned in the
 * engine's form; other messages still take the default.
 */
#include "TxeText/Common/embedded/OBEmbedCallback.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"
#include "TxeText/Common/embedded/OBEmbeddedRefMsgHandler.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeEmbeddedObjects.h"

#include <cmath>

namespace {

// Holds references only, so it must not outlive the callback that builds it.
struct Message {
    OBEmbeddedRefMsgHandler& handler;
    std::int32_t type;
    OBTxeText& owner;
    txeEmbedObject& item;
};

// Rounds to the nearest whole unit: at a zoom of 1500, 150 becomes 100 and 101 becomes 67. The
// zoom must not be zero.
int Unzoomed(int value, int zoomPerMille)
{
    return static_cast<int>(std::lround(value * 1000.0 / zoomPerMille));
}

// Each edge is converted by itself, so rectangles that share an edge still share it afterwards. A
// zero or negative zoom returns the rectangle as it came, which keeps the division valid.
OBGenericRect<int> UnzoomedRect(const OBGenericRect<int>& rect, int zoomPerMille)
{
    if (zoomPerMille <= 0)
        return rect;
    return {Unzoomed(rect.Left(), zoomPerMille), Unzoomed(rect.Top(), zoomPerMille), Unzoomed(rect.Right(), zoomPerMille),
            Unzoomed(rect.Bottom(), zoomPerMille)};
}

std::int32_t Draw(const Message& message, const txeRect& engineRect)
{
    OBGraphics graphics = message.owner.NewGraphics();
    message.handler.Draw(message.type, kOBUnknownEmbedPosition, message.owner, message.item, graphics,
                         UnzoomedRect(OBFromTxeRect(engineRect), graphics.GetZoomPerMille()));
    return 1;
}

std::int32_t Measure(const Message& message)
{
    const OBGenericDimension<int> size = message.handler.Measure(message.type, message.owner, message.item);
    const std::int32_t descent = message.handler.MeasureDescent(message.type, message.owner, message.item);
    // The item is written only after both measurements, so a handler may still read its earlier
    // height and descent while measuring.
    message.item.width = size.mWidth;
    message.item.height = size.mHeight;
    message.item.descent = descent;
    return 1;
}

std::int32_t Click(const Message& message, const txeEmbedClick& click, bool doubleClick)
{
    message.handler.Click(message.type, click.offset, message.owner, message.item, doubleClick);
    // The item is read again after the handler returns, so a click handler must leave it alive.
    // Without a style link the result is 0.
    return message.item.styleLink ? static_cast<std::int32_t>(message.item.styleLink->refWords[kTxeEmbedNumberWord])
                                  : 0;
}

// A damaged stored reference counts as none, so the engine treats the item as its own.
std::int32_t StoredType(const txeEmbedObject& item)
{
    try {
        return OBEmbeddedRef(item).Type();
    } catch (const OBException&) {
        return 0;
    }
}

// Null sends the message to the engine's default: for another kind, no document, no owning text,
// no handler, or a handler that declines the type.
OBEmbeddedRefMsgHandler* HandlerFor(txeDocument* document, std::int32_t kind, std::int32_t type)
{
    if (kind != kOBEmbedItemKind || !document)
        return nullptr;
    OBTxeText* owner = OBTxeTextOf(document);
    if (!owner)
        return nullptr;
    OBEmbeddedRefMsgHandler* handler = owner->EmbeddedMsgHandler();
    return handler && handler->HandlesKind(type) ? handler : nullptr;
}

} // namespace

std::int32_t OBEmbedCallback(txeDocument* document, txeEmbedObject* item, std::int32_t kind, std::int16_t message,
                             std::uint32_t reference, void* first, void* second)
{
    // Other kinds are not read as references, and the item must not be null for the program's own
    // kind.
    const std::int32_t type = kind == kOBEmbedItemKind ? StoredType(*item) : 0;
    OBEmbeddedRefMsgHandler* handler = HandlerFor(document, kind, type);
    if (!handler)
        return txeDefaultEmbedCallback(document, item, kind, message, reference, first, second);
    // The owner cannot be null here, since a handler was found through it.
    const Message handled{*handler, type, *OBTxeTextOf(document), *item};
    // What first points to depends on the message: a rectangle for drawing, a click record for the
    // mouse messages.
    switch (message) {
    case kTxeEmbedDraw:
        return Draw(handled, *static_cast<const txeRect*>(first));
    case kTxeEmbedMeasured:
        return Measure(handled);
    case kTxeEmbedMouseDown:
        return Click(handled, *static_cast<const txeEmbedClick*>(first), false);
    case kTxeEmbedShiftMouseDown:
        return Click(handled, *static_cast<const txeEmbedClick*>(first), true);
    case kTxeEmbedDispose:
        handler->DisposeData(handled.type, handled.owner, *item);
        return 0;
    default:
        // The engine's default keeps a duplicated object's data apart from the original's.
        return txeDefaultEmbedCallback(document, item, kind, message, reference, first, second);
    }
}
