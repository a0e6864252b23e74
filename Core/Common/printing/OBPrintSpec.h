// One document's print record as the platform-neutral code sees it: page format, print settings,
// page range, orientation and paper.
#pragma once

#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/printing/OBPrintContext.h"

#include <memory>
#include <string>
#include <utility>

class OBPrintSpecImp {
public:
    virtual ~OBPrintSpecImp() = default;

    // A new job over this print record.
    virtual std::unique_ptr<OBPrintContextImp> NewContext() = 0;
    // Over a record of its own, so that changing either leaves the other as it was.
    virtual std::shared_ptr<OBPrintSpecImp> Clone() const = 0;
    // The range the user typed; the platform may answer its settings' range when none was.
    virtual std::string GetPageRangeText() const { return mPageRangeText; }
    // The first and last page chosen in the print settings; {0, 0} where the platform keeps no choice.
    virtual std::pair<int, int> GetChosenPages() const { return {0, 0}; }
    virtual void SetChosenPages(std::pair<int, int> pages) { static_cast<void>(pages); }
    // Every page, whatever was chosen.
    virtual void ChooseAllPages() {}
    virtual void SetLandscape() {}
    virtual void SetPortrait() {}
    // In inches.
    virtual void SetPaperSize(const OBGenericDimension<double>& size) { static_cast<void>(size); }

    void SetPageRangeText(const std::string& text) { mPageRangeText = text; }

private:
    std::string mPageRangeText;
};

// Copies share the record.
class OBPrintSpec {
public:
    // Takes ownership.
    explicit OBPrintSpec(std::shared_ptr<OBPrintSpecImp> imp) : mImp(std::move(imp)) {}

    OBPrintSpecImp* GetImp() const { return mImp.get(); }
    // Unlike a copy, shares no print settings with this one.
    OBPrintSpec Clone() const { return OBPrintSpec(mImp->Clone()); }
    OBPrintContext MakeContext() const { return OBPrintContext(mImp->NewContext()); }
    std::string GetPageRangeText() const { return mImp->GetPageRangeText(); }
    // A typed range such as "3-5" overrides the print settings' range; "" clears it.
    void SetPageRangeText(const std::string& text) { mImp->SetPageRangeText(text); }
    std::pair<int, int> GetChosenPages() const { return mImp->GetChosenPages(); }
    void SetChosenPages(std::pair<int, int> pages) { mImp->SetChosenPages(pages); }
    void ChooseAllPages() { mImp->ChooseAllPages(); }
    void SetLandscape() { mImp->SetLandscape(); }
    void SetPortrait() { mImp->SetPortrait(); }
    void SetPaperSize(const OBGenericDimension<double>& inches) { mImp->SetPaperSize(inches); }

private:
    std::shared_ptr<OBPrintSpecImp> mImp;
};
