/*
 * Adjusts the style record that inserted text is about to take, then hands it to the engine's own
 * preparation. The zigzag mark is cleared for any text, while the element's style and the revision
 * stamp need a document owned by an OBSPText. Each step reports whether it altered the record, and
 * the hook joins these reports with the engine's answer.
 */
#include "Common/script-text/OBSPTextStylePrepareHook.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"

#include <cstdlib>

namespace {

bool ClearZigzagMark(txeStyleRecord& style)
{
    const bool marked = style.zigzagMark != 0;
    style.zigzagMark = 0;
    return marked;
}

// The element's own style flags and style ID, where the record carries another element's.
bool ApplyElementStyle(OBSPText& text, txeStyleRecord& style, std::int32_t offset)
{
    const OBStyleSheetID id = text.StyleSheetIDAt(OBRangeSpec(offset));
    if (id.IsNull())
        return false;
    const OBElement* element = text.Elements().FindByStyleSheetID(id);
    if (!element)
        return false;
    const std::int32_t elementStyle = element->GetParagraphSpec().GetStyleSheetID().GetStyleID();
    // The sign is ignored: a record holding -12 already counts as element style 12 and keeps its
    // flags.
    if (elementStyle == std::abs(style.styleSheetId))
        return false;
    const std::uint32_t mask = element->GetFontSpec().GetStyle();
    // One value per mask bit: a mask of 5 sets values 0 and 2 to -1 and the rest to 0.
    for (int bit = 0; bit < 32; ++bit)
        style.styleValues[bit] = static_cast<std::int16_t>((mask >> bit) & 1U ? -1 : 0);
    style.styleSheetId = elementStyle;
    return true;
}

bool StampRevision(OBSPText& text, txeStyleRecord& style)
{
    OBRevisionMgr& revisions = text.Data().Data().mRevisionMgr;
    const auto stamp =
        static_cast<std::int16_t>(revisions.GetRevisionMode() ? revisions.CurrentRevision()->GetID() : 0);
    if (style.styleClass == stamp)
        return false;
    style.styleClass = stamp;
    return true;
}

} // namespace

std::int32_t OBSPTextStylePrepareHook(txeDocument* document, txeStyleRecord* style, std::int32_t offset)
{
    bool changed = ClearZigzagMark(*style);
    if (auto* text = dynamic_cast<OBSPText*>(OBTxeTextOf(document))) {
        // The call stands left of the ||, so it runs even when changed is already true.
        changed = ApplyElementStyle(*text, *style, offset) || changed;
        changed = StampRevision(*text, *style) || changed;
    }
    const std::int32_t engineChanged = OBSPTextEngineDefaultHooks().prepareInsertedStyle(document, style, offset);
    return changed || engineChanged != 0 ? 1 : 0;
}
