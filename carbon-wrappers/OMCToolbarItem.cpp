/*
 * Applies settings to toolbar items and brings them in step with their commands. An update enters
 * through OMCToolbarItem, which passes it to the implementation; that one reads the command ID
 * back from the toolbar item, asks the updater about it and sets the result for one window. The ID
 * lives in the item, not in these classes, so it has to be set before an update can ask about the
 * right command.
 */
#include "carbon-wrappers/OMCToolbarItem.h"

#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCToolbarImageRegistry.h"

#include "Core/Common/base/OBException.h"

std::string OMCToolbarItemWrapper::GetIdentifier() const
{
    return OMCString(HIToolbarItemCopyIdentifier(mItem), true).ToStdString();
}

void OMCToolbarItemWrapper::SetMenu(const OMCMenu& menu)
{
    HIToolbarItemSetMenu(mItem, menu.GetMenuRef());
}

MenuCommand OMCToolbarItemWrapper::GetCommandID() const
{
    MenuCommand command = 0;
    HIToolbarItemGetCommandID(mItem, &command);
    return command;
}

void OMCToolbarItemWrapper::SetEnabled(bool enabled, WindowRef window)
{
    // The arguments are the bits to set, then the bits to clear: enabling sets none and clears the
    // disabled bit, disabling does the reverse.
    HIToolbarItemChangeAttributesInWindow(mItem, window, enabled ? 0 : kHIToolbarItemDisabled, enabled ? kHIToolbarItemDisabled : 0);
}

void OMCToolbarItemWrapper::SetLabel(const std::string& label)
{
    const OMCString text(label);
    HIToolbarItemSetLabel(mItem, text.Get());
}

void OMCToolbarItemWrapper::Configure(const std::string& label, CGImageRef image, MenuCommand command)
{
    SetLabel(label);
    SetImage(image);
    SetCommandID(command);
}

void OMCToolbarItem::UpdateStatus(OMCCommandStateUpdater& source, WindowRef window)
{
    OB_ASSERT(mImp != nullptr, "carbon-wrappers/OMCToolbarItem");
    mImp->UpdateStatus(source, window);
}

void OMCCommandToolbarItem::UpdateStatus(OMCCommandStateUpdater& source, WindowRef window)
{
    SetEnabled(source.GetCommandStatus(GetCommandID()).enabled, window);
}

void OMCToolbarToggleItem::UpdateStatus(OMCCommandStateUpdater& source, WindowRef window)
{
    // The base class deals with the enabled flag; the second query below is for the checked flag.
    OMCCommandToolbarItem::UpdateStatus(source, window);
    SetToggleImage(source.GetCommandStatus(GetCommandID()).checked);
}

bool OMCToolbarToggleItem::SetToggleImage(bool checked)
{
    const std::string name = checked ? OMCToolbarImageRegistry::GetOnImage(GetItemRef()) : OMCToolbarImageRegistry::GetOffImage(GetItemRef());
    if (name.empty())
        return false;
    const OMCImage image(name, CFBundleGetMainBundle());
    return HIToolbarItemSetImage(GetItemRef(), image.GetCGImage()) == noErr;
}
