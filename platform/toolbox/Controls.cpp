/*
 * Backs toolbox controls with Qt widgets. CreateControl builds a widget for the requested kind and
 * hangs a ControlRecord on it, and later calls find that record again for the kind, ID, maximum,
 * key filter and event target. What Qt already holds, such as text, value and visibility, is read
 * from the widget itself by casting it to its class. User actions come back as command events that
 * start at the control's own target and go on to its window's. Items, tabs and rows count from 1
 * for callers and from 0 in Qt.
 */
#include "platform/toolbox/Controls.h"

#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include <cstring>

namespace {

// What the toolbox knows of a control beyond its widget; a child of the widget, gone with it.
class ControlRecord : public QObject {
public:
    ControlRecord(QWidget* control, OSType kind, ControlID id) : QObject(control), mKind(kind), mID(id) {}
    ~ControlRecord() override
    {
        // Only a control that was asked for its target has one to dispose of.
        if (mTarget)
            DisposeEventTarget(mTarget);
    }

    OSType Kind() const { return mKind; }
    const ControlID& ID() const { return mID; }
    // The target is made on the first request and kept, so handlers installed on it stay with the
    // control. Its parent is fixed at that moment, so the control must already sit in its window.
    EventTargetRef Target(QWidget* control)
    {
        if (!mTarget)
            mTarget = CreateEventTarget(GetWindowEventTarget(GetControlOwner(control)));
        return mTarget;
    }
    // Kept apart from the progress bar's own range, because a busy bar has the range 0 to 0 and
    // would lose it.
    SInt32 maximum = 1;
    ControlKeyFilterUPP filter = nullptr;

private:
    OSType mKind;
    ControlID mID;
    EventTargetRef mTarget = nullptr;
};

// Looks through the widget's direct children on each call. ControlRecord has no Q_OBJECT macro, so
// the search needs dynamic_cast rather than qobject_cast. The answer is null for a null control
// and for a widget that never became a control.
ControlRecord* RecordOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    for (QObject* child : control->children())
        if (auto* record = dynamic_cast<ControlRecord*>(child))
            return record;
    return nullptr;
}

OSType KindOf(const QWidget* control)
{
    const ControlRecord* record = RecordOf(control);
    return record ? record->Kind() : kControlKindUserPane;
}

// Asks the edit field's key filter before the field sees a key. Tab and Shift+Tab move to the window's next and
// previous field, as in a dialog; the window itself keeps them from Qt's focus chain.
class KeyFilterGate : public QObject {
public:
    using QObject::QObject;

    // Walks the focus chain from the field until it meets another visible, enabled line edit in
    // the same window; buttons and lists in between are passed over. The chain is a ring, so
    // arriving back at the field means there is no other, and the answer is false.
    static bool MoveToNextField(QWidget& field, bool forward)
    {
        const auto step = [forward](QWidget* widget) {
            return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        };
        for (QWidget* next = step(&field); next && next != &field; next = step(next))
            if (next->window() == field.window() && qobject_cast<QLineEdit*>(next) && next->isVisible() &&
                next->isEnabled()) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        return false;
    }

    // Answering true swallows the key and false lets the field have it. The order matters: Tab and
    // Select All are settled before the program's filter is asked, so the filter never sees them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
        auto* control = static_cast<QWidget*>(watched);
        // Qt reports Shift+Tab as Key_Backtab, so the key alone gives the direction.
        if (keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab)
            return MoveToNextField(*control, keyEvent.key() == Qt::Key_Tab);
        // Selecting types nothing: a filter of what may be typed never stands in its way.
        if (keyEvent.matches(QKeySequence::SelectAll))
            return false;
        const ControlRecord* record = RecordOf(control);
        const auto key = MakeKeyEventRecord(keyEvent);
        // Without a filter, or for a key that has no toolbox record, the field takes the key as
        // usual.
        if (!record || !record->filter || !key)
            return false;
        // The filter gets pointers to local copies; only its verdict decides what happens to the
        // key.
        SInt16 keyCode = static_cast<SInt16>(GetEventKeyCode(*key));
        SInt16 charCode = GetEventCharacter(*key);
        EventModifiers modifiers = key->modifiers;
        return record->filter(control, &keyCode, &charCode, &modifiers) == kControlKeyFilterBlockKey;
    }
};

