/*
 * Connects the engine's page inset and progress callbacks to the multi-page text. The engine
 * passes only its document, so the margins hook first finds the text object behind it and then
 * asks that for its effective margins.
 */
#include "TxeText/Common/OBMultiPageTextHooks.h"

#include "TxeText/Common/OBMultiPageText.h"
#include "TxeText/Common/OBTxeTextHooks.h"
#include "TxeText/Common/StTxeProgressScope.h"

namespace {

OBMultiPageText* MultiPageTextOf(txeDocument* document)
{
    return dynamic_cast<OBMultiPageText*>(OBTxeTextOf(document));
}

} // namespace

void OBMultiPageTextMarginsHook(txeDocument* document, std::int32_t, txeRect* insets, std::int32_t)
{
    OBMultiPageText* text = MultiPageTextOf(document);
    // A document whose text is not a multi-page one keeps the insets the engine passed in; left
    // and right are not touched in either case.
    if (!text)
        return;
    insets->top = text->EffectiveTopMargin();
    insets->bottom = text->EffectiveBottomMargin();
}

void OBMultiPageTextProgressHook(txeDocument* document, std::int16_t operation, std::int32_t value,
                                 std::int32_t maximum)
{
    StTxeProgressScope::Report(document, operation, value, maximum);
}

void OBInstallMultiPageTextHooks(txeHookTable* hooks)
{
    // Only these two entries change, so the caller must pass a table already filled.
    hooks->PageInsetsHook = OBMultiPageTextMarginsHook;
    hooks->ProgressHook = OBMultiPageTextProgressHook;
}
