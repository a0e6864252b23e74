// Writes the scheduling program's import file: its category list, a record per scene heading and per character cue,
// and each scene's length in pages and eighths. Big-endian; the text stays Mac OS Roman, as the program reads it.
#pragma once

#include "Common/exporters/OBExportObject.h"
#include "Core/Common/values/OBGenericRect.h"

#include <string>

class OBMovieMagicExportObject : public OBExportObject {
public:
    // The paper's height sets the length of an eighth of a page.
    OBMovieMagicExportObject(OBMultiPageText* source, const OBFileSpec& file, const OBGenericRect<int>& paper);

    // One paragraph a step; the position is the offset of the next paragraph.
    bool DoStep(std::uint32_t& position) override;

private:
    void WriteCategories();
    void WriteSceneHeading(std::int32_t offset, const std::string& heading);
    void WriteCharacter(const std::string& cue);
    // From the previous scene's top to the given one, followed by the packet marker given.
    void WriteSceneLength(std::int32_t top, std::int16_t marker);
    std::int32_t LineTop(std::int32_t offset) const;

    std::int32_t mEighth;
    bool mFirstScene = true;
    std::int16_t mSceneCounter = 0;
    std::int16_t mLastScene = 0;
    std::int32_t mPreviousTop = 0;
};
