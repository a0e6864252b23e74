/*
 * Connects the engine's page drawing, page margins and progress to a multi-page text. The
 * installer fills three entries of a hook table and leaves the rest, and its caller then sets the
 * table on the document. The page and margins hooks look the text up from the document on each
 * call, and page drawing falls back to the styled text's hook when no multi-page text draws the
 * page.
 */
#include "TxeText/Common/pages/OBMultiPageTextHooks.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBScaling.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "TxeText/Common/text/StTxeProgressScope.h"

namespace {

constexpr std::int32_t kLastPageMarker = -1;

// Null both for a document without an owner and for an owner that is no multi-page text.
OBMultiPageText* MultiPageTextOf(txeDocument* document)
{
    OBTxeText* text = OBTxeTextOf(document);
    return text != nullptr ? text->AsMultiPageText() : nullptr;
}

} // namespace

void OBMultiPageTextPageHook(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t pageIndex,
                             const txePoint* origin, std::int16_t drawMode, std::int32_t lastPage)
{
    if (OBMultiPageText* text = MultiPageTextOf(document)) {
        // At zoom 1500 a page bottom of 1200 on the device becomes 800 here; DrawPageFrame scales
        // it up again for the frame.
        OBGraphics graphics = text->NewGraphics();
        // The engine gives the page as the device shows it; the text draws in unzoomed points.
        const OBGenericRect<int> page = OBUnscaleRect(OBFromTxeRect(OBTxePageInView(document, pageAreas, pageIndex)),
                                                      graphics.GetZoomPerMille() / 1000.0);
        if (text->DrawPage(graphics, pageIndex, page, lastPage == kLastPageMarker))
            return;
    }
    OBTxeTextPageHook(document, pageAreas, count, pageIndex, origin, drawMode, lastPage);
}

void OBMultiPageTextMarginsHook(txeDocument* document, std::int32_t, txeRect* insets, std::int32_t)
{
    OBMultiPageText* text = MultiPageTextOf(document);
    if (!text)
        return;
    // Only the top and bottom are written, so the left and right insets stay as the engine passed
    // them.
    const OBMultiPageText::Margins margins = text->EffectiveMargins();
    insets->top = margins.top;
    insets->bottom = margins.bottom;
}

void OBMultiPageTextProgressHook(txeDocument* document, std::int16_t operation, std::int32_t value,
                                 std::int32_t maximum)
{
    // The report is passed on by document, without looking up the text.
    StTxeProgressScope::Report(document, operation, value, maximum);
}

void OBInstallMultiPageTextHooks(txeHookTable* hooks)
{
    hooks->DrawPageAreaHook = OBMultiPageTextPageHook;
    hooks->PageInsetsHook = OBMultiPageTextMarginsHook;
    hooks->ProgressHook = OBMultiPageTextProgressHook;
}
