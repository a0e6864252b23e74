// A view that erases itself to the standard background before its sub-panes draw over it.
#pragma once

#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

class OMEraseWhiteView : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("EvuU");

    explicit OMEraseWhiteView(LStream& stream);

    // The default text colour in front, the default background behind.
    static void ApplyForeAndBackColors(Drawing::Port& port);

protected:
    void DrawSelf(Drawing::Port& port) override;
};
