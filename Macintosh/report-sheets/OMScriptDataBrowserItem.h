// A row of the script report's sheet: one element of the script, shown by its display name beside its box.
#pragma once

#include "Common/elements/OBElement.h"
#include "Macintosh/report-sheets/OMCheckedDataBrowserItem.h"

class OMScriptDataBrowserItem : public OMCheckedDataBrowserItem {
public:
    explicit OMScriptDataBrowserItem(const OBElement& element) : mElement(element) {}

    const OBElement& GetElement() const { return mElement; }
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;

private:
    OBElement mElement;
};
