/*
 * Keeps a control's value and caption in its pane and lets a Qt widget show them. A pane is first
 * built from its description without a widget; FinishCreateSelf makes one, hands it to the window
 * and pushes value, caption, help and place into it. The program's changes then run through
 * SetValue and SetDescriptor to ValueChanged and DescriptorChanged, while the user's arrive as Qt
 * signals and end in TakeValue or BroadcastValueMessage. Spin boxes, tabs, check boxes and menus
 * are updated under a signal blocker, so a change by the program does not come back as one by the
 * user.
 */
#include "platform/framework/LControls.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

// The characters that LEditText::HandleKeyPress passes up the commander chain instead of typing
// them.
constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 3;
constexpr unsigned char kReturn = 13;
constexpr unsigned char kEscape = 27;

// The widget's own font when there are no such traits.
QFont FontOfTraits(SInt16 traitsID, const QWidget& widget)
{
    QJsonObject traits;
    if (!UReanimator::FindTextTraits(traitsID, traits))
        return widget.parentWidget() ? widget.parentWidget()->font() : widget.font();
    // A family or size missing from the traits leaves the widget's own in place. A missing bold or
    // italic reads as false, so it switches that style off.
    QFont font = widget.font();
    if (traits.contains("font"))
        font.setFamily(traits["font"].toString());
    if (traits["size"].toDouble() > 0)
        font.setPointSizeF(traits["size"].toDouble());
    font.setBold(traits["bold"].toBool());
    font.setItalic(traits["italic"].toBool());
    return font;
}

// Keys go to the framework field first; only what it types reaches the line edit.
class EditField : public QLineEdit {
public:
    explicit EditField(LEditText& pane) : mPane(pane) { setContextMenuPolicy(Qt::NoContextMenu); }

    // False when no key of the user is being handled, or when an attachment changed the character it types.
    bool TypeCurrentKey(unsigned char character)
    {
        // Reached from LEditText::HandleKeyPress while keyPressEvent below is still running.
        // Replaying the original event, not just its character, lets QLineEdit handle arrows,
        // deletion and selection as usual.
        if (!mCurrent || character != mCurrentCharacter)
            return false;
        QLineEdit::keyPressEvent(mCurrent);
        return true;
    }

protected:
    bool event(QEvent* event) override
    {
        // Tab is a key like any other here, not a move of the focus.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const auto record = MakeKeyEventRecord(*event);
        // A key that has no event record skips the framework and goes straight to the line edit.
        if (!record)
            return QLineEdit::keyPressEvent(event);
        // ProcessKeyPress can come back through TypeCurrentKey, which needs this event. Qt's event
        // lasts only for this call, so the pointer is cleared once the key is handled.
        mCurrent = event;
        mCurrentCharacter = GetEventCharacter(*record);
        mPane.ProcessKeyPress(*record);
        mCurrent = nullptr;
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // The commander target follows Qt's focus, so commands and keys reach the pane that shows
        // the cursor.
        LCommander::SwitchTarget(&mPane);
    }

private:
    LEditText& mPane;
    QKeyEvent* mCurrent = nullptr;
    unsigned char mCurrentCharacter = 0;
};

// Turns a left press and its release into one call of LPlacard::Released. Qt keeps sending the
// mouse to the widget that was pressed, so a release outside the frame arrives here too and is
// reported as false.
class PlacardFrame : public QFrame {
public:
    explicit PlacardFrame(LPlacard& pane) : mPane(pane) { setFrameStyle(QFrame::Panel | QFrame::Raised); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        mPressed = event->button() == Qt::LeftButton;
        if (mPressed)
            setFrameShadow(QFrame::Sunken);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Clears the flag before the pane is told, so one press gives at most one Released; a
        // release without a left press is dropped.
        if (!std::exchange(mPressed, false))
            return;
        setFrameShadow(QFrame::Raised);
        mPane.Released(rect().contains(event->position().toPoint()));
    }

private:
    LPlacard& mPane;
    bool mPressed = false;
};

} // namespace

// The window owns the widget once it is placed; the pane deletes it while the window lasts.
struct LControlPane::Widget {
    // Becomes null by itself when Qt deletes the widget along with its window, so GetWidget then
    // returns null and not a dangling pointer.
    QPointer<QWidget> widget;
};