// The control travels inside the parameter, so one handler can serve several controls and still
// tell which one sent the command. The attribute says that the union holds a control and not a
// menu. The event's reference from CreateEvent is given back once the send returns.
void SendControlCommand(QWidget* control, UInt32 command)
{
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event);
    HICommandExtended parameter{};
    parameter.attributes = kHICommandFromControl;
    parameter.commandID = command;
    parameter.source.control = control;
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof(parameter), &parameter);
    SendEventToEventTarget(event, GetControlEventTarget(control));
    ReleaseEvent(event);
}

// Return and Enter in a field send the field's command and go no further: the window behind the field would take
// them for keys typed into its document.
class ReturnSendsCommand : public QObject {
public:
    // Installs itself and belongs to the field, so creating one with new is enough and the pointer
    // need not be kept.
    ReturnSendsCommand(QWidget& field, UInt32 command) : QObject(&field), mCommand(command)
    {
        field.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        SendControlCommand(static_cast<QWidget*>(watched), mCommand);
        return true;
    }

private:
    UInt32 mCommand;
};

// A command of 0 means that the control sends none. Only push buttons, edit fields, popups and
// combo boxes use the command here; for the other kinds it is ignored, and SetControlChangeCommand
// connects check boxes, tabs and lists. An unknown kind becomes a plain widget, though its record
// still keeps the kind it was asked for.
QWidget* MakeWidget(QWidget* parent, OSType kind, const QString& title, UInt32 command)
{
    switch (kind) {
    case kControlKindPushButton: {
        auto* button = new QPushButton(title, parent);
        // The lambda may hold the bare pointer, because the connection ends with the button that
        // sends the signal.
        if (command != 0)
            QObject::connect(button, &QPushButton::clicked, [button, command] { SendControlCommand(button, command); });
        return button;
    }
    case kControlKindCheckBox:
        return new QCheckBox(title, parent);
    case kControlKindEditText: {
        auto* field = new QLineEdit(title, parent);
        field->installEventFilter(new KeyFilterGate(field));
        // Installed last, so it sees Return first: a filter that keeps Return from being typed does not keep it
        // from pressing the field's command.
        if (command != 0)
            new ReturnSendsCommand(*field, command);
        return field;
    }
    case kControlKindStaticText: {
        // A note longer than its frame is wide goes on in the lines below rather than being cut off.
        auto* label = new QLabel(title, parent);
        label->setWordWrap(true);
        return label;
    }
    case kControlKindProgressBar:
        return new QProgressBar(parent);
    case kControlKindGroupBox:
        return new QGroupBox(title, parent);
    case kControlKindPopupButton: {
        auto* popup = new QComboBox(parent);
        // Using the popup does not take the keyboard focus from the field being edited, so text
        // commands still reach that field.
        popup->setFocusPolicy(Qt::NoFocus);
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // setting the value from the program sends no command.
        if (command != 0)
            QObject::connect(popup, &QComboBox::activated, [popup, command] { SendControlCommand(popup, command); });
        return popup;
    }
    case kControlKindTextView: {
        auto* view = new QPlainTextEdit(title, parent);
        view->setReadOnly(true);
        return view;
    }
    case kControlKindComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Earlier texts are offered by the program, never added by Return.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditText(title);
        // The filter sits on the combo box and not on its inner line edit, since the combo box
        // holds the focus for both. The command therefore names the combo box as its control.
        if (command != 0)
            new ReturnSendsCommand(*combo, command);
        return combo;
    }
    case kControlKindTabs:
        return new QTabBar(parent);
    case kControlKindList:
        return new QListWidget(parent);
    default:
        return new QWidget(parent);
    }
}

