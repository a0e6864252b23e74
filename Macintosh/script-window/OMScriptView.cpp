/*
 * Joins a script document to its pane when the panel is created, then keeps the element button,
 * the scene button and the page count in step with the text. Changes arrive in Notify, which
 * updates at once or only sets a flag; TimeFired takes up the flags for the page count and for a
 * panel that was hidden, while a flag set during a key is settled when that key ends.
 * UpdateControls is where notifications, ticks and panel installation meet: it reads the selection
 * and refreshes both labels.
 */
#include "Macintosh/script-window/OMScriptView.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-pane/OBSPAutoSpellChecker.h"
#include "Common/script-pane/OBScriptPaneCommandFactory.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Macintosh/controls/OMCMAttachment.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/script-window/OMElementMenu.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/script-window/OMScriptPaneCommandHandler.h"
#include "Macintosh/script-window/OMScriptPaneDragAndDrop.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Macintosh/OMKeyRedraw.h"
#include "platform/framework/LBevelButton.h"

#include <memory>
#include <utility>

OMScriptView::OMScriptView(LStream& stream) : OMTextView(stream) {}

OMScriptView::~OMScriptView()
{
    // The schedule holds this view's address and must not call TimeFired on a destroyed view.
    OBTimeHandler::Unschedule(this);
}

void OMScriptView::FinishCreateSelf()
{
    OMTextView::FinishCreateSelf();
    mElementButton = dynamic_cast<LBevelButton*>(FindPaneByID(kElementButtonID));
    if (mElementButton)
        mElementButton->AddListener(this);
    mSceneButton = dynamic_cast<LCmdBevelButton*>(FindPaneByID(kSceneButtonID));
    OBSPDocument* document = GetSPDocument();
    OMScriptDisplay* pane = GetScriptPane();
    // Without a screenplay document or a script pane the view stays unwired, and no tick is
    // scheduled.
    if (!document || !pane)
        return;
    // The text goes in first because later steps look it up: the uncap policy asks the pane for
    // it, and the element menu asks this view.
    SetText(*document->GetSPText());
    WirePane(*pane);
    WireSpelling(*pane, *document);
    OBTimeHandler::Schedule(this, OBClock::Current(), kTickPeriod);
    RefillElementMenu();
}

void OMScriptView::WirePane(OMScriptDisplay& pane)
{
    // The factory asks the text's lock with every command, so locking an open script takes effect at once.
    pane.SetCommandFactory(std::make_unique<OBScriptPaneCommandFactory>());
    pane.FocusDraw();
    pane.ScrollToCaret();
    pane.SelectionMayHaveChanged();
    pane.UpdateScrollBars();
    pane.SetDragAndDrop(std::make_unique<OMScriptPaneDragAndDrop>(pane));
    pane.SetCommandHandler(std::make_unique<OMScriptPaneCommandHandler>(pane));
    pane.AddAttachment(OMCMAttachment::ForPane(pane));
}

void OMScriptView::WireSpelling(OMScriptDisplay& pane, OBSPDocument& document)
{
    OBSPText* text = document.GetSPText();
    // The manager gets two kinds of owner. The document takes this standard pointer, and the
    // checker a boost pointer whose empty deleter has captured a copy of it, so the manager is
    // freed once, when the last holder of either kind lets go.
    auto manager = std::make_shared<OBTxeTextSpellMgr>(text, boost::shared_ptr<OBIgnoreUncapPolicy>(pane.NewIgnoreUncapPolicy()));
    document.SetSpellManager(manager);
    document.UpdateSpellManager();
    // The checker shares the document's manager, which is held by a standard pointer.
    const boost::shared_ptr<OBSpellCheck> shared(manager.get(), [manager](OBSpellCheck*) {});
    pane.SetTarget(std::make_shared<OBSPAutoSpellChecker>(text, shared));
}

OMScriptDisplay* OMScriptView::GetScriptPane()
{
    return dynamic_cast<OMScriptDisplay*>(GetTextPane());
}

OBSPText* OMScriptView::GetSPText()
{
    return dynamic_cast<OBSPText*>(GetText());
}

OBSPDocument* OMScriptView::GetSPDocument()
{
    OMDocumentWindow* window = GetDocumentWindow();
    return window ? dynamic_cast<OBSPDocument*>(window->GetDocument()) : nullptr;
}

