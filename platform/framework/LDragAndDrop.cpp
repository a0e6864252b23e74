/*
 * Translates Qt drag events on a window into Drag Manager calls on the panes that accept drops.
 * InstallDropArea registers a pane with the window's one LDropDispatcher, an event filter that is
 * a child of the window's widget. For each enter, move or drop it builds a temporary drag from the
 * event, finds the target under the mouse, calls it and disposes of the drag. Dispatcher and
 * targets point at each other, so each clears the other's pointer when it goes.
 */
#include "platform/framework/LDragAndDrop.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtScrapTypes.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr DragItemRef kOnlyItem = 1;
// Followed in a format name by the flavour type as eight hex digits.
const QString kPrivatePrefix = QStringLiteral("application/x-ombrel-type-");

// Flavours that are too large to be handed around in memory are not offered.
void AddFlavor(DragRef drag, FlavorType type, const QByteArray& bytes)
{
    if (bytes.size() <= std::numeric_limits<SInt32>::max())
        AddDragItemFlavor(drag, kOnlyItem, type, bytes.constData(), static_cast<Size>(bytes.size()), 0);
}

// One item holding every flavour of the data; text in Mac OS Roman.
DragRef DragOf(const QDropEvent& event, QWidget& window)
{
    // The caller owns the drag and must dispose of it.
    DragRef drag = nullptr;
    NewDrag(&drag);
    const QMimeData* data = event.mimeData();
    for (const QString& format : data->formats()) {
        if (!format.startsWith(kPrivatePrefix))
            continue;
        bool valid = false;
        const uint type = format.mid(kPrivatePrefix.size()).toUInt(&valid, 16);
        // Exactly eight digits are required: the suffix 54455854 reads as the type TEXT, while a
        // shorter or longer one is skipped.
        if (valid && format.size() == kPrivatePrefix.size() + 8)
            AddFlavor(drag, type, data->data(format));
    }
    // Plain text from the desktop is added only when the private formats hold no TEXT already, so
    // the item does not get that flavour twice.
    if (data->hasText() && !data->hasFormat(MimeTypeOfScrap(FourCC("TEXT")))) {
        const std::string roman = OBMacRoman::FromUTF16(data->text().toStdU16String()).text;
        AddFlavor(drag, FourCC("TEXT"), QByteArray(roman.data(), static_cast<qsizetype>(roman.size())));
    }
    // Global as the window's own bounds have it, which the framework's panes go by.
    Rect bounds{0, 0, 0, 0};
    GetWindowBounds(GetWindowFromWidget(&window), kWindowStructureRgn, &bounds);
    const QPoint local = event.position().toPoint();
    // A Point has its vertical part first: with bounds at top 100 and left 200, a mouse at x 30, y
    // 40 in the widget gives 140, 230.
    SetDragMouse(drag, {static_cast<SInt16>(bounds.top + local.y()), static_cast<SInt16>(bounds.left + local.x())});
    const SInt16 modifiers = event.modifiers().testFlag(Qt::AltModifier) ? static_cast<SInt16>(optionKey) : 0;
    SetDragModifiers(drag, modifiers, modifiers, modifiers);
    DragAttributes attributes = 0;
    // source() is null for a drag from another application. One started by this very widget gets
    // both attributes.
    if (event.source())
        attributes |= kDragInsideSenderApplication;
    if (event.source() == &window)
        attributes |= kDragInsideSenderWindow;
    SetDragAttributes(drag, attributes);
    return drag;
}

// Option asks for a copy, for which the desktop shows its copy cursor.
void Accept(QDropEvent& event)
{
    // The copy is forced only when the source allows it; otherwise the action Qt proposes stands.
    if (event.modifiers().testFlag(Qt::AltModifier) && event.possibleActions().testFlag(Qt::CopyAction)) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

} // namespace

// Sits on a window's widget and hands its drag events to the window's drop targets.
class LDropDispatcher : public QObject {
public:
    explicit LDropDispatcher(QWidget& window) : QObject(&window), mWindow(window) { window.setAcceptDrops(true); }
    ~LDropDispatcher() override
    {
        // Targets can outlive the window; without this their destructors would reach into a
        // deleted dispatcher.
        for (LDragAndDrop* target : targets)
            target->mDispatcher = nullptr;
    }