// This list must agree with the classes that TextOf and SetTextOf know. A kind added only here
// would read as empty text and ignore what is written to it.
bool IsTextKind(OSType kind)
{
    return kind == kControlKindEditText || kind == kControlKindStaticText || kind == kControlKindTextView ||
           kind == kControlKindComboBox;
}

QString TextOf(const QWidget* control)
{
    if (const auto* combo = dynamic_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* field = dynamic_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* label = dynamic_cast<const QLabel*>(control))
        return label->text();
    if (const auto* view = dynamic_cast<const QPlainTextEdit*>(control))
        return view->toPlainText();
    return {};
}

void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* combo = dynamic_cast<QComboBox*>(control))
        combo->setEditText(text);
    else if (auto* field = dynamic_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* label = dynamic_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* view = dynamic_cast<QPlainTextEdit*>(control)) {
        // New lines come at the end, and the reader follows them there.
        view->setPlainText(text);
        view->moveCursor(QTextCursor::End);
        view->ensureCursorVisible();
    }
}

// Widgets inside a control that the toolbox did not make (a field's buttons, a sheet) are no controls.
QList<QWidget*> SubControls(ControlRef control)
{
    QList<QWidget*> controls = control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* child) { return RecordOf(child) == nullptr; });
    return controls;
}

// Searches depth first and answers the first match; the container itself is not compared. The
// search goes down only through widgets that have records, so a control inside a plain widget is
// not found until that widget is adopted.
ControlRef FindByID(ControlRef container, const ControlID& id)
{
    for (QWidget* child : SubControls(container)) {
        const ControlRecord* record = RecordOf(child);
        if (record->ID().signature == id.signature && record->ID().id == id.id)
            return child;
        if (ControlRef found = FindByID(child, id))
            return found;
    }
    return nullptr;
}

// A null outData asks only for the size. Otherwise the whole value must fit, as nothing is cut
// short: a buffer of 2 for a value of 4 gets errDataSizeMismatch, with 4 still reported in
// outActualSize.
OSStatus CopyData(void* outData, Size size, const void* data, Size actualSize, Size* outActualSize)
{
    if (outActualSize)
        *outActualSize = actualSize;
    if (!outData)
        return noErr;
    if (size < actualSize)
        return errDataSizeMismatch;
    std::memcpy(outData, data, static_cast<std::size_t>(actualSize));
    return noErr;
}

} // namespace

bool IsControlEnabled(ControlRef control)
{
    return control && control->isEnabled();
}

void EnableControl(ControlRef control)
{
    if (control)
        control->setEnabled(true);
}

void DisableControl(ControlRef control)
{
    if (control)
        control->setEnabled(false);
}

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl)
{
    if (!window || !id || !outControl)
        return paramErr;
    *outControl = FindByID(GetWindowWidget(window), *id);
    // A failed search has already set the caller's control to null, while paramErr leaves it
    // untouched.
    return *outControl ? noErr : errUnknownControl;
}

// The window's own widget serves as the root, so its subcontrols are the window's outermost
// controls.
OSStatus GetRootControl(WindowRef window, ControlRef* outControl)
{
    if (!window || !outControl)
        return paramErr;
    *outControl = GetWindowWidget(window);
    return noErr;
}

WindowRef GetControlOwner(ControlRef control)
{
    return control ? GetWindowFromWidget(control->window()) : nullptr;
}

EventTargetRef GetControlEventTarget(ControlRef control)
{
    // A widget without a record has no target of its own, and its events start at the window.
    if (ControlRecord* record = RecordOf(control))
        return record->Target(control);
    return GetWindowEventTarget(GetControlOwner(control));
}

OSStatus GetControlKind(ControlRef control, ControlKind* outKind)
{
    if (!control || !outKind)
        return paramErr;
    *outKind = ControlKind{kControlKindSignatureApple, KindOf(control)};
    return noErr;
}