// Only stores what the description says. The virtual ValueChanged and DescriptorChanged wait for
// FinishCreateSelf, when the subclass is complete and a widget exists.
LControlPane::LControlPane(LStream& stream)
    : LPane(stream.RequireFrame(), stream.ReadPaneID()),
      mWidget(std::make_unique<Widget>()),
      mValueMessage(stream.ReadCode("message", stream.ReadPaneID())),
      mValue(stream.ReadCode("value")),
      mDescriptor(ToRoman(stream.GetDescription()["title"].toString()))
{
}

LControlPane::~LControlPane()
{
    // Null when the pane never got a widget or the window went first, and deleting null does
    // nothing. Deleting a live widget also ends its signal connections, whose lambdas hold this
    // pane.
    delete mWidget->widget.data();
}

void LControlPane::SetValue(SInt32 value)
{
    // An equal value ends here, which also stops a listener that sets the same value again from
    // starting an endless round of broadcasts.
    if (value == mValue)
        return;
    mValue = value;
    ValueChanged();
    BroadcastValueMessage();
}

// For changes that come from the widget, which shows them already: the value is stored and
// broadcast, but ValueChanged is not called.
void LControlPane::TakeValue(SInt32 value)
{
    if (value == mValue)
        return;
    mValue = value;
    BroadcastValueMessage();
}

void LControlPane::ShowValue(SInt32 value)
{
    // No comparison here, unlike SetValue: the widget is brought up to date even when the value is
    // the same.
    mValue = value;
    ValueChanged();
}

void LControlPane::SetDescriptor(const std::string& text)
{
    mDescriptor = text;
    DescriptorChanged();
}

QWidget* LControlPane::GetWidget() const
{
    return mWidget->widget.data();
}

void LControlPane::FinishCreateSelf()
{
    LWindow* window = GetWindow();
    // Without a window there is no parent for the widget, and a pane that has its widget keeps it,
    // so a repeated call makes no second one.
    if (!window || GetWidget())
        return;
    std::unique_ptr<QWidget> made = MakeWidget();
    made->setParent(GetWindowWidget(window->GetMacWindow()));
    // Ownership passes to the parent widget set above. The pointer must be stored before the calls
    // below, which find the widget through GetWidget and would otherwise do nothing.
    mWidget->widget = made.release();
    ValueChanged();
    DescriptorChanged();
    SetHelpText(mHelpText, mExtendedHelpText);
    // Comes last because it shows the widget, which by then has its value, caption and help.
    PlaceChanged();
}

void LControlPane::SetHelpText(const std::string& text, const std::string& extendedText)
{
    // Kept even while there is no widget; FinishCreateSelf passes both texts in again once there
    // is one.
    mHelpText = text;
    mExtendedHelpText = extendedText;
    if (QWidget* widget = GetWidget()) {
        widget->setToolTip(FromRoman(text));
        widget->setWhatsThis(FromRoman(extendedText));
    }
}

void LControlPane::PlaceChanged()
{
    PlaceWidget(GetWidget(), *this);
}

void LControlPane::PlaceWidget(QWidget* widget, const LPane& pane)
{
    if (!widget)
        return;
    const Drawing::Rect frame = pane.CalcPortFrameRect();
    // The port is the window's content, which lies below its menu bar and toolbar.
    const int contentTop = pane.GetWindow() ? GetWindowContentTop(pane.GetWindow()->GetMacWindow()) : 0;
    // Port coordinates start below the menu bar and toolbar, widget coordinates at the window's
    // top: a frame top of 10 under a content top of 60 puts the widget at 70.
    widget->setGeometry(frame.left, frame.top + contentTop, frame.Width(), frame.Height());
    // Visibility and the enabled state are copies of the pane's, so a change of either shows once
    // this has run again. A pane outside a window stays hidden.
    widget->setVisible(pane.GetWindow() && pane.IsVisible());
    widget->setEnabled(pane.IsEnabled());
}

std::unique_ptr<QWidget> LStdButton::MakeWidget()
{
    auto button = std::make_unique<QPushButton>();
    // A push button has no state to take over, so its click broadcasts the value as it stands.
    QObject::connect(button.get(), &QPushButton::clicked, [this] { SimulateHotSpotClick(); });
    return button;
}

void LStdButton::DescriptorChanged()
{
    if (auto* button = static_cast<QPushButton*>(GetWidget()))
        button->setText(FromRoman(GetDescriptor()));
}

