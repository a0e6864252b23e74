// A row of a report sheet's list with a check box: ticked, the row's kind goes into the report. A row starts ticked.
#pragma once

#include "Macintosh/controls/LDataBrowser.h"

class OMCheckedDataBrowserItem : public LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kCheckProperty = FourCC("cbox");

    bool IsChecked() const { return mChecked != 0; }
    void SetChecked(bool checked) { mChecked = checked ? 1 : 0; }

    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;
    OSStatus SetData(DataBrowserPropertyID property, const LDataBrowserItemData& data) override;

private:
    SInt32 mChecked = 1;
};
