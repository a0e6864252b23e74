/*
 * Owns a progress window made by the dialog factory and passes text and the cancel state through.
 * Cancelling stops nothing by itself: the working code has to ask WasCancelled.
 */
#include "Core/Common/questions/OBProgressWindowHandle.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressDialog.h"

OBProgressWindowHandle::OBProgressWindowHandle(const std::string& title, const std::string& message)
    : mWindow(OBDialogFactory::Get().CreateProgressWindow(title, message))
{
}

OBProgressWindowHandle::~OBProgressWindowHandle() = default;

void OBProgressWindowHandle::SetText(const std::string& text)
{
    mWindow->SetMessage(text);
}

bool OBProgressWindowHandle::WasCancelled() const
{
    return mWindow->IsCancelled();
}
