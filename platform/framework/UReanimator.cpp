/*
 * Turns numbered view descriptions into live panes and windows, and finds menus, text traits and
 * listener links in the same layout. Creation goes in a fixed order: fetch the description, build
 * the whole pane tree, check the type of its root, put it in place, and only then finish the
 * panes. Layout picks the source for all of this, so a change through UseLayout affects each later
 * call.
 */
#include "platform/framework/UReanimator.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/LayoutPanes.h"
#include "platform/framework/URegistrar.h"

#include <QJsonObject>

#include <string>

namespace {

IBNibRef sLayoutInUse = nullptr;

IBNibRef ApplicationLayout(CFStringRef name)
{
    IBNibRef nib = nullptr;
    CreateNibReferenceWithCFBundle(CFBundleGetMainBundle(), name, &nib);
    return nib;
}

QJsonObject ViewDescription(IBNibRef layout, ResIDT viewID)
{
    QJsonObject description;
    if (!FindViewDescription(layout, viewID, description))
        throw OBException("There is no view " + std::to_string(viewID), -1);
    return description;
}

} // namespace

void UReanimator::UseLayout(IBNibRef nib)
{
    sLayoutInUse = nib;
}

IBNibRef UReanimator::Layout()
{
    if (sLayoutInUse)
        return sLayoutInUse;
    // Looked up once, on the first call that finds no layout in use; the result is kept for the
    // rest of the process.
    static const IBNibRef application = ApplicationLayout(CFSTR("Views"));
    return application;
}

LView* UReanimator::CreateView(ResIDT viewID, LView& superView)
{
    std::vector<LPane*> made;
    std::unique_ptr<LPane> pane = ReanimatePane(ViewDescription(Layout(), viewID), made);
    // Checked while the tree still belongs to `pane`, so a throw destroys it and leaves the
    // superview untouched.
    if (!dynamic_cast<LView*>(pane.get()))
        throw OBException("View " + std::to_string(viewID) + " is no view", -1);
    auto* view = static_cast<LView*>(superView.AddSubPane(std::move(pane)));
    FinishCreatePanes(made);
    return view;
}

std::unique_ptr<LWindow> UReanimator::CreateWindow(ResIDT viewID, LCommander* superCommander)
{
    std::vector<LPane*> made;
    std::unique_ptr<LPane> pane = ReanimatePane(ViewDescription(Layout(), viewID), made);
    if (!dynamic_cast<LWindow*>(pane.get()))
        throw OBException("View " + std::to_string(viewID) + " is no window", -1);
    std::unique_ptr<LWindow> window(static_cast<LWindow*>(pane.release()));
    // The commander and the place are set before FinishCreatePanes, so a pane's FinishCreate
    // already finds the window in its chain.
    window->SetSuperCommander(superCommander);
    window->PlaceChanged();
    FinishCreatePanes(made);
    return window;
}

void UReanimator::LinkListenerToBroadcasters(LListener& listener, LView& container, ResIDT linksID)
{
    for (const PaneIDT paneID : GetListenerLinks(Layout(), linksID))
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(container.FindPaneByID(paneID)))
            broadcaster->AddListener(&listener);
}

QJsonObject UReanimator::GetViewDescription(ResIDT viewID)
{
    return ViewDescription(Layout(), viewID);
}

MenuRef UReanimator::CreateMenu(MenuID menuID)
{
    static const IBNibRef menus = ApplicationLayout(CFSTR("Menus"));
    MenuRef menu = nullptr;
    // The layout in use comes first, so its menu hides one of the same number in "Menus".
    if (CreateMenuFromNibWithID(Layout(), menuID, &menu) != noErr)
        CreateMenuFromNibWithID(menus, menuID, &menu);
    return menu;
}

bool UReanimator::FindTextTraits(ResIDT traitsID, QJsonObject& outTraits)
{
    return ::FindTextTraits(Layout(), traitsID, outTraits);
}
