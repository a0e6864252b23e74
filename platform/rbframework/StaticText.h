// A line of text the user reads; "&" shows as it stands.
#pragma once

#include "platform/rbframework/Color.h"
#include "platform/rbframework/Control.h"

#include <string>

class StaticText : public Control {
public:
    enum class Align { Left, Center, Right };

    explicit StaticText(const std::string& text = {});

    std::string Text() const;
    void SetText(const std::string& text);
    Color TextColor() const { return mTextColor; }
    void SetTextColor(Color color);
    void SetTextAlign(Align align);
    // Several lines: the text wraps at the control's width, from its top.
    bool Multiline() const { return mMultiline; }
    void SetMultiline(bool multiline);

private:
    Color mTextColor;
    bool mMultiline = false;
};
