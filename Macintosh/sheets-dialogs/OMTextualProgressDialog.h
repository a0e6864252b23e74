// A dialog that shows a text and a status line and closes on OK; while it is the target only
// the About command is enabled.
#pragma once

#include "platform/framework/LDialogBox.h"
#include "platform/framework/URegistrar.h"

class LStaticText;

class OMTextualProgressDialog : public LDialogBox {
public:
    static constexpr ClassIDT class_ID = FourCC("IPrG");
    static constexpr PaneIDT kTextPaneID = FourCC("TEXT");
    static constexpr PaneIDT kStatusPaneID = FourCC("STUS");

    explicit OMTextualProgressDialog(LStream& stream);

    // Null when the dialog's description has no such pane.
    LStaticText* GetTextPane() const { return mTextPane; }
    LStaticText* GetStatusPane() const { return mStatusPane; }

    void ListenToMessage(MessageT message, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    void FinishCreateSelf() override;

private:
    LStaticText* mTextPane = nullptr;
    LStaticText* mStatusPane = nullptr;
};
