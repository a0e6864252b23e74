// A button of the history bar: it leads back to a page visited before.
#pragma once

#include "advice/ui/TextButton.h"

namespace advice {

class BackButton : public TextButton {
public:
    static constexpr const char* kName = "BackButton";

    // Hidden and disabled at its designed place, inside `canvas`.
    void ApplyDesign(Control& canvas) { TextButton::ApplyDesign(canvas, {23, 438, 342, 22}); }
};

} // namespace advice
