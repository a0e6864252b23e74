// The handler of a script text's embedded objects: script notes (1), dual-dialogue blocks (3) and omitted-scene
// markers (4). Notes and omitted scenes take no room on paper or while hidden; dual dialogue keeps its stored height
// everywhere.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedMsgHandler.h"

#include <map>

class OBEmbeddedOBTextMsgHandler : public OBEmbeddedMsgHandler {
public:
    static constexpr std::int32_t kScriptNote = 1;
    static constexpr std::int32_t kDualDialogue = 3;
    static constexpr std::int32_t kOmittedScene = 4;

    bool HandlesKind(std::int32_t type) const override;
    // The object its item stores, in the text's colours; nothing for hidden notes and omitted scenes or a damaged
    // record.
    void Draw(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item, OBGraphics& graphics,
              const OBGenericRect<int>& rect) override;
    // A single click selects the object's two characters; opening a dual dialogue arms its expansion for the
    // press, opening another object is left to its editor.
    void Click(std::int32_t type, std::int32_t position, OBTxeText& owner, txeEmbedObject& item,
               bool doubleClick) override;
    OBGenericDimension<int> Measure(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;
    // Notes and omitted scenes free their data block.
    void DisposeData(std::int32_t type, OBTxeText& owner, txeEmbedObject& item) override;

private:
    // The engine keeps the size measured last, so the size on screen of what paper or hiding made nothing is kept
    // here, by the object's memory tag.
    std::map<std::int32_t, OBGenericDimension<int>> mScreenSizes;
};
