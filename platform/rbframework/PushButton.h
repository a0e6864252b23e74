// A push button. The default button answers Return and the cancel button Escape where no control of its
// window takes the key.
#pragma once

#include "platform/rbframework/ButtonControl.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class PushButton : public ButtonControl {
public:
    explicit PushButton(const std::string& caption = {});

    bool Default() const { return mDefault; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return mCancel; }
    void SetCancel(bool isCancel) { mCancel = isCancel; }
    // As a click: raises Action when the button is enabled.
    void Push();

    RBEvent<void()> Action;

protected:
    PushButton(QAbstractButton* button, const std::string& caption);

private:
    bool mDefault = false;
    bool mCancel = false;
};
