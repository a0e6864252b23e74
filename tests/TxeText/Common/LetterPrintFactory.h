// A print factory for texts under test: the default paper is US Letter with inch margins; nothing prints.
#pragma once

#include "Core/Common/printing/OBPrintFactory.h"

// The answers are fixed: the print specs and contexts passed in are ignored.
class LetterPrintArea : public OBPrintAreaImp {
public:
    // 8.5 by 11 inches at 72 points to the inch gives 612 by 792.
    static constexpr OBGenericRect<int> kPaper{0, 0, 612, 792};

    OBGenericRect<int> GetPaperRect(const OBPrintSpec&) override { return kPaper; }
    // The page lies 18 points inside the paper on each side: 612 - 18 = 594 and 792 - 18 = 774.
    OBGenericRect<int> GetPageRect(const OBPrintSpec&) override { return {18, 18, 594, 774}; }
    int GetTopMargin(OBPrintContextImp&) override { return 72; }
    int GetBottomMargin(OBPrintContextImp&) override { return 72; }
    OBGenericRect<int> GetContextPaperRect(OBPrintContextImp&) override { return kPaper; }
    OBGenericRect<int> GetContextPrintableRect(OBPrintContextImp&) override { return kPaper; }
    OBGenericRect<int> GetContextPageRect(OBPrintContextImp&) override { return kPaper; }
    // Margins of 72 leave a text area from 72 to 540 across and 72 to 720 down, which is 468 by
    // 648 points.
    OBPageGeometry LoadDefaultGeometry() override { return {kPaper, {72, 72, 540, 720}}; }
};

class LetterPrintFactory : public OBPrintFactory {
public:
    std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() override { return std::make_unique<LetterPrintArea>(); }
    // There is no spec object, so callers get null.
    std::shared_ptr<OBPrintSpecImp> NewDefaultPrintSpec() override { return nullptr; }
};