void OMScriptView::ObserveText()
{
    OMTextView::ObserveText();
    OBSPText* text = GetSPText();
    if (!text)
        return;
    // The casts choose which base part of an object is named as the sender. With several base
    // classes these parts can have different addresses, so the display-pane and ruler-client casts
    // of the same pane are not interchangeable.
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    if (OMScriptDisplay* pane = GetScriptPane())
        centre.AddObserver(this, kSelectionChanged, static_cast<OBDisplayPane*>(pane));
    centre.AddObserver(this, kUndoOccurred, static_cast<const OBTextInterface*>(text));
    centre.AddObserver(this, kElementsChanged, &text->Script());
    // The scene list is rebuilt at idle after an edit: the scene indicator reads it again then.
    centre.AddObserver(this, kScriptChanged, &text->Script());
    // Posted by the pane as each of its keys ends.
    if (OMTxeTextPP* pane = GetTextPane())
        centre.AddObserver(this, kParagraphStyleChanged, static_cast<OBRulerClient*>(pane));
}

void OMScriptView::Notify(const OBNotification& notification)
{
    // A hidden panel, as a window being opened is, catches up at the first tick it shows.
    if (!IsVisible()) {
        mControlsDue = true;
        return;
    }
    const std::string name = notification.GetName();
    if (name == kElementsChanged) {
        RefillElementMenu();
    } else if (name == kUndoOccurred && !IsTargeted()) {
        // Undone through another panel: this one takes up the selection the undo left.
        if (OMScriptDisplay* pane = GetScriptPane())
            pane->SelectionMayHaveChanged();
        Refresh();
    } else if (name == kParagraphStyleChanged) {
        // The flag is cleared as it is read, so a key that reported no change costs no update.
        if (std::exchange(mControlsAfterKey, false))
            UpdateControls();
    } else {
        // Selection and script changes end here, and so does an undo made while this panel has the
        // keys. A key that moves the selection and then scrolls sets the flag twice, yet the
        // labels are read once, when kParagraphStyleChanged arrives.
        mPageCountDue = true;
        // A key tells of its selection and then of its scroll: the labels are read once, as it ends.
        if (OMKeyRedraw::KeyPane() == GetTextPane())
            mControlsAfterKey = true;
        else
            UpdateControls();
    }
}

void OMScriptView::UpdateControls()
{
    OMTextView::UpdateControls();
    OMScriptDisplay* pane = GetScriptPane();
    OBSPText* text = GetSPText();
    if (!pane || !text)
        return;
    // The start of the selection decides the element: a selection from 40 to 90 shows the element
    // at 40.
    const OBGenericRange<int> selection = pane->GetSelectionPair();
    if (!ShowDiagnosticLabel(selection))
        UpdateElementButton(text->FindElementAt(OBRangeSpec(selection.mStart)));
    UpdateSceneButton();
}

void OMScriptView::RefillElementMenu()
{
    if (OBSPText* text = GetSPText(); text && mElementButton)
        FillElementMenu(mElementButton->GetMacMenuHandle(), nullptr, text->Elements());
}

void OMScriptView::UpdateElementButton(const OBElement* element)
{
    if (!mElementButton)
        return;
    if (!element) {
        mElementButton->SetDescriptor(OBOmbrelString(kNoElementString));
        mElementButton->SetCurrentMenuItem(0);
        return;
    }
    const std::string name = element->GetDisplayName();
    // An unchanged name leaves the button alone. A diagnostic label left on it differs from the
    // name, so it is replaced here once the keys are released.
    if (name == mElementButton->GetDescriptor())
        return;
    // Menu items count from 1, so the element at index 0 is item 1; item 0, used above, selects
    // none.
    mElementButton->SetCurrentMenuItem(GetSPText()->Elements().IndexOfElement(element) + 1);
    mElementButton->SetDescriptor(name);
}

