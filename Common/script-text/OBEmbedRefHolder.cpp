/*
 * Walks a range offset by offset and copies each script note it meets, together with its offset,
 * in rising order. Other embedded objects are passed over.
 */
#include "Common/script-text/OBEmbedRefHolder.h"

#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr std::int32_t kScriptNoteType = 1;
// An embedded object takes two characters.
constexpr std::int32_t kObjectLength = 2;

} // namespace

OBEmbedRefHolderVector CollectEmbedRefHolders(OBTxeText& text, const OBGenericRange<int>& range)
{
    OBEmbedRefHolderVector notes;
    std::int32_t offset = range.mStart;
    do {
        const OBEmbeddedRef object = text.EmbeddedRefAt(offset);
        if (object.Type() == kScriptNoteType) {
            notes.push_back({std::make_unique<OBEmbeddedRef>(object), offset});
            // A note at 5 moves the search on to 7, past both its characters.
            offset += kObjectLength;
        } else {
            ++offset;
        }
    } while (offset < range.mEnd);
    return notes;
}
