// A modal dialog that its asker built and the interaction service runs: the messages of its controls go to the
// asker until one of them is OK or Cancel. Its controls are reached by their pane IDs, so that a scripted user
// can look at them and change them as the real one would.
#pragma once

#include <cstdint>
#include <string>

class OBModalDialog {
public:
    static constexpr std::int32_t kOK = 900;
    static constexpr std::int32_t kCancel = 901;

    virtual ~OBModalDialog() = default;

    // Shows the dialog, hands it the user's messages until OK or Cancel, hides it and answers which.
    virtual std::int32_t RunModal() = 0;

    // 0, "" and false for a pane the dialog lacks.
    virtual std::int32_t GetValue(std::int32_t paneID) const = 0;
    // An edit field's text, a pop-up's chosen item or a button's title.
    virtual std::string GetText(std::int32_t paneID) const = 0;
    virtual bool IsEnabled(std::int32_t paneID) const = 0;

    // As the user changes the control, which tells the asker of it; false for a pane the dialog lacks.
    virtual bool SetValue(std::int32_t paneID, std::int32_t value) = 0;
    // An edit field takes the text; a pop-up chooses the item of that text.
    virtual bool SetText(std::int32_t paneID, const std::string& text) = 0;
    // As if a control had sent the message; OK and Cancel end the dialog.
    virtual void Send(std::int32_t message) = 0;
};
