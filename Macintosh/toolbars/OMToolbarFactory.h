// The toolbars of the document windows: which items a kind of window offers and shows at first, how each item is set
// up, and the one arrangement all open toolbars of a kind share, kept in the preferences under the toolbar's
// identifier.
#pragma once

#include "carbon-wrappers/OMCToolbar.h"

#include <string>
#include <vector>

class OMToolbarFactory : public OMCToolbarFactoryInterface {
public:
    static constexpr const char* kItemsKeySuffix = " Items";

    OMCToolbarItemImp* CreateItemImp(OMCToolbar& toolbar, CFStringRef identifier, HIToolbarItemRef item) override;
    bool ConfigureItem(OMCToolbarItemWrapper& item) override;
    void GetDefaultIdentifiers(CFMutableArrayRef identifiers) override;
    void GetAllowedIdentifiers(CFMutableArrayRef identifiers) override;
    // Configurable, showing the arrangement last stored for the identifier.
    OMCToolbar* CreateToolbar(CFStringRef identifier) override;
    // Stores the toolbar's arrangement and gives it to every other open toolbar of the same identifier.
    void ItemsChanged(OMCToolbar& toolbar) override;

    virtual std::vector<std::string> DefaultItems() const = 0;
    virtual std::vector<std::string> AllowedItems() const = 0;
    // The stored arrangement of the identifier, cleaned: only allowed items, each once but for spacers; the default
    // arrangement when nothing usable is stored.
    std::vector<std::string> StoredItems(const std::string& toolbarIdentifier) const;
    // Asks the user for a new arrangement of the toolbar; a cancel changes nothing.
    void Customize(OMCToolbar& toolbar);

private:
    std::vector<std::string> Cleaned(const std::vector<std::string>& identifiers) const;
    void Synchronize(OMCToolbar& toolbar);
};
