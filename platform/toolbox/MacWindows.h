// Toolbox windows in place of the old window manager: each is one top-level Qt widget with its own
// event target, a drawing port (an image the widget shows), and controls placed at their frames.
// Window events reach the target as toolbox events; application-modal loops and sheets nest over
// the run loop.
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/drawing/DrawingPort.h"

#include <functional>
#include <memory>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;
using WindowAttributes = UInt32;
using WindowRegionCode = UInt16;
class QImage;
class QMenuBar;

constexpr WindowAttributes kWindowNoAttributes = 0;
constexpr WindowAttributes kWindowCloseBoxAttribute = 1u << 0;
constexpr WindowAttributes kWindowResizableAttribute = 1u << 4;
// A palette: it floats over the document windows.
constexpr WindowAttributes kWindowFloatingAttribute = 1u << 5;
// A frameless list beside the text being typed: it never takes the focus, so typing goes on in the text.
constexpr WindowAttributes kWindowNoActivationAttribute = 1u << 6;
constexpr WindowAttributes kWindowInWindowMenuAttribute = 1u << 27;

constexpr WindowRegionCode kWindowStructureRgn = 32;
constexpr WindowRegionCode kWindowContentRgn = 33;

constexpr OSType kEventClassWindow = FourCC("wind");
constexpr UInt32 kEventWindowDrawContent = 2;
constexpr UInt32 kEventWindowActivated = 5;
constexpr UInt32 kEventWindowDeactivated = 6;
constexpr UInt32 kEventWindowBoundsChanged = 27;
constexpr UInt32 kEventWindowClose = 72;
constexpr OSType kEventClassKeyboard = FourCC("keyb");
constexpr UInt32 kEventRawKeyDown = 1;
// A typed character that Mac OS Roman cannot hold; the window may say why nothing was typed.
constexpr OSType kEventClassTextInput = FourCC("text");
constexpr UInt32 kEventTextInputUnicodeForKeyEvent = 2;

constexpr EventParamName kEventParamOriginalBounds = FourCC("orct");
constexpr EventParamName kEventParamPreviousBounds = FourCC("prct");
constexpr EventParamName kEventParamCurrentBounds = FourCC("crct");
constexpr EventParamName kEventParamKeyCode = FourCC("kcod");
constexpr EventParamName kEventParamKeyMacCharCodes = FourCC("kchr");
constexpr EventParamName kEventParamKeyModifiers = FourCC("kmod");
constexpr EventParamType typeQDRectangle = FourCC("qdrt");
constexpr EventParamType typeChar = FourCC("TEXT");

// A window of the given content size, hidden, untitled; owned by the caller (DisposeWindow).
OSStatus CreateNewWindow(WindowAttributes attributes, const Rect& contentBounds, WindowRef* outWindow);
// Ends a modal loop running for the window and detaches a sheet shown on it. The window goes
// once the event being handled is done, so it may dispose of itself from its own events.
void DisposeWindow(WindowRef window);

// Calls on a null window do nothing and answer paramErr, null or false.
void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
bool IsWindowVisible(WindowRef window);
// Brings the window to the front and makes its target the user focus.
void SelectWindow(WindowRef window);
// The windows from front to back, hidden ones included: a window comes to the front when it is shown, selected or
// activated, and leaves the list when it is disposed of. Null past the last, or for a window not in the list.
WindowRef GetWindowList();
WindowRef GetNextWindow(WindowRef window);
// Minimises the window, or puts it back.
OSStatus CollapseWindow(WindowRef window, bool collapse);
bool IsWindowCollapsed(WindowRef window);

// Its unhandled events go on to the application's target.
EventTargetRef GetWindowEventTarget(WindowRef window);
void SetWRefCon(WindowRef window, void* data);
void* GetWRefCon(WindowRef window);
OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* outAttributes);
OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setThese, WindowAttributes clearThese);

// Bounds are in global coordinates; the structure and the content region are one here.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* outBounds);
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const Rect* bounds);
// The part of the window's screen (the primary one for a null window) that windows may take.
OSStatus GetAvailableWindowPositioningBounds(WindowRef window, Rect* outBounds);
OSStatus MoveWindowStructure(WindowRef window, SInt16 left, SInt16 top);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);
// Owned by the caller; without the mark of a modified window.
OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* outTitle);
// The title marks whether the window's document has unsaved changes.
OSStatus SetWindowModified(WindowRef window, bool modified);
bool IsWindowModified(WindowRef window);

