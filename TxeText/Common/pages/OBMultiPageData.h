// The page settings a multi-page text stores with itself: the header and footer, the four margins in points and
// whether pages show as sheets. The field order is part of the file formats.
#pragma once

#include "Core/Common/values/OBUnits.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"

#include <cstdint>

class OBMultiPageData : public OBStreamObject {
public:
    OBHeaderMgr mHeaderMgr;
    std::int32_t mTopMargin = OBInchesToPoints(1.0);
    std::int32_t mBottomMargin = OBInchesToPoints(1.0);
    std::int32_t mHeaderMargin = OBInchesToPoints(0.5);
    std::int32_t mFooterMargin = OBInchesToPoints(0.5);
    bool mPageView = true;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
};
