// The New document dialog (view 5100): one control per category folder of the stationery, and the templates of the
// chosen category in a list. OK, a double click or Return on a template makes it the default template; the caller
// then starts a document from it. OK on no template keeps the dialog open.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "platform/framework/LPane.h"
#include "platform/framework/StDialogHandler.h"

class LCommander;
class OMTemplateControl;
class OMTemplateControlTable;
class OMTemplateDataBrowser;

class OMNewDocDialog : public StDialogHandler {
public:
    static constexpr ResIDT kViewID = 5100;
    static constexpr PaneIDT kControlsID = 1;
    static constexpr PaneIDT kBrowserID = 3;
    static constexpr PaneIDT kOKButtonID = 900;

    // Throws OBException when the dialog is missing from the program's layouts.
    explicit OMNewDocDialog(LCommander* superCommander);
    ~OMNewDocDialog() override;

    // Asks the user through the interaction service; the template chosen, stored as the default, or an empty spec.
    OBFileSpec Run();

    OMTemplateControlTable& GetControls() const { return mControls; }
    OMTemplateDataBrowser& GetBrowser() const { return mBrowser; }

    void ListenToMessage(MessageT message, void* parameter) override;

private:
    void FillCategories();
    void ShowCategory(const OMTemplateControl& control);
    // False when no template is chosen: the dialog stays open.
    bool OpenSelectedTemplate();
    void UpdateOK();

    OMTemplateControlTable& mControls;
    OMTemplateDataBrowser& mBrowser;
    OBFileSpec mChosen;
};
