// An untitled, empty document window: what New makes until script documents exist. It holds
// nothing to lose, so it takes no part in saving, autosave or the review at quit.
#pragma once

#include "platform/LWindow.h"

#include <functional>
#include <memory>
#include <string>

class LApplication;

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

private:
    class Window;

    void PlaceAfter(const LWindow& front);

    std::unique_ptr<LWindow> mWindow;
    CloseHandler mOnClose;
};
