// One stationery file in the New document dialog's list: its name beside a template's icon.
#pragma once

#include "Macintosh/controls/LDataBrowser.h"

#include <string>
#include <utility>

class OMTemplateDataItem : public LDataBrowserItem {
public:
    // The name is the file's, UTF-8; the icon the path of its image (empty for none).
    OMTemplateDataItem(std::string name, std::string icon) : mName(std::move(name)), mIcon(std::move(icon)) {}

    const std::string& GetName() const { return mName; }
    bool IsSelected() const { return mSelected; }

    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;
    void ItemNotification(DataBrowserItemNotification message) override;

private:
    std::string mName;
    std::string mIcon;
    bool mSelected = false;
};
