/*
 * Keeps a drag as a list of items, each with data by flavour type, and runs it as a Qt drag. A
 * sender makes one with NewDrag, adds flavours and perhaps a picture, calls TrackDrag, which
 * returns when the drag has ended, and frees it with DisposeDrag. Data may be promised instead of
 * given; the sender's procedure is then called when a receiver first asks for its size or
 * contents. Qt reads the same drag through DragMimeData, which is cut off from it when tracking
 * ends.
 */
#include "platform/toolbox/Drag.h"

#include "platform/drawing/DrawingPort.h"
#include "platform/toolbox/QtScrapTypes.h"
#include "platform/toolbox/Scheduler.h"

#include <QApplication>
#include <QDrag>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>

struct OpaqueDragRef {
    // Items in the order added, each with its flavours.
    std::vector<std::pair<DragItemRef, std::map<FlavorType, std::string>>> items;
    Point mouse{0, 0};
    // The current modifiers, those at mouse-down and those at mouse-up, in that order.
    SInt16 modifiers[3] = {0, 0, 0};
    DragAttributes attributes = 0;
    bool toTrash = false;
    // Flavours added without data and neither delivered nor asked for yet. Each also has an empty
    // string in `items`.
    std::set<std::pair<DragItemRef, FlavorType>> promised;
    DragSendDataUPP sendProc = nullptr;
    void* sendRefCon = nullptr;
    QImage image;
    // Measured from the picture's own top-left corner, not the port's.
    QPoint hotSpot;

    // Looks only at what is stored and does not call the sender, unlike Flavor. The pointer leads
    // into the drag's own data.
    std::string* FindFlavor(DragItemRef item, FlavorType type)
    {
        for (auto& [reference, flavors] : items) {
            if (reference != item)
                continue;
            const auto found = flavors.find(type);
            return found == flavors.end() ? nullptr : &found->second;
        }
        return nullptr;
    }

    // A promised flavour is asked of the sender once, when it is first read.
    const std::string* Flavor(DragItemRef item, FlavorType type)
    {
        // The promise is struck off before the sender is called, so a sender that reads the
        // flavour while filling it is not called again without end. If it delivers nothing, the
        // empty string stays and is read as a flavour of size 0.
        if (promised.erase({item, type}) != 0 && sendProc)
            sendProc(type, sendRefCon, item, this);
        return FindFlavor(item, type);
    }
};

namespace {

// Reads a flavour only when the receiver asks for it.
class DragMimeData : public QMimeData {
public:
    // Copies the names of the flavours, not their data: formats() still answers after Detach, and
    // flavours added to the drag later are not offered.
    explicit DragMimeData(DragRef drag) : mDrag(drag)
    {
        for (const auto& [item, flavors] : drag->items)
            for (const auto& entry : flavors)
                mFlavors.push_back({MimeTypeOfScrap(entry.first), item, entry.first});
    }

    QStringList formats() const override
    {
        QStringList types;
        for (const Entry& entry : mFlavors)
            types.append(entry.mime);
        return types;
    }

    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }
    // The drag is over: nothing more is read from it.
    void Detach() { mDrag = nullptr; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType /*type*/) const override
    {
        // When several items have the same type, the first one's data is given. The bytes are
        // copied, so the receiver's data does not depend on the drag.
        for (const Entry& entry : mFlavors)
            if (mDrag && entry.mime == mimeType)
                if (const std::string* data = mDrag->Flavor(entry.item, entry.type))
                    return QByteArray(data->data(), static_cast<qsizetype>(data->size()));
        return {};
    }

private:
    struct Entry {
        QString mime;
        DragItemRef item;
        FlavorType type;
    };
    DragRef mDrag;
    std::vector<Entry> mFlavors;
};

} // namespace

OSErr NewDrag(DragRef* outDrag)
{
    *outDrag = new OpaqueDragRef;
    return noErr;
}

OSErr DisposeDrag(DragRef drag)
{
    if (!drag)
        return badDragRefErr;
    delete drag;
    return noErr;
}

// Adding a type that the item already has replaces its data. Null data with size 0 is a promise;
// null data with a larger size is an error.
OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size, FlavorFlags)
{
    if (!drag)
        return badDragRefErr;
    if (size < 0 || (size > 0 && !data))
        return paramErr;
    // An unknown item is appended, so the index numbers of earlier items stay as they were.
    auto entry = std::find_if(drag->items.begin(), drag->items.end(), [item](const auto& each) { return each.first == item; });
    if (entry == drag->items.end())
        entry = drag->items.insert(drag->items.end(), {item, {}});
    // A promise stores an empty string here, so that the flavour is found when it is counted,
    // asked for or filled.
    entry->second[type] = std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
    if (!data)
        drag->promised.insert({item, type});
    return noErr;
}

