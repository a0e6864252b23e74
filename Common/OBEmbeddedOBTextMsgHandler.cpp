/*
 * Draws, measures, selects and disposes of the objects embedded in a text: script notes, dual
 * dialogues and omitted scenes. Draw and Measure ask the same IsHidden, so a hidden object loses
 * its frame and its room in the layout together. Measure remembers sizes by the object's tag, and
 * DisposeData drops the entry again.
 */
#include "Common/OBEmbeddedOBTextMsgHandler.h"

#include "Common/OBSPText.h"
#include "Core/Common/OBGraphics.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

namespace {

constexpr int kNoFill = 1;

// Notes and omitted scenes can be hidden, each kind on its own.
bool IsHidden(std::int32_t type, OBTxeText& owner)
{
    // Only a screenplay text has the switches; in another kind of text nothing counts as hidden.
    const auto* script = dynamic_cast<OBSPText*>(&owner);
    if (!script)
        return false;
    const OBScriptNoteMgr& notes = script->Data().Data().mScriptNoteMgr;
    return (type == OBEmbeddedOBTextMsgHandler::kScriptNote && notes.AreScriptNotesHidden()) ||
           (type == OBEmbeddedOBTextMsgHandler::kOmittedScene && notes.AreOmittedScenesHidden());
}

} // namespace

bool OBEmbeddedOBTextMsgHandler::HandlesKind(std::int32_t type) const
{
    return type == kScriptNote || type == kDualDialogue || type == kOmittedScene;
}

void OBEmbeddedOBTextMsgHandler::Draw(std::int32_t type, std::int32_t, OBTxeText& owner, txeEmbedObject&,
                                      OBGraphics& graphics, const OBGenericRect<int>& rect)
{
    if (IsHidden(type, owner))
        return;
    OBBrush frameOnly(OBColor::Black(), OBPattern::Solid);
    // Set after construction so that only the outline is drawn and what lies inside the rectangle
    // stays visible.
    frameOnly.mFillKind = kNoFill;
    graphics.DrawRect(rect, OBPen(OBColor::Black(), OBPattern::Solid), frameOnly);
}

void OBEmbeddedOBTextMsgHandler::Click(std::int32_t, std::int32_t position, OBTxeText& owner, txeEmbedObject&,
                                       bool doubleClick)
{
    // An object takes two characters of the text, so a click at position 10 selects 10 to 12. A
    // double click changes nothing here.
    if (!doubleClick)
        txeSelectOffsets(owner.EngineDocument(), position, position + 2, kTxeClickCharacters, txeDraw::Yes);
}

OBGenericDimension<int> OBEmbeddedOBTextMsgHandler::Measure(std::int32_t type, OBTxeText& owner,
                                                            txeEmbedObject& item)
{
    // Tested before printing and hiding, so a dual dialogue keeps its size in both cases.
    if (type == kDualDialogue)
        return {item.width, item.height};
    // Returns before the map is touched, so the remembered size outlasts hiding and printing.
    if (owner.IsPrinting() || IsHidden(type, owner))
        return {0, 0};
    const OBGenericDimension<int> stored{item.width, item.height};
    const auto kept = mScreenSizes.find(item.tag);
    // An item that has lost its size gets the remembered one back: measured at 12 by 9 and later
    // found at 0 by 0, it still answers 12 by 9.
    if (stored == OBGenericDimension<int>{0, 0} && kept != mScreenSizes.end())
        return kept->second;
    mScreenSizes[item.tag] = stored;
    return stored;
}

void OBEmbeddedOBTextMsgHandler::DisposeData(std::int32_t type, OBTxeText&, txeEmbedObject& item)
{
    // Without this, a later object with the same tag could be given the old size.
    mScreenSizes.erase(item.tag);
    // The data of a dual dialogue is left untouched for its owner.
    if (type == kDualDialogue)
        return;
    txeDisposeMemoryIfAny(item.data);
    // Clears the handle so that the item no longer refers to the memory just disposed of.
    item.data = kTxeNoMemory;
}
