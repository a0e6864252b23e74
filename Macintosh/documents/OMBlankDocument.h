// An untitled script in a window that is no document, for tests of the panes around a script's text (New makes
// script documents). Its text pane shows a new script with the standard elements, to type in; nothing of it is
// saved, so it takes no part in saving, autosave or the review at quit.
#pragma once

#include "Core/Common/base/OBUndoMgr.h"
#include "platform/framework/LWindow.h"

#include <functional>
#include <memory>
#include <string>

class LApplication;
class OBScript;
class OMTxeTextPP;

class OMBlankDocument : public LCommander {
public:
    // Told when the window is closed; it then deletes the document.
    using CloseHandler = std::function<void(OMBlankDocument&)>;

    // Shows its window, made from the layout "Windows", with the application's menu bar and the
    // title, a cascade step below and to the right of the front window, kept on its screen.
    // Throws OBException when the layout lacks the window.
    OMBlankDocument(LApplication& application, const std::string& title, const LWindow* front, CloseHandler onClose);
    ~OMBlankDocument() override;

    LWindow& GetWindow() const { return *mWindow; }
    OBScript& GetScript() const { return *mScript; }
    OMTxeTextPP& GetTextPane() const { return *mTextPane; }

private:
    class Window;

    void ShowNewScript();

    OBUndoMgr mUndoMgr;
    std::unique_ptr<OBScript> mScript;
    std::unique_ptr<LWindow> mWindow;
    OMTxeTextPP* mTextPane = nullptr;
    CloseHandler mOnClose;
};
