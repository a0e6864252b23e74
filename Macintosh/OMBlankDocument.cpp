/*
 * Builds one untitled script window. The constructor makes the window from the nib, lets
 * ShowNewScript fill it with a formatted script and a text pane, places it relative to the front
 * window, and only then shows it, so it does not jump on screen. Closing is passed to the owner's
 * handler, which decides the document's fate.
 */
#include "Macintosh/OMBlankDocument.h"

#include "Common/OBScript.h"
#include "Common/OBScriptPaneKeyHandlerFactory.h"
#include "Common/OMNavigationKeyHandlerFactory.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBPrintAreaInfo.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "TxeText/Common/OBTxeDocument.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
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
    // The handler may delete the document and this window with it, so nothing may touch either
    // after the call.
    void AttemptClose() override { mDocument.mOnClose(mDocument); }
    // Typing goes to the script whenever the window is in front.
    void Activate() override
    {
        // The pane is made after the window, so an activation before then has no target to switch
        // to.
        if (mDocument.mTextPane)
            SwitchTarget(mDocument.mTextPane);
    }

private:
    OMBlankDocument& mDocument;
};

OMBlankDocument::OMBlankDocument(LApplication& application, const std::string& title, const LWindow* front,
                                 CloseHandler onClose)
    : LCommander(&application), mScript(std::make_unique<OBScript>(&mUndoMgr)), mOnClose(std::move(onClose))
{
    const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Untitled"), CFSTR("Windows"));
    if (!window)
        throw OBException("The document window is missing from the program's installation", -1);
    mWindow = std::make_unique<Window>(window, *this);
    const CFStringRef text = OMCUtil::CreateCFString(title);
    SetWindowTitleWithCFString(window, text);
    CFRelease(text);
    mWindow->InstallMenuBar(application.GetMenuBar());
    ShowNewScript();
    if (front)
        PlaceAfter(*front);
    mWindow->Show();
    mWindow->Select();
}

// The pane lets go of the text, and undo of its steps, before the script goes.
OMBlankDocument::~OMBlankDocument()
{
    mWindow.reset();
    mUndoMgr.Clear();
}

void OMBlankDocument::ShowNewScript()
{
    mScript->CompleteElements();
    OBSPText& text = *mScript->GetText();
    // A script without a scene heading element leaves the text's element as it is.
    if (const OBElement* heading = mScript->GetElements().FindByType(OBElement::kSceneHeading))
        text.SetElement(*heading, gSelectionRangeSpec, false);
    // Formatting the empty script is not a step to undo.
    mUndoMgr.Clear();
    OBTxeDocument::SetUpPages(text, OBPrintAreaInfo().GetPrintableRect());
    auto pane = std::make_unique<OMTxeTextPP>(mWindow->GetFrame(), mWindow.get());
    pane->SetFrameBinding({true, true, true, true});
    // The window takes ownership of the pane; mTextPane is good only as long as mWindow holds it.
    mTextPane = static_cast<OMTxeTextPP*>(mWindow->AddSubPane(std::move(pane)));
    mTextPane->SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(*mTextPane));
    mTextPane->Display(text);
    mTextPane->SetKeyHandlerFactory(
        std::make_unique<OBScriptPaneKeyHandlerFactory>(text, std::make_unique<OMNavigationKeyHandlerFactory>()));
}

void OMBlankDocument::PlaceAfter(const LWindow& front)
{
    Rect screen;
    Rect frontBounds;
    Rect bounds;
    const WindowRef window = mWindow->GetMacWindow();
    GetAvailableWindowPositioningBounds(front.GetMacWindow(), &screen);
    // Both windows are measured by their structure region, frame and title bar included, and the
    // new one is set by the same region below, so its size does not change.
    GetWindowBounds(front.GetMacWindow(), kWindowStructureRgn, &frontBounds);
    GetWindowBounds(window, kWindowStructureRgn, &bounds);
    int left = frontBounds.left + kCascadeStep;
    int top = frontBounds.top + kCascadeStep;
    // A step that would leave the screen starts again at its top-left corner.
    if (left + (bounds.right - bounds.left) > screen.right)
        left = screen.left;
    // Each axis starts again by itself. With a screen bottom of 800, a front window at top 190 and
    // a new one 600 high, 214 + 600 passes 800, so top returns to the screen's top while left may
    // keep its step.
    if (top + (bounds.bottom - bounds.top) > screen.bottom)
        top = screen.top;
    // The fields of Rect run top, left, bottom, right.
    const Rect placed{static_cast<SInt16>(top), static_cast<SInt16>(left), static_cast<SInt16>(top + bounds.bottom - bounds.top),
                      static_cast<SInt16>(left + bounds.right - bounds.left)};
    SetWindowBounds(window, kWindowStructureRgn, &placed);
}
