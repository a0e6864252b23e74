// The handlers a script pane makes for Tab, Space and the navigation keys.
#pragma once

#include "TxeText/Common/editing/OBKeyHandler.h"
#include "Common/script-pane/OBTextKeyEvent.h"

#include <memory>

// A key of the script pane, with the ordinary handler of the same key to fall back on (none for Tab).
class OBScriptPaneKeyHandler : public OBKeyHandler {
public:
    OBScriptPaneKeyHandler(const OBTextKeyEvent& event, std::unique_ptr<OBKeyHandler> fallback);

protected:
    OBTextKeyEvent mEvent;
    std::unique_ptr<OBKeyHandler> mFallback;
};

// Offered to smart type first: to its window while a completion is shown, else to its idle keys.
class OBScriptPaneNavKeyHandler : public OBScriptPaneKeyHandler {
public:
    using OBScriptPaneKeyHandler::OBScriptPaneKeyHandler;

    bool Handle() override;

protected:
    virtual bool HandleWhileSmartTypeActive();
    bool HandleWhileSmartTypeIdle();
};

// Takes the shown completion.
class OBScriptPaneRightArrowKeyHandler : public OBScriptPaneNavKeyHandler {
public:
    using OBScriptPaneNavKeyHandler::OBScriptPaneNavKeyHandler;

protected:
    bool HandleWhileSmartTypeActive() override;
};

// Tab goes to smart type first, else the script's own Tab rules apply, as for a Tab the text takes itself.
// Always handled.
class OBScriptPaneTabKeyHandler : public OBScriptPaneKeyHandler {
public:
    explicit OBScriptPaneTabKeyHandler(const OBTextKeyEvent& event);

    bool Handle() override;
};

// A space in a paragraph empty for its element is smart type's to use, never typed here.
class OBScriptPaneSpaceKeyHandler : public OBKeyHandler {
public:
    OBScriptPaneSpaceKeyHandler(const OBTextKeyEvent& event, std::unique_ptr<OBKeyHandler> fallback);

    bool Handle() override;

private:
    OBTextKeyEvent mTextEvent;
    std::unique_ptr<OBKeyHandler> mFallback;
};
