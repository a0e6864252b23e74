// A static text that shows the application's short version, from its bundle's information.
#pragma once

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

class SLVersionStaticText : public LStaticText {
public:
    static constexpr ClassIDT class_ID = FourCC("verT");

    // Keeps the description's text when the bundle names no version.
    explicit SLVersionStaticText(LStream& stream);
};
