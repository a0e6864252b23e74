/*
 * Shows and hides a window as a sheet through the toolbox's sheet calls, with a null parent passed
 * on when none is set.
 */
#include "carbon-wrappers/OMCSheet.h"

OMCSheet::OMCSheet(const std::string& nibName, const std::string& windowName, OMCWindow* parent)
    : OMCWindow(nibName, windowName), mParent(parent)
{
}

OMCSheet::OMCSheet(WindowRef window, OMCWindow* parent) : OMCWindow(window), mParent(parent) {}

OMCSheet::~OMCSheet()
{
    // The sheet is taken down while the base class still holds the window.
    HideSheetWindow(GetWindowRef());
}

void OMCSheet::Show()
{
    ShowSheetWindow(GetWindowRef(), mParent ? mParent->GetWindowRef() : nullptr);
}

void OMCSheet::Hide()
{
    HideSheetWindow(GetWindowRef());
}