LStaticText::LStaticText(LStream& stream) : LControlPane(stream), mTextTraitsID(static_cast<SInt16>(stream.ReadCode("traits")))
{
}

std::unique_ptr<QWidget> LStaticText::MakeWidget()
{
    // A caption longer than its frame is wide goes on in the lines below, as a static text box does.
    auto label = std::make_unique<QLabel>();
    label->setWordWrap(true);
    return label;
}

void LStaticText::DescriptorChanged()
{
    auto* label = static_cast<QLabel*>(GetWidget());
    if (!label)
        return;
    label->setText(FromRoman(GetDescriptor()));
    // Looked up with each new caption, because a subclass may choose other traits in
    // GetDrawingTraitsID. A change of traits alone shows only after the next DescriptorChanged.
    label->setFont(FontOfTraits(GetDrawingTraitsID(), *label));
}

LEditText::LEditText(LStream& stream) : LControlPane(stream) {}

void LEditText::FinishCreateSelf()
{
    // Makes the window the next commander after the field, the one that gets the keys and commands
    // the field does not take.
    SetSuperCommander(GetWindow());
    LControlPane::FinishCreateSelf();
}

std::unique_ptr<QWidget> LEditText::MakeWidget()
{
    auto field = std::make_unique<EditField>(*this);
    // The text as it stands: a listener may have set another while the change it hears is still being told.
    QObject::connect(field.get(), &QLineEdit::textChanged,
                     [this, shown = field.get()] { TakeDescriptor(ToRoman(shown->text())); });
    // Only what the user types is told; texts the program sets are not.
    QObject::connect(field.get(), &QLineEdit::textEdited, [this](const QString& text) {
        // Stored before the broadcast, so a listener that calls GetDescriptor gets the new text.
        // The message itself points to the numeric value, not to the text.
        TakeDescriptor(ToRoman(text));
        BroadcastValueMessage();
    });
    return field;
}

void LEditText::DescriptorChanged()
{
    auto* field = static_cast<QLineEdit*>(GetWidget());
    // setText moves the cursor to the end and drops selection and undo history, so it is skipped
    // when the field already shows the text. Both sides are compared in Mac Roman, the form the
    // descriptor is kept in.
    if (field && ToRoman(field->text()) != GetDescriptor())
        field->setText(FromRoman(GetDescriptor()));
}

void LEditText::SelectAll()
{
    if (auto* field = static_cast<QLineEdit*>(GetWidget()))
        field->selectAll();
}

bool LEditText::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    if (character == kTab || character == kEnter || character == kReturn || character == kEscape)
        return LCommander::HandleKeyPress(keyEvent);
    auto* field = static_cast<EditField*>(GetWidget());
    // The key being pressed is replayed as its Qt event. A character that an attachment changed,
    // or a key that did not come from this field, is inserted as text instead.
    if (field && !field->TypeCurrentKey(character))
        field->insert(QString(QChar(OBMacRoman::ToCodePoint(character))));
    return field != nullptr;
}

bool LEditText::ObeyCommand(CommandT command, void* parameter)
{
    auto* field = static_cast<QLineEdit*>(GetWidget());
    if (!field)
        return LCommander::ObeyCommand(command, parameter);
    // An edit command counts as obeyed even when it changes nothing, such as Copy without a
    // selection. For Clear, del removes the selection or, without one, the character after the
    // cursor.
    switch (command) {
    case kCmdCut: field->cut(); return true;
    case kCmdCopy: field->copy(); return true;
    case kCmdPaste: field->paste(); return true;
    case kCmdClear: field->del(); return true;
    case kCmdSelectAll: field->selectAll(); return true;
    default: return LCommander::ObeyCommand(command, parameter);
    }
}

LLittleArrows::LLittleArrows(LStream& stream)
    : LControlPane(stream), mMinimum(stream.ReadCode("minimum")), mMaximum(stream.ReadCode("maximum"))
{
}

std::unique_ptr<QWidget> LLittleArrows::MakeWidget()
{
    auto arrows = std::make_unique<QSpinBox>();
    // Set before the signal is connected: a range of 5 to 10 moves a new spin box from 0 to 5,
    // which would otherwise be taken as the user's change.
    arrows->setRange(mMinimum, mMaximum);
    QObject::connect(arrows.get(), &QSpinBox::valueChanged, [this](int value) { TakeValue(value); });
    return arrows;
}

