/*
 * Builds a window from the nib, gives it a text pane that displays a fresh script, and owns
 * window, script and undo manager together. The constructor makes the window first, because
 * ShowNewScript puts its pane there, and places and shows it last. Closing runs through the close
 * handler, which ends the document's life.
 */
#include "Macintosh/documents/OMBlankDocument.h"

#include "Common/script-text/OBScript.h"
#include "Common/script-pane/OBScriptPaneKeyHandlerFactory.h"
#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/app/OMWindowCascade.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/framework/LApplication.h"

class OMBlankDocument::Window : public LWindow {
public:
    Window(WindowRef window, OMBlankDocument& document) : LWindow(window, &document), mDocument(document) {}
    // The handler deletes the document and this window with it, so nothing may use either after
    // the call.
    void AttemptClose() override { mDocument.mOnClose(mDocument); }
    // Typing goes to the script whenever the window is in front.
    void Activate() override
    {
        // The pane is null until ShowNewScript has added it.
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
    // The script already holds a pointer to mUndoMgr, which is declared before it and therefore is
    // constructed earlier and destroyed later.
    const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Untitled"), CFSTR("Windows"));
    if (!window)
        throw OBException("The document window is missing from the program's installation", -1);
    mWindow = std::make_unique<Window>(window, *this);
    const CFStringRef text = OMCUtil::CreateCFString(title);
    SetWindowTitleWithCFString(window, text);
    // The created string belongs to this code and is released once the title is set.
    CFRelease(text);
    mWindow->InstallMenuBar(application.GetMenuBar());
    ShowNewScript();
    if (front)
        OMPlaceAfter(*mWindow, *front);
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
    // The elements must be complete before the scene heading is looked up among them; without a
    // heading the text keeps its formatting.
    mScript->CompleteElements();
    OBSPText& text = *mScript->GetText();
    if (const OBElement* heading = mScript->GetElements().FindByType(OBElement::kSceneHeading))
        text.SetElement(*heading, gSelectionRangeSpec, false);
    // Formatting the empty script is not a step to undo.
    mUndoMgr.Clear();
    OBTxeDocument::SetUpPages(text, OBPrintAreaInfo().GetPrintableRect());
    auto pane = std::make_unique<OMTxeTextPP>(mWindow->GetFrame(), mWindow.get());
    pane->SetFrameBinding({true, true, true, true});
    // The window takes ownership of the pane; mTextPane only points to it and is valid until
    // mWindow is reset.
    mTextPane = static_cast<OMTxeTextPP*>(mWindow->AddSubPane(std::move(pane)));
    mTextPane->SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(*mTextPane));
    mTextPane->Display(text);
    mTextPane->SetKeyHandlerFactory(
        std::make_unique<OBScriptPaneKeyHandlerFactory>(text, std::make_unique<OMNavigationKeyHandlerFactory>()));
}
