// The framework's controls: panes that are real Qt widgets in their window, placed at their frames
// and shown while the pane is visible. Each broadcasts its value message (its pane identifier
// unless the description names another "message") with a pointer to its value when the value
// changes or it is clicked. Texts are Mac OS Roman.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LPane.h"

#include "Core/Common/values/OBColor.h"

#include <memory>
#include <string>
#include <vector>

class LStream;
class QWidget;

class LControlPane : public LPane, public LBroadcaster {
public:
    // "message", "value" and "title" of the description.
    explicit LControlPane(LStream& stream);
    ~LControlPane() override;

    MessageT GetValueMessage() const { return mValueMessage; }
    SInt32 GetValue() const { return mValue; }
    // Broadcasts when the value changes.
    void SetValue(SInt32 value);
    std::string GetDescriptor() const { return mDescriptor; }
    void SetDescriptor(const std::string& text);
    // The Mac Roman text shown beside the control while the mouse rests on it, and the longer one shown when the user
    // asks what the control is for (What's This); an empty text shows nothing.
    void SetHelpText(const std::string& text, const std::string& extendedText);
    std::string GetHelpText() const { return mHelpText; }
    // Broadcasts as a click by the user does.
    void SimulateHotSpotClick() { BroadcastValueMessage(); }

    // Null until the pane has been finished inside a window.
    QWidget* GetWidget() const;
    void PlaceChanged() override;
    // Puts a pane's widget at the pane's frame in its window, shown while the pane is; nothing for no widget.
    static void PlaceWidget(QWidget* widget, const LPane& pane);

protected:
    void FinishCreateSelf() override;
    virtual std::unique_ptr<QWidget> MakeWidget() = 0;
    // The widget shows the value or descriptor anew.
    virtual void ValueChanged() {}
    virtual void DescriptorChanged() {}
    void BroadcastValueMessage() { BroadcastMessage(mValueMessage, &mValue); }
    // Takes the user's change without showing it again.
    void TakeValue(SInt32 value);
    // Shows the value without telling the listeners.
    void ShowValue(SInt32 value);
    void TakeDescriptor(const std::string& text) { mDescriptor = text; }

private:
    struct Widget;
    std::unique_ptr<Widget> mWidget;
    MessageT mValueMessage;
    SInt32 mValue;
    std::string mDescriptor;
    std::string mHelpText;
    std::string mExtendedHelpText;
};

// A push button ('push').
class LStdButton : public LControlPane {
public:
    using LControlPane::LControlPane;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void DescriptorChanged() override;
};

// A static text ('stxt') drawn with the text traits that "traits" names.
class LStaticText : public LControlPane {
public:
    explicit LStaticText(LStream& stream);

    SInt16 GetTextTraitsID() const { return mTextTraitsID; }

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void DescriptorChanged() override;
    // The traits the text is drawn with; the pane's own unless a subclass chooses others.
    virtual SInt16 GetDrawingTraitsID() const { return mTextTraitsID; }

private:
    SInt16 mTextTraitsID;
};

// A one-line edit field ('etxt'), broadcasting each change the user types, and a commander under its window while
// it has the keyboard focus:
// its keys go through HandleKeyPress, which types them; Tab, Return, Enter and Escape go on to
// the window. Cut, copy, paste and clear are its commands.
class LEditText : public LControlPane, public LCommander {
public:
    explicit LEditText(LStream& stream);

    void SelectAll();
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    bool ObeyCommand(CommandT command, void* parameter) override;

protected:
    void FinishCreateSelf() override;
    std::unique_ptr<QWidget> MakeWidget() override;
    void DescriptorChanged() override;
};

// Little arrows ('larr'): a spin control between "minimum" and "maximum".
class LLittleArrows : public LControlPane {
public:
    explicit LLittleArrows(LStream& stream);

    // A value outside the new range moves to its nearer end.
    void SetRange(SInt32 minimum, SInt32 maximum);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;

private:
    SInt32 mMinimum;
    SInt32 mMaximum;
};

// A row of tabs ('tabs') named by "tabs"; its value is the chosen tab, from 1. Choosing the tab
// already chosen broadcasts again.
class LTabsControl : public LControlPane {
public:
    explicit LTabsControl(LStream& stream);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;

private:
    std::vector<std::string> mTabs;
};

// A framed placard ('plcd') that follows the mouse from press to release.
class LPlacard : public LControlPane {
public:
    using LControlPane::LControlPane;

    // Called when the button goes up after a press on the placard.
    virtual void Released(bool inside) { (void)inside; }

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// A field for whole numbers ('ednm'), typed or stepped, that holds its value within its range.
class LEditNumber : public LLittleArrows {
public:
    using LLittleArrows::LLittleArrows;
};

// A check box ('cbox'): value 1 when checked, 0 when not.
class LCheckBox : public LControlPane {
public:
    using LControlPane::LControlPane;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;
    void DescriptorChanged() override;
};

// A radio button ('rdbt'): a click turns it on; turning the other buttons of its group off is its listener's part.
class LRadioButton : public LCheckBox {
public:
    using LCheckBox::LCheckBox;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// A pop-up menu ('popb') of "items"; its value is the chosen item, from 1, 0 for none. An item "(-" is a
// separator, which cannot be chosen. It takes no keyboard focus.
class LPopupButton : public LControlPane {
public:
    static constexpr const char* kSeparator = "(-";

    explicit LPopupButton(LStream& stream);

    // As the user chooses the item from the menu; 0 is the menu dismissed, which changes nothing.
    void ChooseItem(SInt32 item);

    SInt32 GetMenuItemCount() const { return static_cast<SInt32>(mItems.size()); }
    // Empty for an item outside 1 … count.
    std::string GetMenuItemText(SInt32 item) const;
    void AppendMenuItem(const std::string& text);
    // Many items at once, the menu filled once.
    void AppendMenuItems(const std::vector<std::string>& texts);
    // The value becomes 0.
    void DeleteAllMenuItems();

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;
    // The user chose the item: it becomes the value, which is broadcast when it changed.
    virtual void HotSpotResult(SInt32 item) { SetValue(item); }

private:
    void FillWidget();

    std::vector<std::string> mItems;
};

// A colour swatch ('cswt'): a click lets the user pick its colour through the interaction service, and a colour
// picked is broadcast as a click is.
class LColorSwatch : public LControlPane {
public:
    using LControlPane::LControlPane;

    OBColor GetSwatchColor() const { return mColor; }
    // Shown without a broadcast.
    void SetSwatchColor(const OBColor& color);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void ValueChanged() override;

private:
    void PickColor();

    OBColor mColor;
};