// The data points to the value, so for text it is the address of a CFStringRef and not the
// reference itself. The tag must suit the control's kind and the size must match exactly;
// otherwise nothing is changed.
OSStatus SetControlData(ControlRef control, ControlPartCode, ResType tag, Size size, const void* data)
{
    if (!control || !data)
        return paramErr;
    const OSType kind = KindOf(control);
    if (tag == kControlEditTextCFStringTag && IsTextKind(kind)) {
        if (size != sizeof(CFStringRef))
            return errDataSizeMismatch;
        SetTextOf(control, QStringFromCFString(*static_cast<const CFStringRef*>(data)));
        return noErr;
    }
    if (tag == kControlEditTextKeyFilterTag && kind == kControlKindEditText) {
        if (size != sizeof(ControlKeyFilterUPP))
            return errDataSizeMismatch;
        // The record cannot be null here: KindOf gives a widget without one the user pane kind,
        // which the test above has ruled out.
        RecordOf(control)->filter = *static_cast<const ControlKeyFilterUPP*>(data);
        return noErr;
    }
    // A nonzero byte makes the bar busy, and zero brings back the recorded maximum: with 50
    // recorded, the range goes from 0 to 0 back to 0 to 50.
    if (tag == kControlProgressBarIndeterminateTag && kind == kControlKindProgressBar) {
        if (size != 1)
            return errDataSizeMismatch;
        auto* bar = static_cast<QProgressBar*>(control);
        // Qt shows a busy bar for an empty range.
        bar->setRange(0, *static_cast<const UInt8*>(data) != 0 ? 0 : RecordOf(control)->maximum);
        return noErr;
    }
    return errDataNotSupported;
}

OSStatus GetControlData(ControlRef control, ControlPartCode, ResType tag, Size size, void* outData, Size* outActualSize)
{
    if (!control)
        return paramErr;
    const OSType kind = KindOf(control);
    if (tag == kControlEditTextCFStringTag && IsTextKind(kind)) {
        // The size is checked before the string is created, since a string made for a buffer that
        // cannot take it would have no owner. A query for the size alone creates none either.
        if (outData && size < static_cast<Size>(sizeof(CFStringRef)))
            return errDataSizeMismatch;
        const CFStringRef text = outData ? CFStringCreateWithQString(TextOf(control)) : nullptr;
        return CopyData(outData, size, &text, sizeof(text), outActualSize);
    }
    if (tag == kControlEditTextSelectionTag && kind == kControlKindEditText) {
        const auto* field = static_cast<const QLineEdit*>(control);
        // Qt gives -1 as the selection start when nothing is selected, so the cursor position
        // serves as both ends. With "ell" selected in "hello" the answer is 1 and 4; with only the
        // cursor after "he" it is 2 and 2.
        const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const int end = field->hasSelectedText() ? field->selectionEnd() : start;
        const ControlEditTextSelectionRec selection{static_cast<SInt16>(start), static_cast<SInt16>(end)};
        return CopyData(outData, size, &selection, sizeof(selection), outActualSize);
    }
    return errDataNotSupported;
}

void SetControl32BitValue(ControlRef control, SInt32 value)
{
    if (auto* box = dynamic_cast<QCheckBox*>(control)) {
        // The mixed state is open to the user's clicks only while the program has set it; any
        // value other than 0 and 2 shows as checked.
        box->setTristate(value == 2);
        box->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    }
    if (auto* bar = dynamic_cast<QProgressBar*>(control))
        bar->setValue(value);
    // Value 3 chooses index 2, and value 0 becomes -1, which leaves nothing chosen.
    if (auto* popup = dynamic_cast<QComboBox*>(control))
        popup->setCurrentIndex(value - 1);
    // Tab bars and lists signal a change of the current entry even when the program makes it.
    // Without the blocker, setting a value would send the control's change command as if the user
    // had acted.
    const QSignalBlocker blocker(control);
    if (auto* tabs = dynamic_cast<QTabBar*>(control))
        tabs->setCurrentIndex(value - 1);
    if (auto* list = dynamic_cast<QListWidget*>(control))
        list->setCurrentRow(value - 1);
}

