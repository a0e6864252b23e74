#include "Macintosh/scene-panes/OMIndexCardsView.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/scene-panes/OMVerticalWheel.h"
#include "Macintosh/script-window/OMSPWindow.h"

OMIndexCardsView::OMIndexCardsView(LStream& stream) : OMView(stream) {}

void OMIndexCardsView::FinishCreateSelf()
{
    OMView::FinishCreateSelf();
    mCards = dynamic_cast<OMIndexCardPane*>(FindPaneByID(kTableID));
    if (mCards != nullptr)
        mCards->AddAttachment(std::make_unique<OMVerticalWheel>([this](int delta) { ScrollWheel(delta); }));
}

int OMIndexCardsView::GetPanelType()
{
    return mCards != nullptr ? mCards->GetPanelType() : kIndexCardsPanel;
}

OBDisplayPane* OMIndexCardsView::GetDisplayPane()
{
    return mCards;
}

LCommander* OMIndexCardsView::GetTargetCommander()
{
    return mCards;
}

void OMIndexCardsView::EndEditing()
{
    if (mCards != nullptr)
        mCards->EndEditing();
}

void OMIndexCardsView::CommitEditing()
{
    if (mCards != nullptr)
        mCards->CommitEditing();
}

bool OMIndexCardsView::IsTargeted()
{
    return mCards != nullptr && mCards->IsPaneOrEditorTarget();
}

void OMIndexCardsView::PanelInstalled()
{
    if (mCards == nullptr)
        return;
    if (!mSetUp) {
        OBSPDocument* document = OMSPWindow::DocumentOfView(*this);
        if (document == nullptr)
            return;
        mSetUp = true;
        mCards->SetUpForScript(document->GetScript());
    }
    RefreshScenes();
}

void OMIndexCardsView::Show()
{
    OMView::Show();
    if (mSetUp)
        RefreshScenes();
}

void OMIndexCardsView::RefreshScenes()
{
    if (OBScript* script = mCards->GetScript())
        script->UpdateSceneListNow();
    mCards->AdjustRows();
}

void OMIndexCardsView::ScrollWheel(int delta)
{
    if (mCards != nullptr)
        mCards->ScrollBy(delta >= 0 ? -kWheelStep : kWheelStep);
}

void OMIndexCardsView::ClickSelf(const EventRecord&, Drawing::Point)
{
    if (mCards != nullptr && !mCards->IsPaneOrEditorTarget())
        LCommander::SwitchTarget(mCards);
}
