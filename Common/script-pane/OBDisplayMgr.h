// Answers which window, document, pane, text display and split view the user works in now, for code that has no
// window at hand: palettes, dialogs, the scene navigator and the split-view commands.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

class OBDisplayPane;
class OBDocument;
class OBNotification;
class OBSplitView;
class OBTextDisplay;
class OBTxeText;

class OBDisplayMgr : public OBAbstractSingleton<OBDisplayMgr> {
public:
    // Each answers for the front document window, and null when no document window is open or it has no such part.
    virtual OBTextDisplay* GetActiveDisplay() = 0;
    virtual OBDisplayPane* GetActiveDisplayPane() { return nullptr; }
    virtual OBDocument* GetActiveDocument() { return nullptr; }
    virtual OBSplitView* GetActiveSplitView() { return nullptr; }
    // Called once the notification centre exists.
    virtual void StartObserving() {}

    // Null while no manager is installed.
    static OBTextDisplay* ActiveDisplay() { return Instance() != nullptr ? Instance()->GetActiveDisplay() : nullptr; }
    // For a palette or dialog that selected or edited in the text while it held the keys: the active display, when
    // it shows that text, takes up the text's selection as its own, so that its window, taking the keys back
    // without a click, puts no older selection back. Nothing for a null text.
    static void TakeUpSelectionOf(const OBTxeText* text);
};
