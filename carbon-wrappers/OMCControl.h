// Holders of one control of a window, found by its identifier: any control, and the check boxes,
// edit texts and static texts whose value dialogs read and write. Holders borrow their control
// and are copied freely; a holder of a null control passes null to every call.
#pragma once

#include "platform/toolbox/Controls.h"

#include <string>

class OMCControlKeyFilter;
class OMCWindow;

constexpr OSType kOMCControlSignature = FourCC("OBOB");

class OMCControl {
public:
    explicit OMCControl(ControlRef control) : mControl(control) {}
    // A control not found is reported on the error stream and leaves the holder null.
    OMCControl(WindowRef window, SInt32 id);
    virtual ~OMCControl() = default;
    OMCControl(const OMCControl&) = default;
    OMCControl& operator=(const OMCControl&) = default;

    static OMCControl OMCControlInWindow(const OMCWindow& window, SInt32 id);

    ControlRef GetControlRef() const { return mControl; }
    WindowRef GetOwner() const { return GetControlOwner(mControl); }

    virtual void Draw();
    void SetData(ResType tag, Size size, const void* data, ControlPartCode part = kControlEntireControl);
    OSStatus GetData(ResType tag, Size size, void* outData, Size* outActualSize, ControlPartCode part = kControlEntireControl) const;

    void SetValue(SInt32 value) { SetControl32BitValue(mControl, value); }
    SInt32 GetValue() const { return GetControl32BitValue(mControl); }
    void SetMaximum(SInt32 maximum) { SetControl32BitMaximum(mControl, maximum); }
    SInt32 GetMaximum() const { return GetControl32BitMaximum(mControl); }
    SInt32 GetMinimum() const { return GetControl32BitMinimum(mControl); }

    bool IsVisible() const { return IsControlVisible(mControl); }
    void Show() { ShowControl(mControl); }
    void Hide() { HideControl(mControl); }
    void Enable();
    void Disable();
    bool IsEnabled() const { return IsControlEnabled(mControl); }

    // Edit and static text take the title as their text.
    void SetTitle(CFStringRef title);
    void SetTitle(const std::string& title);
    // All zero when the control is null.
    Rect GetBounds() const;
    UInt16 CountSubControls() const;
    // 1-based; a null holder when there is no such sub-control.
    OMCControl GetSubControl(UInt16 index) const;
    OSStatus InstallHandler(EventHandlerUPP handler, UInt32 typeCount, const EventTypeSpec* types, void* userData,
                            EventHandlerRef* outRef);

protected:
    virtual void DidDraw() {}
    virtual void DidEnable() {}
    virtual void DidDisable() {}

    ControlRef mControl = nullptr;
};

class OMCCheckBox : public OMCControl {
public:
    using OMCControl::OMCControl;
    // Any non-zero flag checks the box.
    void SetChecked(bool checked) { SetValue(checked ? 1 : 0); }
    // False for a mixed value.
    bool IsChecked() const { return GetValue() == 1; }
};

class OMCEditText : public OMCControl {
public:
    using OMCControl::OMCControl;
    // The shared filter that lets only digits and editing keys through.
    static OMCControlKeyFilter& GetNumericFilter();

    void SetText(CFStringRef text);
    void SetText(const std::string& text);
    // Owned by the caller; null when the holder is null.
    CFStringRef CopyText() const;
    std::string GetText() const;
    ControlEditTextSelectionRec GetSelection() const;
    // The filter must outlive the control's use of it.
    void SetKeyFilter(const OMCControlKeyFilter& filter);
};

class OMCStaticText : public OMCControl {
public:
    using OMCControl::OMCControl;
    void SetText(CFStringRef text);
    // Plain ASCII only: text with any other byte shows as empty.
    void SetText(const std::string& text);
    CFStringRef CopyText() const;
};
