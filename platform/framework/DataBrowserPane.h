// A framework control pane whose widget is a data browser view: its subclass is the view's client and gives the
// view's columns and manner.
#pragma once

#include "platform/toolbox/DataBrowserView.h"
#include "platform/framework/LControls.h"

#include <memory>

class DataBrowserPane : public LControlPane, protected DataBrowserClient {
public:
    explicit DataBrowserPane(LStream& stream);

protected:
    virtual DataBrowserView::Settings GetViewSettings() const = 0;
    DataBrowserView& GetView() { return mView; }
    const DataBrowserView& GetView() const { return mView; }

private:
    std::unique_ptr<QWidget> MakeWidget() override;

    DataBrowserView mView;
};
