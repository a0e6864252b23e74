/*
 * Wraps a scene pane found by its ID and forwards panel calls to it, answering with defaults when
 * the pane is missing. The pane is found on creation, but receives its script only in
 * PanelInstalled, once the window's document can be reached. From then on each installation and
 * each showing refreshes the scene list and the rows.
 */
#include "Macintosh/scene-panes/OMIndexCardsView.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/scene-panes/OMVerticalWheel.h"
#include "Macintosh/script-window/OMSPWindow.h"

OMIndexCardsView::OMIndexCardsView(LStream& stream) : OMView(stream) {}

void OMIndexCardsView::FinishCreateSelf()
{
    OMView::FinishCreateSelf();
    mPane = dynamic_cast<OMScenePane*>(FindPaneByID(kTableID));
    // The attachment calls back through a pointer to this view, so it must not outlive the view.
    if (mPane != nullptr)
        mPane->AddAttachment(std::make_unique<OMVerticalWheel>([this](int delta) { ScrollWheel(delta); }));
}

OMIndexCardPane* OMIndexCardsView::GetCardPane() const
{
    return dynamic_cast<OMIndexCardPane*>(mPane);
}

int OMIndexCardsView::GetPanelType()
{
    return mPane != nullptr ? mPane->GetScenePane()->GetPanelType() : kIndexCardsPanel;
}

OBDisplayPane* OMIndexCardsView::GetDisplayPane()
{
    return mPane != nullptr ? mPane->GetScenePane() : nullptr;
}

LCommander* OMIndexCardsView::GetTargetCommander()
{
    return mPane;
}

void OMIndexCardsView::EndEditing()
{
    if (mPane != nullptr)
        mPane->GetScenePane()->EndEditing();
}

void OMIndexCardsView::CommitEditing()
{
    if (mPane != nullptr)
        mPane->GetScenePane()->CommitEditing();
}

bool OMIndexCardsView::IsTargeted()
{
    return mPane != nullptr && mPane->IsPaneOrEditorTarget();
}

void OMIndexCardsView::PanelInstalled()
{
    if (mPane == nullptr)
        return;
    // The flag is set only after a document was found, so an installation without one leaves the
    // setup to the next.
    if (!mSetUp) {
        OBSPDocument* document = OMSPWindow::DocumentOfView(*this);
        if (document == nullptr)
            return;
        mSetUp = true;
        mPane->ShowScript(document->GetScript());
    }
    RefreshScenes();
}

void OMIndexCardsView::Show()
{
    OMView::Show();
    // mSetUp also implies that mPane exists, which RefreshScenes uses without testing.
    if (mSetUp)
        RefreshScenes();
}

void OMIndexCardsView::RefreshScenes()
{
    OBScenePane& pane = *mPane->GetScenePane();
    // The scene list has to be current before the rows are counted from it.
    if (OBScript* script = pane.GetScript())
        script->UpdateSceneListNow();
    pane.AdjustRows();
}

void OMIndexCardsView::ScrollWheel(int delta)
{
    if (mPane != nullptr)
        mPane->GetScenePane()->ScrollBy(delta >= 0 ? -kWheelStep : kWheelStep);
}

void OMIndexCardsView::ClickSelf(const EventRecord&, Drawing::Point)
{
    // A summary being edited keeps the keys; only when neither the pane nor its editor has them
    // does the pane take them.
    if (mPane != nullptr && !mPane->IsPaneOrEditorTarget())
        LCommander::SwitchTarget(mPane);
}
