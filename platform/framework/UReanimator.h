// Views and dialogs made from numbered view resources, and the listener links that wire a
// listener to the controls of a view. The resources come from the application's "Views" layout
// unless another layout is in use.
#pragma once

#include "platform/toolbox/Layouts.h"
#include "platform/framework/LBroadcaster.h"

#include <memory>

class LCommander;
class LView;
class LWindow;
class QJsonObject;

using ResIDT = SInt16;

class UReanimator {
public:
    // The layout stays the caller's; null goes back to the application's own.
    static void UseLayout(IBNibRef nib);

    // Makes the view with its panes inside `superView`, which owns it; its panes are finished
    // once all of them are in place. Throws OBException when there is no such view or any pane
    // of it is malformed, and then nothing is added.
    static LView* CreateView(ResIDT viewID, LView& superView);
    // A window of a registered window class, with its panes, hidden; thrown at as CreateView.
    static std::unique_ptr<LWindow> CreateWindow(ResIDT viewID, LCommander* superCommander);
    // Every pane inside `container` that the links of that number name and that broadcasts
    // gets the listener; names of panes that are missing or do not broadcast are passed over.
    static void LinkListenerToBroadcasters(LListener& listener, LView& container, ResIDT linksID);

    // The description of a numbered view; throws OBException when there is none.
    static QJsonObject GetViewDescription(ResIDT viewID);

    // A new menu (the caller releases it) with that number from the layout in use, else from the application's
    // "Menus" layout; null when neither has it.
    static MenuRef CreateMenu(MenuID menuID);

    // The numbered text traits of the layout; false when it has none of that number.
    static bool FindTextTraits(ResIDT traitsID, QJsonObject& outTraits);

private:
    static IBNibRef Layout();
};
