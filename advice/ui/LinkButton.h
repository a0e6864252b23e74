// A button of the link pool: laid over a link's text on the page, parked while the page does not need it.
#pragma once

#include "advice/ui/TextButton.h"

namespace advice {

class LinkButton : public TextButton {
public:
    static constexpr const char* kName = "LinkButton";

    // Hidden and disabled at its designed place, inside `canvas`.
    void ApplyDesign(Control& canvas) { TextButton::ApplyDesign(canvas, {53, 51, 541, 22}); }
};

} // namespace advice
