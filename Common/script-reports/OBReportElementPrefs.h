// The formats of a report's eight kinds of line, all in the one report font the user chose; only that font's name is
// stored, the formats are always the built-in ones.
#pragma once

#include "Common/reports/OBReportElement.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>
#include <vector>

class OBReportElementPrefs : public OBStreamObject {
public:
    static constexpr const char* kDefaultFontName = "Courier";

    // The eight default lines, kinds 1 to 8, in "Courier".
    OBReportElementPrefs();

    // An empty stored name keeps the font.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::string& GetFontName() const { return mFontName; }
    // Every line takes the font; its size and style stay.
    void SetFontName(const std::string& name);
    // A copy of the first line of the kind; the default element where there is none.
    OBReportElement FindElement(std::int32_t kind) const;
    const std::vector<OBReportElement>& GetElements() const { return mElements; }

private:
    std::vector<OBReportElement> mElements;
    std::string mFontName = kDefaultFontName;
};
