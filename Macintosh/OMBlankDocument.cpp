#include "Macintosh/OMBlankDocument.h"

#include "Core/Common/OBException.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/LApplication.h"

namespace {

// How far each new window lies below and to the right of the one in front.
constexpr int kCascadeStep = 24;

} // namespace

class OMBlankDocument::Window : public LWindow {
public:
    Window(WindowRef window, OMBlankDocument& document) : LWindow(window, &document), mDocument(document) {}
    void AttemptClose() override { mDocument.mOnClose(mDocument); }

private:
    OMBlankDocument& mDocument;
};

OMBlankDocument::OMBlankDocument(LApplication& application, const std::string& title, const LWindow* front,
                                 CloseHandler onClose)
    : LCommander(&application), mOnClose(std::move(onClose))
{
    const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Untitled"), CFSTR("Windows"));
    if (!window)
        throw OBException("The document window is missing from the program's installation", -1);
    mWindow = std::make_unique<Window>(window, *this);
    const CFStringRef text = OMCUtil::CreateCFString(title);
    SetWindowTitleWithCFString(window, text);
    CFRelease(text);
    mWindow->InstallMenuBar(application.GetMenuBar());
    if (front)
        PlaceAfter(*front);
    mWindow->Show();
    mWindow->Select();
}

OMBlankDocument::~OMBlankDocument() = default;

void OMBlankDocument::PlaceAfter(const LWindow& front)
{
    Rect screen;
    Rect frontBounds;
    Rect bounds;
    const WindowRef window = mWindow->GetMacWindow();
    GetAvailableWindowPositioningBounds(front.GetMacWindow(), &screen);
    GetWindowBounds(front.GetMacWindow(), kWindowStructureRgn, &frontBounds);
    GetWindowBounds(window, kWindowStructureRgn, &bounds);
    int left = frontBounds.left + kCascadeStep;
    int top = frontBounds.top + kCascadeStep;
    // A step that would leave the screen starts again at its top-left corner.
    if (left + (bounds.right - bounds.left) > screen.right)
        left = screen.left;
    if (top + (bounds.bottom - bounds.top) > screen.bottom)
        top = screen.top;
    const Rect placed{static_cast<SInt16>(top), static_cast<SInt16>(left), static_cast<SInt16>(top + bounds.bottom - bounds.top),
                      static_cast<SInt16>(left + bounds.right - bounds.left)};
    SetWindowBounds(window, kWindowStructureRgn, &placed);
}
