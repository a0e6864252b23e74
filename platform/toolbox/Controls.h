// Toolbox controls are Qt widgets placed in their windows at their frames, found by a control
// identifier and handled through the toolbox's calls. A control that was never looked up
// is any widget; its kind and identifier come from the layout that made it.
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/MacMemory.h"

#include <string>
#include <vector>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;
using ControlPartCode = SInt16;
using ResType = OSType;

constexpr OSStatus errUnknownControl = -30584;
constexpr OSStatus errDataNotSupported = -30580;
constexpr OSStatus errDataSizeMismatch = -30583;

struct ControlID {
    OSType signature;
    SInt32 id;
};

struct ControlKind {
    OSType signature;
    OSType kind;
};

constexpr OSType kControlKindSignatureApple = FourCC("appl");
constexpr OSType kControlKindPushButton = FourCC("push");
constexpr OSType kControlKindCheckBox = FourCC("cbox");
constexpr OSType kControlKindEditText = FourCC("etxt");
constexpr OSType kControlKindStaticText = FourCC("stxt");
constexpr OSType kControlKindUserPane = FourCC("upan");
constexpr OSType kControlKindProgressBar = FourCC("prgb");
// A frame with a title around other controls.
constexpr OSType kControlKindGroupBox = FourCC("grpb");
// A pop-up menu of texts; its value is the chosen item, from 1.
constexpr OSType kControlKindPopupButton = FourCC("popb");
// Several lines of text the user may select and copy but not change.
constexpr OSType kControlKindTextView = FourCC("txtv");
// An editable text with a list of earlier texts to choose from; SetPopupItems fills the list and keeps the text.
constexpr OSType kControlKindComboBox = FourCC("cmbo");
// A row of tabs that SetPopupItems names; its value is the chosen tab, from 1.
constexpr OSType kControlKindTabs = FourCC("tabs");
// Rows of text that SetPopupItems fills, one of which the user may select; its value is the selected row, from 1,
// 0 for none. Rows may carry check boxes.
constexpr OSType kControlKindList = FourCC("list");

constexpr ControlPartCode kControlEntireControl = 0;
constexpr ControlPartCode kControlFocusNoPart = 0;
constexpr ControlPartCode kControlFocusNextPart = -1;

// Data tags: the text of edit and static text (a CFStringRef; getting it hands over one count),
// the selection of edit text, and edit text's key filter.
constexpr ResType kControlEditTextCFStringTag = FourCC("cfst");
constexpr ResType kControlStaticTextCFStringTag = FourCC("cfst");
constexpr ResType kControlEditTextSelectionTag = FourCC("sele");
constexpr ResType kControlEditTextKeyFilterTag = FourCC("fltr");
// A progress bar's indeterminate state: one Boolean byte.
constexpr ResType kControlProgressBarIndeterminateTag = FourCC("inde");

struct ControlEditTextSelectionRec {
    SInt16 selStart;
    SInt16 selEnd;
};

enum ControlKeyFilterResult : SInt16 { kControlKeyFilterBlockKey = 0, kControlKeyFilterPassKey = 1 };
using ControlKeyFilterUPP = ControlKeyFilterResult (*)(ControlRef, SInt16* keyCode, SInt16* charCode,
                                                        EventModifiers* modifiers);
inline ControlKeyFilterUPP NewControlKeyFilterUPP(ControlKeyFilterUPP procedure) { return procedure; }
inline void DisposeControlKeyFilterUPP(ControlKeyFilterUPP) {}

bool IsControlEnabled(ControlRef control);
void EnableControl(ControlRef control);
void DisableControl(ControlRef control);

// errUnknownControl when the window holds no control of that identifier.
OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl);
// The control holding every other control of the window.
OSStatus GetRootControl(WindowRef window, ControlRef* outControl);
WindowRef GetControlOwner(ControlRef control);
// Made on first use; its unhandled events go on to the window's target.
EventTargetRef GetControlEventTarget(ControlRef control);
OSStatus GetControlKind(ControlRef control, ControlKind* outKind);

OSStatus SetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, const void* data);
OSStatus GetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, void* outData, Size* outActualSize);

// Check boxes hold 0, 1 or 2 (mixed).
void SetControl32BitValue(ControlRef control, SInt32 value);
SInt32 GetControl32BitValue(ControlRef control);
void SetControl32BitMaximum(ControlRef control, SInt32 maximum);
SInt32 GetControl32BitMaximum(ControlRef control);
SInt32 GetControl32BitMinimum(ControlRef control);

bool IsControlVisible(ControlRef control);
void ShowControl(ControlRef control);
void HideControl(ControlRef control);
OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title);
// In the window's content coordinates.
Rect* GetControlBounds(ControlRef control, Rect* outBounds);
void Draw1Control(ControlRef control);
OSStatus CountSubControls(ControlRef control, UInt16* outCount);
// 1-based.
OSStatus GetIndexedSubControl(ControlRef control, UInt16 index, ControlRef* outControl);

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part);
// Null when no control of the window has the focus.
OSStatus GetKeyboardFocus(WindowRef window, ControlRef* outControl);

// Makes a control of the kind at the frame inside `parent` (a window's root control or a user pane),
// under the identifier; what layouts are built from. Push buttons send `command` when clicked.
ControlRef CreateControl(ControlRef parent, OSType kind, const Rect& frame, const ControlID& id, CFStringRef title,
                         UInt32 command);
// Replaces a pop-up's items and chooses the first; also a combo box's list, a tab row's tabs and a list's rows (none
// selected).
OSStatus SetPopupItems(ControlRef control, const std::vector<std::string>& items);
// The control sends the command whenever the user changes its value, its text, its chosen row or tab, or a row's
// check; what the program sets sends nothing.
void SetControlChangeCommand(ControlRef control, UInt32 command);
// A list sends the command when the user double-clicks a row.
void SetListDoubleClickCommand(ControlRef control, UInt32 command);
// Gives a list's first rows check boxes in these states.
OSStatus SetListChecks(ControlRef control, const std::vector<bool>& checks);
// One state a row; unchecked for a row without a check box.
std::vector<bool> GetListChecks(ControlRef control);
// Shows the picture of the file beside a pop-up's item (1-based).
OSStatus SetPopupItemImage(ControlRef control, UInt16 item, const std::string& imagePath);

// The editing commands of a window's focused text field; false, and nothing done, when no text field has the focus.
enum class TextFieldAction { Undo, Cut, Copy, Paste, Clear, SelectAll, Redo };
bool PerformTextFieldAction(WindowRef window, TextFieldAction action);

// Makes a widget that the stand-in built itself (image views, segmented views) a control of the
// kind, with an event target of its own.
void AdoptWidgetAsControl(ControlRef widget, OSType kind);