// The drawing port: an image of the window's content size that the window shows; never for a null window.
QImage& GetWindowPortImage(WindowRef window);
// The window shows the image its owner draws in, as it stands at each paint, instead of an image of its own: the
// owner's image is then the window's drawing port. The image must cover the content and outlive the window, or
// the window be given an empty source first.
void SetWindowPortImageSource(WindowRef window, std::function<QImage&()> source);
// Where an owner's port image may lie: the content's part of the toolkit's own image of the window, which the
// window then shows as the owner leaves it; an image of the port's own otherwise, of one pixel while the window is
// hidden (it is drawn whole when it shows). Asked before each drawing: the toolkit makes its image again at a new
// size.
Drawing::SharedPixels GetWindowPortPixels(WindowRef window);
// While the content is drawn for a paint straight into the toolkit's image: what of it lies under the window's
// own widgets, which draw over whatever lies there, so that it must be drawn again though no one invalidated it.
Drawing::Region GetWindowContentBeneathWidgets(WindowRef window);
// After drawing straight into the toolkit's image, over the window's own widgets: they paint again over it.
void RepaintWindowWidgetsOver(WindowRef window, const Drawing::Region& content);
// Places the bar across the top of the window, which adopts it; the content keeps its size and
// lies below the bar.
OSStatus SetWindowMenuBar(WindowRef window, QMenuBar* bar);
// Places the tool bar below the window's menu bar, shown, which the window adopts; the window grows so that the
// content keeps its size and lies below the tool bar.
OSStatus SetWindowToolBarWidget(WindowRef window, QWidget* toolBar);
// Showing or hiding the tool bar grows or shrinks the window by its height; paramErr when the window has none.
OSStatus ShowHideWindowToolbar(WindowRef window, bool show, bool animate);
bool IsWindowToolbarVisible(WindowRef window);
// How far below the top of the window's widget its content begins.
int GetWindowContentTop(WindowRef window);
// Schedules the content, controls and port, to be drawn again.
void DrawControls(WindowRef window);
// Schedules the content within a rectangle of it, and the controls over that rectangle, to be drawn again.
void InvalWindowRect(WindowRef window, const Rect& content);
// Schedules the port image to be shown as it stands, for what was drawn into it outside an update; the content is
// not drawn again unless that was already due.
void ShowWindowPortImage(WindowRef window);

// Runs passes of the application's loop until QuitAppModalLoopForWindow or the window's disposal;
// every other window is blocked meanwhile.
OSStatus RunAppModalLoopForWindow(WindowRef window);
OSStatus QuitAppModalLoopForWindow(WindowRef window);
// Blocks every other window while the caller goes on working (a progress window that runs passes
// itself); ended by EndAppModalStateForWindow.
OSStatus BeginAppModalStateForWindow(WindowRef window);
OSStatus EndAppModalStateForWindow(WindowRef window);
// Shows the window as a sheet of the parent: only the parent is blocked while it shows.
OSStatus ShowSheetWindow(WindowRef sheet, WindowRef parent);
OSStatus HideSheetWindow(WindowRef sheet);
// Whether a sheet shows on the window.
bool HIWindowIsDocumentModalTarget(WindowRef window);

// Escape, or Command and period, as a raw key-down event.
bool IsUserCancelEventRef(EventRef event);

// While alive, a modal window or dialog may take the keyboard; when it goes, the window that was
// active before (if it is still shown) is active again and its branch of the commander chain is
// the target, so that its key equivalents work at once.
class StRestoreActiveWindow {
public:
    StRestoreActiveWindow();
    ~StRestoreActiveWindow();
    StRestoreActiveWindow(const StRestoreActiveWindow&) = delete;
    StRestoreActiveWindow& operator=(const StRestoreActiveWindow&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> mSaved;
};

// The window's Qt widget, for the stand-in's own code and tests.
QWidget* GetWindowWidget(WindowRef window);
// The toolbox window of a Qt window widget, or null.
WindowRef GetWindowFromWidget(QWidget* widget);
