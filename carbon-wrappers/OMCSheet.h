// A window shown as a sheet of a parent window: only the parent is blocked while it shows.
#pragma once

#include "carbon-wrappers/OMCWindow.h"

class OMCSheet : public OMCWindow {
public:
    // The parent is not owned and must outlive the sheet's showing.
    OMCSheet(const std::string& nibName, const std::string& windowName, OMCWindow* parent);
    OMCSheet(WindowRef window, OMCWindow* parent);
    ~OMCSheet() override;

    void Show() override;
    void Hide() override;

    OMCWindow* GetParent() const { return mParent; }
    void SetParent(OMCWindow* parent) { mParent = parent; }

private:
    OMCWindow* mParent;
};
