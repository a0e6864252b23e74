// A colour with a name, for the lists of named colours that scripts and texts keep.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/base/OBNameObject.h"

#include <string>

class OBNamedColor : public OBNameObject {
public:
    // No name and no valid colour: every channel holds -1.
    OBNamedColor();
    OBNamedColor(const std::string& name, const OBColor& color);

    // The name, then the colour.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    OBColor GetColor() const { return mColor; }

private:
    OBColor mColor;
};
