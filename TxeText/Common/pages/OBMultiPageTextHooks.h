// The engine hooks a multi-page text puts over a styled text's. Each finds its text through the document's owner
// and does the engine's default when the owner is missing or no multi-page text.
#pragma once

#include "text-engine/txeRecords.h"

// Each page's header, footer and frame; the styled text's page hook when the owner draws no pages.
void OBMultiPageTextPageHook(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t pageIndex,
                             const txePoint* origin, std::int16_t drawMode, std::int32_t lastPage);
// The room above and below the body text of a page: the owner's effective top and bottom margins.
void OBMultiPageTextMarginsHook(txeDocument* document, std::int32_t pageNumber, txeRect* insets, std::int32_t flag);
void OBMultiPageTextProgressHook(txeDocument* document, std::int16_t operation, std::int32_t value,
                                 std::int32_t maximum);

void OBInstallMultiPageTextHooks(txeHookTable* hooks);
