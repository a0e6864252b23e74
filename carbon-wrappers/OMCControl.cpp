/*
 * Wraps a toolbox control reference, found by id in a window or given directly, and adds text
 * access for edit and static text controls. Most changes go through SetData, which reports a
 * failure to the debugger and carries on, while GetData returns its status. The readers built on
 * GetData ignore that status and rely on the starting value of their result. Text setters redraw
 * afterwards so that the new text is seen.
 */
#include "carbon-wrappers/OMCControl.h"

#include "carbon-wrappers/OMCControlKeyFilter.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"
#include "carbon-wrappers/OMCWindow.h"
#include "platform/toolbox/MacMemory.h"

#include <iostream>
#include <string>

// A control that is not found leaves the reference null and a line on the error stream; nothing is
// thrown, so the caller has to check.
OMCControl::OMCControl(WindowRef window, SInt32 id)
{
    const ControlID controlID{kOMCControlSignature, id};
    const OSStatus status = GetControlByID(window, &controlID, &mControl);
    if (status != noErr) {
        mControl = nullptr;
        std::cerr << "Unable to get control " << id << " from window:" << status << '\n';
    }
}

OMCControl OMCControl::OMCControlInWindow(const OMCWindow& window, SInt32 id)
{
    return OMCControl(window.GetWindowRef(), id);
}

void OMCControl::Draw()
{
    Draw1Control(mControl);
    DidDraw();
}

void OMCControl::SetData(ResType tag, Size size, const void* data, ControlPartCode part)
{
    const OSStatus status = SetControlData(mControl, part, tag, size, data);
    if (status != noErr) {
        DebugStr(" Can not set controls data");
        DebugStr(std::to_string(tag).c_str());
        DebugStr(std::to_string(status).c_str());
    }
}

OSStatus OMCControl::GetData(ResType tag, Size size, void* outData, Size* outActualSize, ControlPartCode part) const
{
    return GetControlData(mControl, part, tag, size, outData, outActualSize);
}

void OMCControl::Enable()
{
    EnableControl(mControl);
    DidEnable();
}

void OMCControl::Disable()
{
    DisableControl(mControl);
    DidDisable();
}

void OMCControl::SetTitle(CFStringRef title)
{
    // Zeroed so that a failed kind query matches neither text kind and falls through to the
    // ordinary title call.
    ControlKind kind{};
    if (GetControlKind(mControl, &kind) != noErr)
        DebugStr("Cannot get control kind");
    // Text controls hold their text as control data, not as a title. The data is the string
    // reference itself, so its address and the size of a pointer are passed.
    if (kind.kind == kControlKindEditText || kind.kind == kControlKindStaticText)
        SetData(kControlEditTextCFStringTag, sizeof(title), &title);
    else if (SetControlTitleWithCFString(mControl, title) != noErr)
        DebugStr("Can not set control title");
    // Draws through the toolbox directly, so DidDraw is not called here as it is by Draw().
    Draw1Control(mControl);
}

void OMCControl::SetTitle(const std::string& title)
{
    const OMCString text(title);
    SetTitle(text.Get());
}

Rect OMCControl::GetBounds() const
{
    Rect bounds{};
    GetControlBounds(mControl, &bounds);
    return bounds;
}

UInt16 OMCControl::CountSubControls() const
{
    UInt16 count = 0;
    // The :: reaches the toolbox function; without it the name would find this method.
    if (::CountSubControls(mControl, &count) != noErr)
        DebugStr("Could not count sub controls");
    return count;
}

// The toolbox counts sub-controls from 1. An index it refuses gives an empty control.
OMCControl OMCControl::GetSubControl(UInt16 index) const
{
    ControlRef sub = nullptr;
    if (GetIndexedSubControl(mControl, index, &sub) != noErr)
        sub = nullptr;
    return OMCControl(sub);
}

OSStatus OMCControl::InstallHandler(EventHandlerUPP handler, UInt32 typeCount, const EventTypeSpec* types, void* userData,
                                    EventHandlerRef* outRef)
{
    if (!mControl)
        return paramErr;
    return InstallEventHandler(GetControlEventTarget(mControl), handler, typeCount, types, userData, outRef);
}

OMCControlKeyFilter& OMCEditText::GetNumericFilter()
{
    // One filter shared by all callers, made at the first call and kept until the program ends, so
    // it outlasts the controls that use its procedure.
    static OMCNumericKeyFilterUPP filter;
    return filter;
}

void OMCEditText::SetText(CFStringRef text)
{
    SetData(kControlEditTextCFStringTag, sizeof(text), &text);
    Draw();
}

void OMCEditText::SetText(const std::string& text)
{
    const OMCString value(text);
    SetText(value.Get());
}

// The caller owns the string and must release it. Null when the control could not be read.
CFStringRef OMCEditText::CopyText() const
{
    CFStringRef text = nullptr;
    GetData(kControlEditTextCFStringTag, sizeof(text), &text, nullptr);
    return text;
}

std::string OMCEditText::GetText() const
{
    // The true hands over the reference from CopyText, so it is not leaked.
    const OMCString text(CopyText(), true);
    return text.ToStdString();
}

ControlEditTextSelectionRec OMCEditText::GetSelection() const
{
    // A failed read leaves this zeroed, which looks the same as a caret at the start of the text.
    ControlEditTextSelectionRec selection{};
    GetData(kControlEditTextSelectionTag, sizeof(selection), &selection, nullptr);
    return selection;
}

void OMCEditText::SetKeyFilter(const OMCControlKeyFilter& filter)
{
    // Only the procedure goes to the control, not the filter object, so a procedure that depends
    // on the filter needs it kept alive.
    const ControlKeyFilterUPP procedure = filter.GetUPP();
    SetData(kControlEditTextKeyFilterTag, sizeof(procedure), &procedure);
}

void OMCStaticText::SetText(CFStringRef text)
{
    SetData(kControlStaticTextCFStringTag, sizeof(text), &text);
    Draw();
}

void OMCStaticText::SetText(const std::string& text)
{
    const OMCString ascii(CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingASCII), true);
    const OMCString empty(CFSTR(""), false);
    // The conversion gives null for text it cannot turn into ASCII; the control is then cleared
    // instead of being handed a null string.
    SetText(ascii.Get() ? ascii.Get() : empty.Get());
}

// As with the edit text, the caller releases the result, and null means that the read failed.
CFStringRef OMCStaticText::CopyText() const
{
    CFStringRef text = nullptr;
    GetData(kControlStaticTextCFStringTag, sizeof(text), &text, nullptr);
    return text;
}
