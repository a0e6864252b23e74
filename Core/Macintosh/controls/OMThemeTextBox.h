// Static text in the interface font, wrapped in its frame with a chosen justification, drawn dimmed
// while the box is disabled when it is set to.
#pragma once

#include "platform/toolbox/CoreFoundation.h"
#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

#include <string>

class OMThemeTextBox : public LPane {
public:
    enum Justification : SInt16 { kDefault = 0, kCenter = 1, kRight = -1, kLeft = -2 };
    static constexpr ClassIDT class_ID = FourCC("OMtb");

    // The description's "title" is the text and its "justification" one of the codes above.
    explicit OMThemeTextBox(LStream& stream);
    OMThemeTextBox(const Drawing::Rect& frame, PaneIDT paneID, SInt16 justification, bool dimWhenDisabled = true);

    // At most 255 characters, as a Pascal string holds.
    std::string GetDescriptor() const;
    // Mac OS Roman text.
    void SetDescriptor(const std::string& text);
    void SetCFDescriptor(CFStringRef text);

protected:
    void DrawSelf(Drawing::Port& port) override;

private:
    std::string mText;
    SInt16 mJustification;
    bool mDimWhenDisabled;
};