void LLittleArrows::SetRange(SInt32 minimum, SInt32 maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
    if (auto* arrows = static_cast<QSpinBox*>(GetWidget())) {
        // setRange pulls the spin box into the range on its own; blocked, that move is not
        // broadcast from here. With value 12 and a new range of 1 to 10 the box goes silently to
        // 10, then SetValue below stores 10 and broadcasts once.
        const QSignalBlocker blocker(arrows);
        arrows->setRange(mMinimum, mMaximum);
    }
    // std::clamp requires that minimum is not above maximum, so callers must pass them in that
    // order.
    SetValue(std::clamp(GetValue(), mMinimum, mMaximum));
}

void LLittleArrows::ValueChanged()
{
    if (auto* arrows = static_cast<QSpinBox*>(GetWidget())) {
        const QSignalBlocker blocker(arrows);
        arrows->setValue(GetValue());
    }
}

LTabsControl::LTabsControl(LStream& stream) : LControlPane(stream)
{
    for (const QJsonValue& tab : stream.GetDescription()["tabs"].toArray())
        mTabs.push_back(ToRoman(tab.toString()));
    // A value that names no tab becomes the first one: with three tabs, 0 or 4 turns into 1.
    // Without tabs it is 0.
    if (GetValue() < 1 || GetValue() > static_cast<SInt32>(mTabs.size()))
        TakeValue(mTabs.empty() ? 0 : 1);
}

std::unique_ptr<QWidget> LTabsControl::MakeWidget()
{
    auto tabs = std::make_unique<QTabBar>();
    // Tabs are added before the signals are connected, because the first addTab makes its tab
    // current and would be taken as a choice of value 1.
    for (const std::string& tab : mTabs)
        tabs->addTab(FromRoman(tab));
    // A click on the current tab changes no index, so currentChanged stays silent and this handler
    // broadcasts. For another tab GetValue still holds the old value here, the test fails, and
    // currentChanged reports the choice: index 2 becomes value 3.
    QObject::connect(tabs.get(), &QTabBar::tabBarClicked, [this](int index) {
        if (index + 1 == GetValue())
            BroadcastValueMessage();
    });
    QObject::connect(tabs.get(), &QTabBar::currentChanged, [this](int index) { TakeValue(index + 1); });
    return tabs;
}

void LTabsControl::ValueChanged()
{
    if (auto* tabs = static_cast<QTabBar*>(GetWidget())) {
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(GetValue() - 1);
    }
}

std::unique_ptr<QWidget> LPlacard::MakeWidget()
{
    return std::make_unique<PlacardFrame>(*this);
}

std::unique_ptr<QWidget> LCheckBox::MakeWidget()
{
    auto box = std::make_unique<QCheckBox>();
    // A click turns a mixed box on, as it turns an off box on; Qt's own third state would come next instead.
    QObject::connect(box.get(), &QCheckBox::clicked, [this] {
        TakeValue(GetValue() == 1 ? 0 : 1);
        // Qt has already moved the box to its own next state, and TakeValue leaves the widget
        // alone. This puts the stored value back on it, including one that a listener set during
        // the broadcast.
        ValueChanged();
    });
    return box;
}

void LCheckBox::ValueChanged()
{
    auto* button = static_cast<QAbstractButton*>(GetWidget());
    // LRadioButton inherits this method, so the widget may be a radio button; the cast tells the
    // two apart, and without a widget neither branch runs.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        const QSignalBlocker blocker(box);
        // The third state is allowed only while the value is 2. Other values except 0 show as
        // checked.
        box->setTristate(GetValue() == 2);
        box->setCheckState(GetValue() == 2 ? Qt::PartiallyChecked : GetValue() != 0 ? Qt::Checked : Qt::Unchecked);
    } else if (button) {
        const QSignalBlocker blocker(button);
        button->setChecked(GetValue() != 0);
    }
}

void LCheckBox::DescriptorChanged()
{
    if (auto* button = static_cast<QAbstractButton*>(GetWidget()))
        button->setText(FromRoman(GetDescriptor()));
}

