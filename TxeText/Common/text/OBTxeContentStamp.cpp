#include "TxeText/Common/text/OBTxeContentStamp.h"

#include "TxeText/Common/text/OBTxeWrapper.h"
#include "text-engine/txeMemory.h"

namespace {

// Over every text: an undo anywhere only costs a text's next check.
std::uint32_t gTxeUndosPerformed = 0;

} // namespace

std::uint64_t OBTxeContentStamp(const OBTxeWrapper& text)
{
    const txeMemoryUse<txeDocument> document(text.EngineDocument());
    return (std::uint64_t{gTxeUndosPerformed} << 32) | static_cast<std::uint32_t>(document->changeCounter);
}

void OBTxeNoteUndoPerformed()
{
    ++gTxeUndosPerformed;
}
