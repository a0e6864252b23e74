// Paper, page and printable rectangles and margins of platform print records, for documents,
// running jobs and the default record.
#pragma once

#include "Core/Common/printing/OBPrintAreaInfo.h"

class OMPrintArea : public OBPrintAreaImp {
public:
    OBGenericRect<int> GetPaperRect(const OBPrintSpec& document) override;
    OBGenericRect<int> GetPageRect(const OBPrintSpec& document) override;
    int GetTopMargin(OBPrintContextImp& context) override;
    int GetBottomMargin(OBPrintContextImp& context) override;
    OBGenericRect<int> GetContextPaperRect(OBPrintContextImp& context) override;
    OBGenericRect<int> GetContextPrintableRect(OBPrintContextImp& context) override;
    OBGenericRect<int> GetContextPageRect(OBPrintContextImp& context) override;
    OBPageGeometry LoadDefaultGeometry() override;
};
