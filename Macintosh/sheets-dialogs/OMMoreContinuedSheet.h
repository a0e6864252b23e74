// The sheet that edits a script's more-and-continued marks on a working copy, given to the script on OK.
#pragma once

#include "Common/dialogs/OBMoreContinuedDialog.h"
#include "platform/framework/LSheet.h"

#include <memory>

class OMShownSheet;

class OMMoreContinuedSheet : public LSheet, public OBMoreContinuedDialog {
public:
    static constexpr ResIDT kViewID = 2000;
    static constexpr MessageT msg_Font = FourCC("FONT");

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMMoreContinuedSheet(OBSPDocument& document, LWindow& window);
    ~OMMoreContinuedSheet() override;

    bool IsOpen() const { return mShown != nullptr; }
    void ListenToMessage(MessageT message, void* parameter) override;

private:
    void Fill();
    void Accept();
    void ChooseFont();
    void ShowFont();

    std::unique_ptr<OMShownSheet> mShown;
};
