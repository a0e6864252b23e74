// A static text that shows the date the application was built, as a long date.
#pragma once

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

class SLDateStaticText : public LStaticText {
public:
    static constexpr ClassIDT class_ID = FourCC("datE");

    // Keeps the description's text when the program's file cannot be read.
    explicit SLDateStaticText(LStream& stream);
};
