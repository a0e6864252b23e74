#include "TxeText/Common/paragraphs/OBDefaultParagraphLayout.h"

#include "TxeText/Common/text/OBTxeWrapper.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeLineBuilder.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeModes.h"

#include <algorithm>
#include <vector>

namespace {

// Stands in for the paragraph table of the document being laid out: one default record for each of its records.
std::vector<txeParRecord>& DefaultParagraphTable()
{
    static std::vector<txeParRecord> table;
    return table;
}

// Before each line the line builder reads the paragraph through the walker, which from then on finds the copies.
void LayOutWithDefaultParagraphs(txeDocument* document, txeLayoutState* state, std::int16_t phase)
{
    txeRunWalker& walker = state->walker;
    if (phase != kTxeLayoutBeforeLine || walker.walkParTable == nullptr || walker.walkParRun == nullptr)
        return;
    std::vector<txeParRecord>& table = DefaultParagraphTable();
    const auto count = static_cast<std::size_t>(std::max(txeGetMemorySize(document->paragraphs), 1));
    table.assign(count, document->globals->defaultParagraph);
    walker.walkParTable = table.data();
    walker.walkPar = &table[std::min(static_cast<std::size_t>(walker.walkParRun->runIndex), count - 1)];
}

} // namespace

void OBDefaultParagraphLayout::Install(OBTxeWrapper& text)
{
    txeHookTable hooks;
    txeGetDocumentHooks(&hooks, text.EngineDocument());
    hooks.LayoutNoticeHook = LayOutWithDefaultParagraphs;
    txeSetDocumentHooks(&hooks, text.EngineDocument(), txeLayOutAgain::Yes);
}