// Mirrors SetControl32BitValue. With nothing chosen Qt's index is -1, so the value is 0, which is
// also the answer for a null control or one that has no value.
SInt32 GetControl32BitValue(ControlRef control)
{
    if (const auto* box = dynamic_cast<const QCheckBox*>(control))
        return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (const auto* bar = dynamic_cast<const QProgressBar*>(control))
        return bar->value();
    if (const auto* popup = dynamic_cast<const QComboBox*>(control))
        return popup->currentIndex() + 1;
    if (const auto* tabs = dynamic_cast<const QTabBar*>(control))
        return tabs->currentIndex() + 1;
    if (const auto* list = dynamic_cast<const QListWidget*>(control))
        return list->currentRow() + 1;
    return 0;
}

void SetControl32BitMaximum(ControlRef control, SInt32 maximum)
{
    if (ControlRecord* record = RecordOf(control))
        record->maximum = maximum;
    if (auto* bar = dynamic_cast<QProgressBar*>(control))
        bar->setMaximum(maximum);
}

SInt32 GetControl32BitMaximum(ControlRef control)
{
    const ControlRecord* record = RecordOf(control);
    // Answers the recorded maximum and not the bar's range, so it stays right while the bar is
    // busy.
    return record ? record->maximum : 0;
}

SInt32 GetControl32BitMinimum(ControlRef)
{
    return 0;
}

bool IsControlVisible(ControlRef control)
{
    // Asks whether the control would show if its window did, so controls of a window not yet
    // opened can count as visible. A hidden container between the two makes the answer false.
    return control && control->isVisibleTo(control->window());
}

void ShowControl(ControlRef control)
{
    if (control)
        control->show();
}

void HideControl(ControlRef control)
{
    if (control)
        control->hide();
}

OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title)
{
    if (!control)
        return paramErr;
    // QAbstractButton covers push buttons and check boxes alike. The text of labels and fields
    // goes through SetControlData instead.
    if (auto* button = dynamic_cast<QAbstractButton*>(control))
        button->setText(QStringFromCFString(title));
    else if (auto* box = dynamic_cast<QGroupBox*>(control))
        box->setTitle(QStringFromCFString(title));
    else
        return errDataNotSupported;
    return noErr;
}

// Answers the frame in the window's content, below any menu bar, and an empty rectangle for a null
// control. QRect's bottom and right are the last pixels inside, hence the added 1: with a content
// top of 20, a widget 30 high at y 50 gives top 30 and bottom 60.
Rect* GetControlBounds(ControlRef control, Rect* outBounds)
{
    if (!outBounds)
        return nullptr;
    *outBounds = Rect{};
    if (control) {
        const QPoint inWindow = control->mapTo(control->window(), QPoint(0, 0));
        const int contentTop = GetWindowContentTop(GetWindowFromWidget(control->window()));
        const QRect frame(inWindow - QPoint(0, contentTop), control->size());
        *outBounds = Rect{static_cast<std::int16_t>(frame.top()), static_cast<std::int16_t>(frame.left()),
                          static_cast<std::int16_t>(frame.bottom() + 1), static_cast<std::int16_t>(frame.right() + 1)};
    }
    return outBounds;
}

void Draw1Control(ControlRef control)
{
    if (control)
        control->update();
}

OSStatus CountSubControls(ControlRef control, UInt16* outCount)
{
    if (!control || !outCount)
        return paramErr;
    *outCount = static_cast<UInt16>(SubControls(control).size());
    return noErr;
}