// The procedure is given the type, refCon, the item and the drag, and delivers by calling
// SetDragItemFlavorData.
OSErr SetDragSendProc(DragRef drag, DragSendDataUPP procedure, void* refCon)
{
    if (!drag)
        return badDragRefErr;
    drag->sendProc = procedure;
    drag->sendRefCon = refCon;
    return noErr;
}

// Fills a flavour that was added before; it does not create one.
OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size, UInt32 offset)
{
    if (!drag)
        return badDragRefErr;
    // FindFlavor and not Flavor, since a delivery must not itself ask the sender for the data.
    std::string* flavor = drag->FindFlavor(item, type);
    if (!flavor)
        return badDragFlavorErr;
    // An offset equal to the present size is allowed and appends.
    if (size < 0 || (size > 0 && !data) || offset > flavor->size())
        return paramErr;
    // Everything from the offset on is replaced, not just `size` bytes: "abcdef" with "XY" at
    // offset 2 becomes "abXY".
    flavor->replace(offset, std::string::npos, static_cast<const char*>(data), static_cast<std::size_t>(size));
    // Data delivered before anyone asked settles the promise, so the sender is not called for it
    // later.
    drag->promised.erase({item, type});
    return noErr;
}

OSErr CountDragItems(DragRef drag, UInt16* outCount)
{
    if (!drag)
        return badDragRefErr;
    *outCount = static_cast<UInt16>(drag->items.size());
    return noErr;
}

OSErr GetDragItemReferenceNumber(DragRef drag, UInt16 index, DragItemRef* outItem)
{
    if (!drag)
        return badDragRefErr;
    // Index numbers start at 1: with three items, 1 to 3 are good and 1 means items[0].
    if (index < 1 || index > drag->items.size())
        return badDragItemErr;
    *outItem = drag->items[index - 1].first;
    return noErr;
}

OSErr GetFlavorDataSize(DragRef drag, DragItemRef item, FlavorType type, Size* outSize)
{
    if (!drag)
        return badDragRefErr;
    // The size of a promised flavour is unknown until it is delivered, so asking for the size
    // already calls the sender.
    const std::string* data = drag->Flavor(item, type);
    if (!data)
        return badDragFlavorErr;
    *outSize = static_cast<Size>(data->size());
    return noErr;
}

// *ioSize is the room in outData on entry and the number of bytes copied on return. Of 10 bytes
// read from offset 6 with room for 8, 4 are copied. Reading at the very end copies 0 and is no
// error.
OSErr GetFlavorData(DragRef drag, DragItemRef item, FlavorType type, void* outData, Size* ioSize, UInt32 offset)
{
    if (!drag)
        return badDragRefErr;
    const std::string* data = drag->Flavor(item, type);
    if (!data)
        return badDragFlavorErr;
    // Also keeps the subtraction below from wrapping around, which it would do for an offset past
    // the end.
    if (*ioSize < 0 || offset > data->size())
        return cantGetFlavorErr;
    const std::size_t count = std::min(static_cast<std::size_t>(*ioSize), data->size() - offset);
    if (count > 0)
        std::memcpy(outData, data->data() + offset, count);
    *ioSize = static_cast<Size>(count);
    return noErr;
}

// The drag holds one mouse position, which answers for both; either pointer may be null.
OSErr GetDragMouse(DragRef drag, Point* outMouse, Point* outGlobalPinnedMouse)
{
    if (!drag)
        return badDragRefErr;
    if (outMouse)
        *outMouse = drag->mouse;
    if (outGlobalPinnedMouse)
        *outGlobalPinnedMouse = drag->mouse;
    return noErr;
}

OSErr SetDragMouse(DragRef drag, Point mouse)
{
    if (!drag)
        return badDragRefErr;
    drag->mouse = mouse;
    return noErr;
}

OSErr GetDragModifiers(DragRef drag, SInt16* outCurrent, SInt16* outMouseDown, SInt16* outMouseUp)
{
    if (!drag)
        return badDragRefErr;
    if (outCurrent)
        *outCurrent = drag->modifiers[0];
    if (outMouseDown)
        *outMouseDown = drag->modifiers[1];
    if (outMouseUp)
        *outMouseUp = drag->modifiers[2];
    return noErr;
}

