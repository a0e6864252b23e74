// A static text that can be drawn in one of four styles: its own text traits (style 1) or three
// others that its description names in "styles". The pane's own traits never change.
#pragma once

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

#include <array>

class OBMultiStyleStaticText : public LStaticText {
public:
    static constexpr ClassIDT class_ID = FourCC("MstT");

    explicit OBMultiStyleStaticText(LStream& stream);

    // Styles 2 to 4 choose the alternative traits, 1 the pane's own; any other number keeps the
    // style in use.
    void SetTextWithStyle(const std::string& text, int style);

protected:
    SInt16 GetDrawingTraitsID() const override { return mTraitsInUse; }

private:
    SInt16 mTraitsInUse;
    std::array<SInt16, 3> mStyleTraits{};
};
