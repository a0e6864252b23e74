// Numbered text traits of the layout in use, applied to a drawing port: font, size, face, colour and justification.
#pragma once

#include "platform/drawing/DrawingPort.h"
#include "platform/drawing/DrawingTypes.h"
#include "platform/toolbox/MacTypes.h"

class UTextTraits {
public:
    struct Applied {
        Drawing::Color colour = Drawing::kBlack;
        Drawing::TextJustification justification = Drawing::TextJustification::Left;
    };

    // Sets the port's font, size and face from the traits ("font", "size", "bold", "italic") and answers their
    // "color" ([red, green, blue], black when absent) and "justification" ("left", "center", "right"); traits
    // the layout lacks leave the port as it is.
    static Applied SetPortTextTraits(SInt16 traitsID, Drawing::Port& port);
};