OSErr SetDragModifiers(DragRef drag, SInt16 current, SInt16 mouseDown, SInt16 mouseUp)
{
    if (!drag)
        return badDragRefErr;
    drag->modifiers[0] = current;
    drag->modifiers[1] = mouseDown;
    drag->modifiers[2] = mouseUp;
    return noErr;
}

OSErr GetDragAttributes(DragRef drag, DragAttributes* outAttributes)
{
    if (!drag)
        return badDragRefErr;
    *outAttributes = drag->attributes;
    return noErr;
}

OSErr SetDragAttributes(DragRef drag, DragAttributes attributes)
{
    if (!drag)
        return badDragRefErr;
    drag->attributes = attributes;
    return noErr;
}

// Has no error to return, so a null drag simply counts as not over the trash.
bool DropLocationIsTrash(DragRef drag)
{
    return drag && drag->toTrash;
}

void SetDropLocationIsTrash(DragRef drag, bool trash)
{
    if (drag)
        drag->toTrash = trash;
}

// The result holds a plain pointer to the drag, and nothing here detaches it as TrackDrag does, so
// the drag must last as long as data is read from it.
std::unique_ptr<QMimeData> MakeDragMimeData(DragRef drag)
{
    return std::make_unique<DragMimeData>(drag);
}

OSErr SetDragImage(DragRef drag, const Drawing::Port& port, const Drawing::Rect& portRect, Drawing::Point hotSpot)
{
    if (!drag)
        return badDragRefErr;
    // The old picture goes first, so a failed call leaves the drag with none.
    drag->image = QImage();
    // Only an ImagePort has pixels to copy. With another kind the area below is empty and the call
    // ends in paramErr, so `pixels` is not null from there on.
    const auto* pixels = dynamic_cast<const Drawing::ImagePort*>(&port);
    const QRect area = QRect(portRect.left, portRect.top, portRect.right - portRect.left, portRect.bottom - portRect.top)
                           .intersected(pixels ? pixels->GetImage().rect() : QRect());
    if (area.isEmpty())
        return paramErr;
    // As translucent as the desktop's own drag pictures, so that what lies under the drag shows through.
    constexpr double kOpacity = 0.65;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(kOpacity);
    painter.drawImage(QPoint(0, 0), pixels->GetImage(), area);
    painter.end();
    drag->image = image;
    // The hot spot comes in the port's coordinates and is moved to those of the cut-out: with the
    // area starting at 10, a hot spot at 25 becomes 15. The clipped area is used, since that is
    // where the picture begins.
    drag->hotSpot = QPoint(hotSpot.h - area.left(), hotSpot.v - area.top());
    return noErr;
}

// Needs a drag that is not null. The reference is good while the drag lasts, and the image is null
// when none was set.
const QImage& GetDragImage(DragRef drag)
{
    return drag->image;
}

OSErr TrackDrag(DragRef drag, const EventRecord& mouseDown)
{
    if (!drag)
        return badDragRefErr;
    auto mime = std::make_unique<DragMimeData>(drag);
    const QPointer<DragMimeData> carried = mime.get();
    // The window pressed in is the drag's source, so that a drop back into it is known as a move.
    QWidget* pressed = QApplication::widgetAt(mouseDown.where.h, mouseDown.where.v);
    QObject* source = pressed ? static_cast<QObject*>(pressed->window()) : qApp;
    // Not deleted here, as Qt disposes of a QDrag itself once it has run. It also owns the mime
    // data from the next line on, so `carried` is needed to tell whether that still exists
    // afterwards.
    auto* qtDrag = new QDrag(source);
    qtDrag->setMimeData(mime.release());
    if (!drag->image.isNull()) {
        qtDrag->setPixmap(QPixmap::fromImage(drag->image));
        qtDrag->setHotSpot(drag->hotSpot);
    }
    // The desktop runs the drag in a loop of its own, in which the program's timers would otherwise stand still:
    // a drop target scrolls on them while the mouse waits outside it.
    QTimer timers;
    QObject::connect(&timers, &QTimer::timeout, [] { Scheduler::Instance().FireDue(); });
    // Integer division makes this 16 milliseconds, about 60 times a second.
    timers.start(1000 / 60);
    // Returns only when the user has dropped or given up; until then receivers may read flavours,
    // and the sender's procedure may be called.
    const Qt::DropAction action = qtDrag->exec(Qt::CopyAction | Qt::MoveAction);
    timers.stop();
    // Qt lets the drag object go later than the drag itself.
    if (carried)
        carried->Detach();
    // Copy and move both count as success, and the caller is not told which it was; a drag that
    // nothing accepted is reported as cancelled.
    return action == Qt::IgnoreAction ? userCanceledErr : noErr;
}
