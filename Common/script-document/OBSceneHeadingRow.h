// An outline row that shows the scene's heading on one line in the script's font.
#pragma once

#include "Common/script-document/OBOutlineRow.h"
#include "Core/Common/values/OBFontSpec.h"

#include <string>

class OBSceneHeadingRow : public OBOutlineRow {
public:
    // The graphics must outlive the row.
    OBSceneHeadingRow(OBGraphics& graphics, std::string heading, const OBFontSpec& font);

    int GetHeight() override;
    void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) override;

private:
    OBGraphics& mGraphics;
    std::string mHeading;
    OBFontSpec mFont;
};
