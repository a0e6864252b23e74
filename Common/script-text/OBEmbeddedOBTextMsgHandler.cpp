/*
 * Draws, measures, selects and frees the objects embedded in a script's text, choosing the
 * treatment by the object's type number. Drawing and measuring both ask IsHidden, so a hidden
 * object is neither painted nor given room. Measuring also fills a table of sizes by memory tag,
 * which disposal must clear. A double click does not open anything itself but leaves a pending
 * mouse action with the text.
 */
#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"

#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-text/dual-dialogue/OBExpandDualDialogueAction.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/notes/OBEditNoteAction.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

namespace {

// Notes and omitted scenes can be hidden, each kind on its own.
bool IsHidden(std::int32_t type, OBTxeText& owner)
{
    // A text that is not a script has no note manager to ask, so nothing in it counts as hidden.
    const auto* script = dynamic_cast<OBSPText*>(&owner);
    if (!script)
        return false;
    const OBScriptNoteMgr& notes = script->Data().Data().mScriptNoteMgr;
    return (type == OBEmbeddedOBTextMsgHandler::kScriptNote && notes.AreScriptNotesHidden()) ||
           (type == OBEmbeddedOBTextMsgHandler::kOmittedScene && notes.AreOmittedScenesHidden());
}

// The definition's colour, or the text's own where the definition is black or missing.
OBColor NoteMarkColor(const OBScriptNote& note, OBTxeText& owner)
{
    const auto* script = dynamic_cast<OBSPText*>(&owner);
    const OBNoteMarker* definition =
        script ? script->Data().Data().mScriptNoteMgr.FindDefinitionByID(note.GetID()) : nullptr;
    if (definition == nullptr || definition->GetColor() == OBColor::Black())
        return owner.ForegroundColor();
    return definition->GetColor();
}

void DrawObject(std::int32_t type, OBTxeText& owner, const txeEmbedObject& item, OBGraphics& graphics,
                const OBGenericRect<int>& rect)
{
    // The drawing object is built from the item for this one call, and its colours must be set
    // before Draw. Building it from a damaged record may throw, which the caller catches.
    switch (type) {
    case OBScriptNote::kType: {
        OBScriptNote note(item);
        note.SetBoxColor(owner.BackgroundColor());
        note.SetMarkColor(NoteMarkColor(note, owner));
        note.Draw(graphics, rect);
        break;
    }
    case OBEmbeddedOmittedScene::kType: {
        OBEmbeddedOmittedScene scene(item);
        scene.SetFillColor(owner.BackgroundColor());
        scene.SetMarkColor(owner.ForegroundColor());
        scene.Draw(graphics, rect);
        break;
    }
    case OBEmbeddedDualDialogue::kType:
        OBEmbeddedDualDialogue(dynamic_cast<OBSPText*>(&owner), item).Draw(graphics, rect);
        break;
    default: break;
    }
}

} // namespace

bool OBEmbeddedOBTextMsgHandler::HandlesKind(std::int32_t type) const
{
    return type == kScriptNote || type == kDualDialogue || type == kOmittedScene;
}

void OBEmbeddedOBTextMsgHandler::Draw(std::int32_t type, std::int32_t, OBTxeText& owner, txeEmbedObject& item,
                                      OBGraphics& graphics, const OBGenericRect<int>& rect)
{
    if (IsHidden(type, owner))
        return;
    try {
        DrawObject(type, owner, item, graphics, rect);
    } catch (const OBException&) {
        // A damaged record draws nothing and stays as it is.
    }
}

void OBEmbeddedOBTextMsgHandler::Click(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject&,
                                       bool doubleClick)
{
    if (!doubleClick) {
        // The end is exclusive: an object at 10 is selected as 10 to 12.
        txeSelectOffsets(owner.EngineDocument(), position, position + 2, kTxeClickCharacters, txeDraw::Yes);
        return;
    }
    auto* script = dynamic_cast<OBSPText*>(&owner);
    if (script == nullptr)
        return;
    if (type == kDualDialogue)
        owner.SetPendingMouseAction(std::make_unique<OBExpandDualDialogueAction>(*script, position));
    else if (type == OBScriptNote::kType || type == OBEmbeddedOmittedScene::kType)
        owner.SetPendingMouseAction(std::make_unique<OBEditNoteAction>(*script, position));
}

OBGenericDimension<int> OBEmbeddedOBTextMsgHandler::Measure(std::int32_t type, OBTxeText& owner,
                                                            txeEmbedObject& item)
{
    // This comes before the printing and hiding checks, because dual dialogue is real script
    // content and must keep its room on paper.
    if (type == kDualDialogue)
        return {item.width, item.height};
    // Returning here leaves the table untouched, so the size on screen outlives printing and
    // hiding.
    if (owner.IsPrinting() || IsHidden(type, owner))
        return {0, 0};
    const OBGenericDimension<int> stored{item.width, item.height};
    const auto kept = mScreenSizes.find(item.tag);
    // A note of 20 by 10 is kept at that size when measured on screen. After printing its item
    // holds 0 by 0, and the next measurement on screen finds the kept entry and gives 20 by 10
    // again. A size other than zero replaces the entry instead.
    if (stored == OBGenericDimension<int>{0, 0} && kept != mScreenSizes.end())
        return kept->second;
    mScreenSizes[item.tag] = stored;
    return stored;
}

void OBEmbeddedOBTextMsgHandler::DisposeData(std::int32_t type, OBTxeText&, txeEmbedObject& item)
{
    // Without this, a later object given the same tag could inherit the size of the one disposed
    // of.
    mScreenSizes.erase(item.tag);
    if (type == kDualDialogue)
        return;
    txeDisposeMemoryIfAny(item.data);
    // The item must not go on pointing at the block just freed.
    item.data = kTxeNoMemory;
}
