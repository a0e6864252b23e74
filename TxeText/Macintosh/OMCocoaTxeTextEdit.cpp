/*
 * Connects a host view to the shared text editor. Keys, clicks and drawing come in from the view,
 * and each graphics or surface is made afresh on its port. GetFrame reads the view's bounds at
 * every call, but the text gets them only through PlaceFrame, so UpdateFrame has to run after the
 * view's bounds change.
 */
#include "TxeText/Macintosh/OMCocoaTxeTextEdit.h"

#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "TxeText/Common/editing/OBTxeMouseListener.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"
#include "TxeText/Macintosh/OMCocoaPaintSurface.h"
#include "platform/toolbox/Appearance.h"
#include "platform/qt-hosts/HostView.h"

namespace {

constexpr int kTabCharacter = 9;
constexpr int kEscapeCharacter = 27;

} // namespace

OMCocoaTxeTextEdit::OMCocoaTxeTextEdit(HostView& view) : OBTxeTextEdit(&view), mView(view)
{
    SetKeyHandlerFactory(std::make_unique<OBKeyHandlerFactory>(std::make_unique<OMNavigationKeyHandlerFactory>()));
    SetMouseListener(std::make_shared<OBTxeMouseListener>(Text()));
    UpdateFrame();
}

int OMCocoaTxeTextEdit::GetTextInset()
{
    SInt32 whitespace = 0;
    SInt32 frame = 0;
    GetThemeMetric(kThemeMetricEditTextWhitespace, &whitespace);
    GetThemeMetric(kThemeMetricEditTextFrameOutset, &frame);
    // Whitespace of 3 and a frame of 2 give an inset of 5. Both start at 0, so a metric left unset
    // adds nothing.
    return whitespace + frame;
}

void OMCocoaTxeTextEdit::HandleKeyDown(OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // The order of the tests matters: arrow and page keys, Tab and Escape are handled even with
    // Command down, and only the last branch turns Command combinations away.
    if (key.IsArrowKey() || key.IsPageKey()) {
        HandleKeyWithFactory(event);
        Refresh();
    } else if (key.GetCharacter() == kTabCharacter) {
        // The owner decides where Tab leads.
        OBTabKeyMessage message(event.IsShiftDown() ? OBTabDirection::Backward : OBTabDirection::Forward);
        Dispatch(message);
    } else if (key.GetCharacter() == kEscapeCharacter) {
        EscapeKeyPressed();
    } else if (!event.IsCommandDown()) {
        TypeKey(key);
    }
}

void OMCocoaTxeTextEdit::Draw(bool erase)
{
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(mView.GetPort()));
    OBTxeTextEdit::Draw(graphics, erase);
}

void OMCocoaTxeTextEdit::UpdateFrame()
{
    // The empty rectangle is only a placeholder, as PlaceFrame ignores its argument.
    PlaceFrame({});
}

OpaqueWindowPtr* OMCocoaTxeTextEdit::GetWindowRef() const
{
    return mView.GetWindow();
}

OBGenericRect<int> OMCocoaTxeTextEdit::GetFrame() const
{
    return OMCocoaPaintSurface::ViewBounds(mView);
}

OBPaintSurface OMCocoaTxeTextEdit::MakePaintSurface()
{
    return OBPaintSurface(std::make_unique<OMCocoaPaintSurface>(mView));
}

void OMCocoaTxeTextEdit::Refresh()
{
    mView.SetNeedsDisplay();
}

void OMCocoaTxeTextEdit::PrepareToDraw()
{
    // Has to be balanced by FinishDrawing, which releases the focus.
    mView.LockFocus();
}

void OMCocoaTxeTextEdit::FinishDrawing()
{
    mView.UnlockFocus();
}

void OMCocoaTxeTextEdit::PlaceFrame(const OBGenericRect<int>&)
{
    const OBGenericRect<int> bounds = GetFrame();
    // Frame and visible area are set from the same rectangle, which keeps the two in step.
    SetFrame(bounds);
    Text().SetVisibleArea(bounds);
}

OBGraphics OMCocoaTxeTextEdit::MeasuringGraphics()
{
    return OBGraphics(std::make_unique<OMGraphicsImp>(mView.GetPort()));
}

OBGenericRect<int> OMCocoaTxeTextEdit::ToTextRect(const OBGenericRect<int>& rect) const
{
    // With an inset of 5, the rectangle 0, 0, 100, 20 becomes 5, 5, 95, 15. Nothing is clamped, so
    // the rectangle must be at least twice the inset wide and high.
    const int inset = GetTextInset();
    return {rect.Left() + inset, rect.Top() + inset, rect.Right() - inset, rect.Bottom() - inset};
}

void OMCocoaTxeTextEdit::Perform()
{
    // Without the keyboard the text's surface is left as it was, too.
    if (!mView.IsWindowKey() || !mView.IsFirstResponder())
        return;
    // Lives to the end of the method, so the preparation spans both the change of surface and the
    // base class's work.
    const StDrawPreparation focus(this);
    OBPaintSurface surface = MakePaintSurface();
    // The new surface does not know how far the text is scrolled; without this the text would be
    // placed as if it were at the top.
    surface.SetOrigin(Scrollable()->ScrollPosition());
    Text().SetPaintSurface(surface, true);
    OBTextPane::Perform();
}

bool OMCocoaTxeTextEdit::MouseDown(const OBMouseEvent& event)
{
    return GetMouseListener().MouseDown(event);
}

void OMCocoaTxeTextEdit::MouseUp(const OBMouseEvent& event)
{
    GetMouseListener().MouseUp(event);
}
