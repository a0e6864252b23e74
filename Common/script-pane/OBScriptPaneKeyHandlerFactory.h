// The key handlers of a script pane: the screenplay rules of Tab and Space, Return and Tab left alone in the middle
// of some elements, and the navigation keys offered to smart type first. Every other key goes the generic way.
#pragma once

#include "TxeText/Common/editing/OBKeyHandlerFactory.h"

class OBSPText;
class OBTextKeyEvent;

class OBScriptPaneKeyHandlerFactory : public OBKeyHandlerFactory {
public:
    // The text outlives the factory.
    OBScriptPaneKeyHandlerFactory(OBSPText& text, std::unique_ptr<OBNavigationKeyHandlerFactory> navigationFactory);

    std::unique_ptr<OBKeyHandler> MakeHandler(OBTextPane& pane, const OBKeyEvent& event) override;

    // Return in the middle of a parenthetical, cue, transition or heading, and Tab in the middle of any paragraph
    // but action and heading (Shift+Tab in those too), are left to the next commander; before a parenthetical's
    // closing bracket counts as its end, and a paragraph empty for its element leaves no key.
    bool LeavesKeyUnhandled(const OBTextKeyEvent& event);

private:
    OBSPText& mText;
};
