// The application's one find panel: its values, the Find and Go To pages over them and the window that shows
// them. The program makes it at start-up and keeps it until quit; the window is made when first shown.
#pragma once

#include "Common/script-pane/OBFindDialog.h"
#include "Core/Common/values/OBGenericRect.h"

#include <memory>

class OMFindController;
class OMFindReplacePage;
class OMFindWindow;
class OMGotoPage;

class OMFindDialog : public OBFindDialog {
public:
    OMFindDialog();
    ~OMFindDialog() override;

    void Show(int page) override;
    void FindAgain() override;
    void UseSelectionForFind() override;
    std::string GetFindText() override;

    // A search text another program left in the shared find buffer becomes the panel's.
    void AppActivated();
    bool IsVisible() const;
    OBGenericRect<int> GetWindowBounds() const;

    OMFindController& GetController() { return *mController; }
    // Throws OBException when the panel's window is missing from the program's layouts.
    OMFindWindow& GetWindow();

private:
    std::unique_ptr<OMFindController> mController;
    std::unique_ptr<OMFindReplacePage> mFindPage;
    std::unique_ptr<OMGotoPage> mGotoPage;
    std::unique_ptr<OMFindWindow> mWindow;
};
