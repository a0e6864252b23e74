// A header or footer made ready to draw on page after page: copied from its stored text once, then only its fields
// take each page's values.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OBTxeText;

class OBPagePartText {
public:
    using NewCopy = std::function<std::unique_ptr<OBTxeText>()>;
    using FieldText = std::function<std::string(std::int32_t fieldKind)>;

    OBPagePartText();
    OBPagePartText(const OBPagePartText&) = delete;
    OBPagePartText& operator=(const OBPagePartText&) = delete;
    ~OBPagePartText();

    // The text placed in the area at the zoom, each field showing what fieldText gives for its kind. The stored text
    // is copied through newCopy only when its revision, the area or the zoom differ from the last call.
    OBTxeText& ForPage(std::uint32_t revision, const OBGenericRect<int>& area, int zoomPerMille, const NewCopy& newCopy,
                       const FieldText& fieldText);

private:
    struct Field {
        std::int32_t position;
        std::int32_t kind;
        std::string shown;
    };

    void TakeCopy(std::unique_ptr<OBTxeText> copy, int zoomPerMille);
    void ShowFields(const FieldText& fieldText);

    std::unique_ptr<OBTxeText> mText;
    std::vector<Field> mFields;
    std::uint32_t mRevision = 0;
    OBGenericRect<int> mArea;
    int mZoom = 0;
};
