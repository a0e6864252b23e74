// The window of every document: the link to its document, a toolbar whose visibility is remembered per toolbar
// kind, the ruler and toolbar commands, toolbar commands routed to the keyboard target, placement after the front
// document window, staying on screen, and the "document window activated" notification.
#pragma once

#include "Core/Common/base/OBSubject.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Macintosh/questions/OMCoreProgressor.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "carbon-wrappers/OMCCommander.h"

#include <memory>
#include <string>

class OBDocument;
class OBTextDisplay;
class OBTxeText;
class OMCToolbar;
class OMCToolbarFactoryInterface;
class OMRuler;
class OMTextView;
class OMTxeTextPP;

class OMDocumentWindow : public OMWindow, public OMCoreProgressor, public OBSubject, public OMCCommander {
public:
    static constexpr const char* kRulerShownKey = "Ruler Shown";
    static constexpr const char* kDocumentWindowActivated = "document window activated";

    OMDocumentWindow(WindowRef window, LCommander* superCommander);
    ~OMDocumentWindow() override;

    // The platform-neutral document of the document that owns the window; null for any other owner.
    virtual OBDocument* GetDocument() const;
    // Identifier 0 and the screen's area for windows less the window's frame widths.
    virtual OBWindowState MaximumWindowState(const OBWindow& window) const;
    // The window's current text pane, its display, view and text, and that view's ruler; null when there is none.
    virtual OMTxeTextPP* GetTextPane() = 0;
    virtual OBTextDisplay* GetTextDisplay() = 0;
    virtual OMTextView* GetTextView() = 0;
    virtual OBTxeText* GetText() = 0;
    virtual OMRuler* GetRuler() = 0;
    virtual void SetRulerVisible(bool shown) = 0;
    // A command event of the toolbox, such as a toolbar button's, that came from no menu: the keyboard target takes
    // its command; eventNotHandledErr without a target or when the target refuses it.
    virtual OSStatus HandleHICommand(OMCCommandEvent& event);

    // The target while the window is active, else the commander that becomes the target when it is.
    LCommander* GetTargetCommander() const;
    // Null while the window has no toolbar.
    OMCToolbar* GetToolbar() const { return mToolbar.get(); }
    bool IsToolbarVisible() const;
    // Shows or hides the toolbar, keeps the window on screen and remembers the choice for the toolbar's kind.
    void SetToolbarVisible(bool shown);
    // Every toolbar item of the window takes the status of its command along the window's commander chain.
    void UpdateToolbarItemStates();
    // For every document window, front to back.
    static void UpdateAllToolbars();
    // The front visible document window when it is another, else null: a new window is placed after it.
    LWindow* GetPositioningParent() const;
    // A step below and to the right of the positioning parent, if there is one.
    void PlaceAfterFrontDocumentWindow();

    // Shown whole on the screen's area for windows: the menu bar, which the document gives the window after it was
    // made and placed, grew it upward.
    void Show() override;
    // Also kept on the screen's area for windows.
    void SetContentBounds(const OBGenericRect<std::int32_t>& bounds) override;
    // Posts "document window activated", then makes the window's branch the target.
    void Activate() override;
    // The document decides whether its window closes.
    void AttemptClose() override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    OSStatus ObeyCommand(OMCCommandEvent& event) override { return HandleHICommand(event); }

protected:
    void FinishCreateSelf() override;
    // The toolbar the factory makes for the identifier, shown as its kind was last left; the window owns both.
    void InstallToolbar(std::unique_ptr<OMCToolbarFactoryInterface> factory, const std::string& identifier);
    // The pane edits the document's text under the commander, with the text commands and the contextual menu,
    // and becomes the keyboard target whenever the window is active.
    void AdoptTextPane(OMTxeTextPP& pane, LCommander& superCommander);

private:
    void ToggleRuler();
    void SaveToolbarVisibility();
    void RestoreToolbarVisibility();
    void KeepOnScreen();

    std::unique_ptr<OMCToolbarFactoryInterface> mToolbarFactory;
    std::unique_ptr<OMCToolbar> mToolbar;
    LCommander* mKeyboardTarget = nullptr;
};
