// The styled text laid out page by page: page settings stored with the text, the display modes of the script views,
// the room the header and footer take on every page, and page labels.
//
// Invariant: its own engine document carries the multi-page margins and progress hooks.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "TxeText/Common/pages/OBMultiPageData.h"
#include "TxeText/Common/pages/OBPagePartText.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class OBHeaderDisplayObject;
class OBPrintSpec;

class OBMultiPageText : public OBTxeText {
public:
    using PageNumberToString = std::function<std::string(std::int32_t)>;
    using PageNumberFromString = std::function<std::int32_t(const std::string&)>;

    // Page layout and page view on, the default header and footer, decimal page numbers.
    OBMultiPageText(OBUndoMgr* undoMgr, OBTextListener* listener);
    ~OBMultiPageText() override;

    // Remembers the page area the document gave the text, for the page views to go back to.
    virtual void SavePageArea();
    // Sheets on a grey desk (display mode 0), in the saved page area.
    virtual void ShowPageView();
    // Sheets on a desk (display mode 0) rather than break lines (mode 2); kept with the text.
    virtual bool IsPageView() const { return mData.mPageView; }
    // One endless page (display mode 1).
    virtual void TurnPageLayoutOff();
    // Pages separated by break lines (display mode 2), in the saved page area.
    virtual void ShowPageBreaks();
    // The caller owns the field.
    virtual std::unique_ptr<OBHeaderDisplayObject> NewHeaderField(std::int32_t kind);
    // What a page shows besides its text, header and footer.
    virtual void DrawPageExtras(OBGraphics&, std::int32_t, const OBGenericRect<int>&) {}
    virtual bool PrintsColoredText() const { return false; }
    struct Margins {
        std::int32_t top = 0;
        std::int32_t bottom = 0;
    };
    // The top and bottom margins, or the header and footer with their bands and margins when they need more.
    Margins EffectiveMargins();
    std::int32_t EffectiveTopMargin() { return EffectiveMargins().top; }
    std::int32_t EffectiveBottomMargin() { return EffectiveMargins().bottom; }

    // The index plus the first page's number, through the page-number formatter.
    std::string PageLabel(std::int32_t pageIndex) override;
    // The reverse of PageLabel; a label that is no number gives an index before the first page.
    std::int32_t PageIndexFromLabel(const std::string& label) override;
    // The header and footer with their fields filled in, the extras, and unless printing the page's frame and
    // shadow or its break line; false when the page layout is off.
    // Off-screen and with the selection hidden, on the page background when the page layout is on; nothing on an
    // empty surface.
    void DrawOn(OBGraphics& graphics) override;
    // With the page layout on, the page background covers the whole surface.
    bool FillsSurface() const override { return IsPageLayoutOn(); }
    OBMultiPageText* AsMultiPageText() override { return this; }
    bool DrawPage(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                  bool lastPage) override;

    bool IsPageLayoutOn() const;
    // Always clears the engine's layout bit 0x40; tells the views the scroll range may have changed.
    void SetPageLayout(bool on);
    void SetPageNumberFormatters(PageNumberToString toString, PageNumberFromString fromString);

    OBHeaderMgr& HeaderMgr() { return mData.mHeaderMgr; }
    OBMultiPageData& PageData() { return mData; }
    const OBMultiPageData& PageData() const { return mData; }
    void SetHeaderMargin(std::int32_t points) { mData.mHeaderMargin = points; }
    // Drops the layout, so that margins changed in the page data move the lines already laid out.
    void LayOutAgain();
    // The page area takes the paper size of the print settings where it stands; settings that cannot tell their
    // paper size leave it.
    void SetPageSizeFromPrintSpec(const OBPrintSpec& spec);
    // Each 0 unless that part is visible, then measured against the page area.
    std::pair<int, int> HeaderFooterHeights();

protected:
    // Room a page keeps between its header or footer and the text besides their margins.
    virtual Margins ExtraBands() { return {}; }
    void WriteExtra(OBOStream& stream) const override;
    void ReadExtra(OBIStream& stream) override;

private:
    enum class PagePart { Header, Footer };

    void InstallHooks();
    void ShowPages(bool pageView);
    void DrawPagePart(PagePart part, OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& area);
    // In device units; the graphics' zoom is the same afterwards.
    void DrawPageFrame(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                       bool lastPage);
    void DrawBreakLine(OBGraphics& graphics, const OBGenericRect<int>& page, int gap);
    void DrawDesk(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& page, int gap,
                  bool lastPage);
    static void FillDeskAround(OBGraphics& graphics, const OBGenericRect<int>& band, const OBGenericRect<int>& sheet);
    OBColor BackgroundColor() const;
    // The page background over the whole surface in place of the engine's erase, when the page layout is on.
    void EraseBackground(OBGraphics& graphics) override;

    OBMultiPageData mData;
    OBGenericRect<int> mSavedPageArea;
    OBPagePartText mHeaderOnPages;
    OBPagePartText mFooterOnPages;
    PageNumberToString mPageNumberToString;
    PageNumberFromString mPageNumberFromString;
};