// The index runs from 1 to the count from CountSubControls; both use the same list, so the numbers
// hold only until a subcontrol is added or removed.
OSStatus GetIndexedSubControl(ControlRef control, UInt16 index, ControlRef* outControl)
{
    if (!control || !outControl)
        return paramErr;
    const QList<QWidget*> children = SubControls(control);
    if (index < 1 || index > children.size())
        return errUnknownControl;
    *outControl = children[index - 1];
    return noErr;
}

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part)
{
    if (!window)
        return paramErr;
    // A null control or the no-part code takes the focus away from whatever holds it in this
    // window, and it is no error if nothing does.
    if (!control || part == kControlFocusNoPart) {
        if (QWidget* focus = GetWindowWidget(window)->focusWidget())
            focus->clearFocus();
        return noErr;
    }
    // A control of another window is refused, so the focus cannot move out of the window that was
    // named.
    if (GetControlOwner(control) != window)
        return errUnknownControl;
    control->setFocus(Qt::OtherFocusReason);
    return noErr;
}

OSStatus GetKeyboardFocus(WindowRef window, ControlRef* outControl)
{
    if (!window || !outControl)
        return paramErr;
    // Focus on the window's own widget means that no control has it, and this is answered as null
    // with noErr.
    QWidget* focus = GetWindowWidget(window)->focusWidget();
    *outControl = focus && focus != GetWindowWidget(window) ? focus : nullptr;
    return noErr;
}

// Fills popups, combo boxes, tabs and lists alike, replacing what was there. Signals are blocked
// throughout, because emptying and refilling tabs or a list changes the current entry and would
// send the change command.
OSStatus SetPopupItems(ControlRef control, const std::vector<std::string>& items)
{
    const QSignalBlocker blocker(control);
    if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (const std::string& item : items)
            tabs->addTab(FromRoman(item));
        return noErr;
    }
    if (auto* list = dynamic_cast<QListWidget*>(control)) {
        list->clear();
        for (const std::string& item : items)
            list->addItem(FromRoman(item));
        // A refilled list starts with no row chosen, so its value reads 0.
        list->setCurrentRow(-1);
        return noErr;
    }
    auto* popup = dynamic_cast<QComboBox*>(control);
    if (!popup)
        return errDataNotSupported;
    // Clearing and refilling an editable combo box overwrites its text, so what the user typed is
    // saved here and put back afterwards.
    const QString text = popup->currentText();
    popup->clear();
    for (const std::string& item : items)
        popup->addItem(FromRoman(item));
    if (popup->isEditable())
        popup->setEditText(text);
    return noErr;
}

// Each call adds a connection, and for popups it comes on top of the command given to
// CreateControl, so call it once per control. Clicks, activations and edits come only from the
// user, but tabs and lists also signal changes made by the program; functions that change those
// block signals for this reason.
void SetControlChangeCommand(ControlRef control, UInt32 command)
{
    const auto send = [control, command] { SendControlCommand(control, command); };
    if (auto* box = dynamic_cast<QCheckBox*>(control))
        QObject::connect(box, &QCheckBox::clicked, send);
    else if (auto* combo = dynamic_cast<QComboBox*>(control)) {
        QObject::connect(combo, &QComboBox::activated, send);
        // Picking an earlier text arrives as an activation, but typing is reported only by the
        // inner line edit.
        if (combo->isEditable())
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, send);
    } else if (auto* field = dynamic_cast<QLineEdit*>(control))
        QObject::connect(field, &QLineEdit::textEdited, send);
    else if (auto* tabs = dynamic_cast<QTabBar*>(control))
        QObject::connect(tabs, &QTabBar::currentChanged, send);
    else if (auto* list = dynamic_cast<QListWidget*>(control)) {
        QObject::connect(list, &QListWidget::currentRowChanged, send);
        // Ticking a row's check box need not change the current row, so it is caught through
        // itemChanged.
        QObject::connect(list, &QListWidget::itemChanged, send);
    }
}

void SetListDoubleClickCommand(ControlRef control, UInt32 command)
{
    // The first click of the pair may already have sent the change command by moving the current
    // row, so handlers should expect that one first.
    if (auto* list = dynamic_cast<QListWidget*>(control))
        QObject::connect(list, &QListWidget::itemDoubleClicked, [control, command] { SendControlCommand(control, command); });
}

