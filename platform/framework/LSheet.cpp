#include "platform/framework/LSheet.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LayoutPanes.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <QJsonArray>
#include <QJsonObject>

// Kept alive while the window reads it.
struct LSheet::Description {
    explicit Description(ResIDT viewID) : json(UReanimator::GetViewDescription(viewID)), stream(json) {}

    QJsonObject json;
    mutable LStream stream;
};

LSheet::LSheet(ResIDT viewID, LWindow& parent) : LSheet(Description(viewID), viewID, parent) {}

LSheet::LSheet(const Description& description, ResIDT viewID, LWindow& parent)
    : LDialogBox(description.stream), mParent(parent), mViewID(viewID)
{
    SetSuperCommander(LApplication::GetCurrent());
    PlaceChanged();
    ReanimatePanes(description.json["panes"].toArray(), *this);
    LDialogBox::FinishCreateSelf();
    UReanimator::LinkListenerToBroadcasters(*this, *this, viewID);
    // The panes show with the window whenever it is shown on its parent; the window itself stays hidden till then.
    LView::Show();
}

LSheet::~LSheet() = default;

void LSheet::ThrowMissingPane(PaneIDT paneID) const
{
    throw OBException("View " + std::to_string(mViewID) + " lacks pane " + std::to_string(paneID), -1);
}