std::unique_ptr<QWidget> LRadioButton::MakeWidget()
{
    auto button = std::make_unique<QRadioButton>();
    // The group is the listener's: Qt must not turn buttons off on its own.
    button->setAutoExclusive(false);
    QObject::connect(button.get(), &QRadioButton::clicked, [this, radio = button.get()] {
        // With exclusivity off, Qt turns a lit button off when it is clicked, so it is lit again
        // here. Each click then broadcasts: through TakeValue when the value was 0, directly when
        // the button was already on.
        radio->setChecked(true);
        if (GetValue() == 0)
            TakeValue(1);
        else
            SimulateHotSpotClick();
    });
    return button;
}

LPopupButton::LPopupButton(LStream& stream) : LControlPane(stream)
{
    for (const QJsonValue& item : stream.GetDescription()["items"].toArray())
        mItems.push_back(ToRoman(item.toString()));
}

std::string LPopupButton::GetMenuItemText(SInt32 item) const
{
    return item >= 1 && item <= GetMenuItemCount() ? mItems[static_cast<std::size_t>(item - 1)] : std::string();
}

void LPopupButton::AppendMenuItem(const std::string& text)
{
    mItems.push_back(text);
    FillWidget();
}

void LPopupButton::AppendMenuItems(const std::vector<std::string>& texts)
{
    mItems.insert(mItems.end(), texts.begin(), texts.end());
    FillWidget();
}

void LPopupButton::DeleteAllMenuItems()
{
    mItems.clear();
    // Needed although SetValue refills too: with the value already 0, SetValue returns early and
    // the widget would keep the old items.
    FillWidget();
    SetValue(0);
}

void LPopupButton::ChooseItem(SInt32 item)
{
    // Goes through the virtual HotSpotResult, so a subclass can act on a choice before or instead
    // of storing it.
    if (item != 0)
        HotSpotResult(item);
}

std::unique_ptr<QWidget> LPopupButton::MakeWidget()
{
    auto menu = std::make_unique<QComboBox>();
    menu->setFocusPolicy(Qt::NoFocus);
    // activated reports choices by the user, not the setCurrentIndex in FillWidget, and it also
    // comes when the current item is chosen again.
    QObject::connect(menu.get(), &QComboBox::activated, [this](int index) { ChooseItem(index + 1); });
    return menu;
}

void LPopupButton::FillWidget()
{
    auto* menu = static_cast<QComboBox*>(GetWidget());
    if (!menu)
        return;
    const QSignalBlocker blocker(menu);
    menu->clear();
    for (const std::string& item : mItems) {
        // A separator takes up an index in the combo box as well, so item numbers and indexes stay
        // in step: in A, separator, B the last is item 3 and index 2.
        if (item == kSeparator)
            menu->insertSeparator(menu->count());
        else
            menu->addItem(FromRoman(item));
    }
    // Set explicitly because adding to an empty combo box selects its first entry. Value 0 gives
    // index -1, which shows no choice.
    menu->setCurrentIndex(GetValue() - 1);
}

void LPopupButton::ValueChanged()
{
    // Rebuilds the whole list, which is also how the items of the description first reach the
    // widget when FinishCreateSelf calls this.
    FillWidget();
}

void LColorSwatch::SetSwatchColor(const OBColor& color)
{
    mColor = color;
    ValueChanged();
}

std::unique_ptr<QWidget> LColorSwatch::MakeWidget()
{
    auto swatch = std::make_unique<QPushButton>();
    QObject::connect(swatch.get(), &QPushButton::clicked, [this] { PickColor(); });
    return swatch;
}

void LColorSwatch::ValueChanged()
{
    if (auto* swatch = GetWidget()) {
        const QColor color = QColor::fromRgba64(static_cast<quint16>(mColor.GetRed()), static_cast<quint16>(mColor.GetGreen()),
                                                static_cast<quint16>(mColor.GetBlue()));
        // name() writes two hex digits per channel, so the widget shows 8 of the 16 bits; mColor
        // keeps them all.
        swatch->setStyleSheet(QString("background-color: %1").arg(color.name()));
    }
}

void LColorSwatch::PickColor()
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseColor;
    question.mColor = mColor;
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice != OBAnswer::kOK)
        return;
    // The colour is stored before the broadcast, so listeners can read it with GetSwatchColor; the
    // message carries only the control's value. Any answer but OK leaves the colour and sends
    // nothing.
    SetSwatchColor(answer.mColor);
    SimulateHotSpotClick();
}
