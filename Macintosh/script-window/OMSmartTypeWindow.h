// The smart type window on screen: a frameless list beside the caret that never takes the focus, so that typing
// goes on in the script; a click on a row accepts it.
#pragma once

#include "Common/smart-type/OBSmartTypeWindow.h"

#include <memory>

class LWindow;
class OMSmartTypeTable;

class OMSmartTypeWindow : public OBSmartTypeWindow {
public:
    OMSmartTypeWindow();
    ~OMSmartTypeWindow() override;

    // A click on the row at the index.
    void RowClicked(std::int32_t index);

protected:
    void ShowWindow(const std::string& title, const OBGenericPoint<int>& position) override;
    void HideWindow() override;
    void RowsChanged() override;
    void SelectionChanged() override;

private:
    int NeededWidth() const;

    std::unique_ptr<LWindow> mWindow;
    OMSmartTypeTable* mTable = nullptr;
};
