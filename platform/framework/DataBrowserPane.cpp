/*
 * Serves as its view's client and builds the widget from the subclass's settings.
 */
#include "platform/framework/DataBrowserPane.h"

#include <QWidget>

DataBrowserPane::DataBrowserPane(LStream& stream) : LControlPane(stream), mView(*this) {}

std::unique_ptr<QWidget> DataBrowserPane::MakeWidget()
{
    return mView.MakeWidget(GetViewSettings());
}