void OMScriptView::UpdateSceneButton()
{
    if (!mSceneButton)
        return;
    // UpdateControls has already made sure that there is a screenplay text.
    OBSPText& text = *GetSPText();
    // A key leaves the list to be rebuilt at idle, which tells this view again at far less cost than asking the
    // stale list, which walks scenes: the label shown stays until then.
    if (text.Script().IsSceneListRebuildDue() && !mSceneButton->GetDescriptor().empty())
        return;
    // With a rebuild due, this is reached only while the button is still blank, so a new panel
    // gets a label without waiting for idle.
    const std::int32_t offset = ReferenceOffset();
    std::string number = text.Data().Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(offset));
    // An unnumbered scene is told by its heading's place among the script's scenes; an empty script has none.
    if (const std::int32_t scene = text.Script().SceneIndexOfParagraph(offset);
        number.empty() && scene >= 0 && scene < text.Script().GetSceneCount())
        number = std::to_string(scene + 1);
    // A paragraph in the scene at index 4 with no number of its own shows the prefix and 5. An
    // index below 0, or at or past the scene count, leaves the number empty and gives the no-scene
    // label.
    SetSceneLabel(number.empty() ? OBOmbrelString(kNoSceneString) : OBOmbrelString(kScenePrefixString) + number);
}

void OMScriptView::SetSceneLabel(const std::string& label)
{
    // A panel without the keys comes here on each tick while visible, so an unchanged label must
    // not touch the button.
    if (mSceneButton && label != mSceneButton->GetDescriptor())
        mSceneButton->SetDescriptor(label);
}

bool OMScriptView::ShowDiagnosticLabel(const OBGenericRange<int>& selection)
{
    // Command and Option must both be down. Shift then shows where the selection starts, and
    // Control the scroll origin, such as 0,1440; Shift is tested first and wins if both are held.
    // False lets the caller show the element's name.
    if (!mElementButton || !OBKey::IsKeyDown(OBKey::kCommandKeyCode) || !OBKey::IsKeyDown(OBKey::kOptionKeyCode))
        return false;
    if (OBKey::IsKeyDown(OBKey::kShiftKeyCode)) {
        mElementButton->SetDescriptor(std::to_string(selection.mStart));
        return true;
    }
    if (OBKey::IsKeyDown(OBKey::kControlKeyCode)) {
        const OBGenericPoint<int> position = GetTextPane()->ScrollOrigin();
        mElementButton->SetDescriptor(std::to_string(position.mX) + "," + std::to_string(position.mY));
        return true;
    }
    return false;
}

void OMScriptView::SyncScrollFrom(OMView& other)
{
    // Only another script panel's scroll origin is copied; a view passed to itself has nothing to
    // follow.
    if (&other == this || other.GetPanelType() != kScriptPanel)
        return;
    auto* otherPane = dynamic_cast<OMTxeTextPP*>(other.GetDisplayPane());
    if (OMTxeTextPP* pane = GetTextPane(); pane && otherPane)
        pane->SetScrollPosition(otherPane->ScrollOrigin());
}

void OMScriptView::RefreshScrollBars()
{
    if (OMTxeTextPP* pane = GetTextPane()) {
        pane->FocusDraw();
        pane->UpdateScrollBars();
    }
}

void OMScriptView::PanelInstalled()
{
    if (OMTxeTextPP* pane = GetTextPane(); pane && pane->Text()) {
        pane->FocusDraw();
        pane->RevealSelection();
        pane->UpdateScrollBars();
    }
    // Done even when no text is plugged in, unlike the scrolling above.
    AttachRuler();
    UpdateControls();
}

void OMScriptView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                     std::string& name)
{
    if (GetSPDocument()) {
        OBCommandUIObject status(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
        if (FindScriptCommandStatus(status))
            return;
    }
    // Reached when there is no screenplay document or the script does not know the command. This
    // asks LCommander directly, passing over OMTextView.
    LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMScriptView::TimeFired()
{
    // Each flag is cleared as it is read, so many edits between two ticks bring one recount.
    // Below, visibility is tested before mControlsDue is read, so a hidden panel keeps that flag
    // until it shows.
    if (std::exchange(mPageCountDue, false))
        RecountPages();
    // Beside the panel with the keys, this one's labels follow what it last drew.
    if (IsVisible() && (std::exchange(mControlsDue, false) || !IsTargeted()))
        UpdateControls();
    if (!std::exchange(mRefreshPending, false))
        return;
    if (OMScriptDisplay* pane = GetScriptPane()) {
        // The pane takes up its selection before it is redrawn, so that the drawing shows the
        // current one.
        pane->SelectionMayHaveChanged();
        pane->Refresh();
    }
}