    static LDropDispatcher& Of(QWidget& window)
    {
        // Not findChild: without its own meta-object this class would match any child, a control's widget too.
        for (QObject* child : window.children())
            if (auto* existing = dynamic_cast<LDropDispatcher*>(child))
                return *existing;
        auto* dispatcher = new LDropDispatcher(window);
        window.installEventFilter(dispatcher);
        return *dispatcher;
    }

    // Kept in the order of installation; where drop areas overlap, the first acceptable one wins.
    std::vector<LDragAndDrop*> targets;
    // The target that has been entered and not yet left, or null.
    LDragAndDrop* current = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        // Enter and move share one path, since QDragEnterEvent derives from QDragMoveEvent and
        // Move itself notices a new target.
        case QEvent::DragEnter:
        case QEvent::DragMove:
            Move(static_cast<QDragMoveEvent&>(*event));
            return true;
        case QEvent::DragLeave:
            // Qt's leave event carries no data, so LeaveDropArea gets a null drag here and must
            // cope with it.
            Leave(nullptr);
            return true;
        case QEvent::Drop:
            Drop(static_cast<QDropEvent&>(*event));
            return true;
        default:
            return false;
        }
    }

private:
    LDragAndDrop* TargetFor(DragRef drag) const
    {
        Point mouse{0, 0};
        GetDragMouse(drag, &mouse, nullptr);
        for (LDragAndDrop* target : targets)
            if (target->PointInDropArea(mouse) && target->ItemIsAcceptable(drag, kOnlyItem))
                return target;
        return nullptr;
    }

    void Leave(DragRef drag)
    {
        if (current)
            current->LeaveDropArea(drag);
        current = nullptr;
    }

    void Move(QDragMoveEvent& event)
    {
        DragRef drag = DragOf(event, mWindow);
        LDragAndDrop* target = TargetFor(drag);
        if (target != current) {
            // The old target is left before the new one is entered. The new one then gets
            // EnterDropArea and InsideDropArea in the same event.
            Leave(drag);
            current = target;
            if (current)
                current->EnterDropArea(drag);
        }
        if (current) {
            current->InsideDropArea(drag);
            Accept(event);
        } else {
            event.ignore();
        }
        // The drag lasts for this one event, so a target must not keep it.
        DisposeDrag(drag);
    }

    void Drop(QDropEvent& event)
    {
        DragRef drag = DragOf(event, mWindow);
        LDragAndDrop* target = TargetFor(drag);
        current = nullptr;
        // Refused until the target has taken the item: when ReceiveDragItem throws an OBException,
        // Accept is not reached and the drop stays ignored.
        event.ignore();
        try {
            if (target) {
                target->ReceiveDragItem(drag, kOnlyItem);
                Accept(event);
            }
        } catch (const OBException&) {
            // What cannot be read is not dropped.
        }
        DisposeDrag(drag);
    }

    QWidget& mWindow;
};

LDragAndDrop::~LDragAndDrop()
{
    if (!mDispatcher)
        return;
    // Taken off the list and out of current, so that later drag events do not call a destroyed
    // pane.
    std::erase(mDispatcher->targets, this);
    if (mDispatcher->current == this)
        mDispatcher->current = nullptr;
}

void LDragAndDrop::InstallDropArea(WindowRef window)
{
    QWidget* widget = GetWindowWidget(window);
    // A pane belongs to one dispatcher at a time; a second call changes nothing while the first
    // window lasts.
    if (!widget || mDispatcher)
        return;
    mDispatcher = &LDropDispatcher::Of(*widget);
    mDispatcher->targets.push_back(this);
}

OSErr LDragAndDrop::HandleDragSendData(FlavorType type, void* refCon, DragItemRef item, DragRef drag)
{
    if (!refCon)
        return cantGetFlavorErr;
    // refCon must have been made from an LDragAndDrop pointer, not from a derived class's, since a
    // void pointer keeps no offset between base classes.
    static_cast<LDragAndDrop*>(refCon)->DoDragSendData(type, item, drag);
    return noErr;
}