OSStatus SetListChecks(ControlRef control, const std::vector<bool>& checks)
{
    auto* list = dynamic_cast<QListWidget*>(control);
    if (!list)
        return errDataNotSupported;
    // Setting a check state emits itemChanged, which would otherwise send the change command for
    // every row.
    const QSignalBlocker blocker(control);
    // The shorter of the two lengths decides: with five rows and three checks, the last two rows
    // stay as they were.
    for (int row = 0; row < list->count() && row < static_cast<int>(checks.size()); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checks[static_cast<std::size_t>(row)] ? Qt::Checked : Qt::Unchecked);
    }
    return noErr;
}

// Gives one entry per row in row order, false for a row that has no check mark, and an empty
// vector if the control is not a list.
std::vector<bool> GetListChecks(ControlRef control)
{
    std::vector<bool> checks;
    if (const auto* list = dynamic_cast<const QListWidget*>(control))
        for (int row = 0; row < list->count(); ++row)
            checks.push_back((list->item(row)->flags() & Qt::ItemIsUserCheckable) &&
                             list->item(row)->checkState() == Qt::Checked);
    return checks;
}

OSStatus SetPopupItemImage(ControlRef control, UInt16 item, const std::string& imagePath)
{
    auto* popup = dynamic_cast<QComboBox*>(control);
    if (!popup || item < 1 || item > popup->count())
        return errDataNotSupported;
    popup->setItemIcon(item - 1, QIcon(QString::fromStdString(imagePath)));
    return noErr;
}

// Acts on the line edit that has the focus, or on the one inside a focused combo box. Answers
// false, with nothing done, if there is no such field; a popup that cannot be edited has no line
// edit and counts as none.
bool PerformTextFieldAction(WindowRef window, TextFieldAction action)
{
    ControlRef focus = nullptr;
    GetKeyboardFocus(window, &focus);
    auto* combo = dynamic_cast<QComboBox*>(focus);
    auto* field = combo != nullptr ? combo->lineEdit() : dynamic_cast<QLineEdit*>(focus);
    if (!field)
        return false;
    switch (action) {
    case TextFieldAction::Undo: field->undo(); break;
    case TextFieldAction::Cut: field->cut(); break;
    case TextFieldAction::Copy: field->copy(); break;
    case TextFieldAction::Paste: field->paste(); break;
    case TextFieldAction::Clear: field->del(); break;
    case TextFieldAction::SelectAll: field->selectAll(); break;
    case TextFieldAction::Redo: field->redo(); break;
    }
    return true;
}

ControlRef CreateControl(ControlRef parent, OSType kind, const Rect& frame, const ControlID& id, CFStringRef title,
                         UInt32 command)
{
    // The parent owns the new widget and the widget owns its record, so neither is deleted by
    // hand. Under a parent already on screen, Qt keeps a new child hidden until ShowControl is
    // called.
    QWidget* control = MakeWidget(parent, kind, QStringFromCFString(title), command);
    new ControlRecord(control, kind, id);
    // A frame in the window's content; a window's menu bar lies above that content.
    const int top = frame.top + GetWindowContentTop(GetWindowFromWidget(parent));
    // With a content top of 22, a frame from left 10, top 20 to right 110, bottom 40 becomes a
    // widget at 10, 42 that is 100 wide and 20 high.
    control->setGeometry(frame.left, top, frame.right - frame.left, frame.bottom - frame.top);
    return control;
}

// Gives a widget built elsewhere a record, so that searches and subcontrol counts include it. A
// widget that already has a record keeps its kind and ID. Adopted widgets all share the ID 0, 0,
// so GetControlByID cannot tell them apart.
void AdoptWidgetAsControl(ControlRef widget, OSType kind)
{
    if (widget && !RecordOf(widget))
        new ControlRecord(widget, kind, ControlID{0, 0});
}
