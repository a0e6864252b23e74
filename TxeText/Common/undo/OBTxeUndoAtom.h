// One engine undo record of a styled text: performing it restores the text and answers the atom that redoes it.
// Typing atoms grow key by key while the user keeps typing at their end.
#pragma once

#include "Core/Common/base/OBUndoMgr.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <memory>

class OBTxeText;

class OBTxeUndoAtom : public OBUndoObject {
public:
    // Edit kinds and values as OBTxeUndo::Add takes them; no record for kinds the engine cannot undo.
    OBTxeUndoAtom(std::int32_t kind, std::int32_t first, std::int32_t second, OBTxeText& text);
    OBTxeUndoAtom(txeMemory record, OBTxeText& text);
    ~OBTxeUndoAtom() override;
    OBTxeUndoAtom(const OBTxeUndoAtom&) = delete;
    OBTxeUndoAtom& operator=(const OBTxeUndoAtom&) = delete;

    // Null without a record.
    std::unique_ptr<OBUndoObject> Execute() override;

    bool HasRecord() const { return mRecord != kTxeNoMemory; }
    std::int32_t End() const { return mEnd; }
    // Whether typing at the offset (-1: the selection start) continues this atom's typing record.
    bool CanExtend(std::int32_t offset) const;
    void Extend(std::int32_t count);
    bool TakesKey(std::int32_t keyID) const;
    void AddKey(std::int32_t keyID, std::int32_t character);

private:
    std::int32_t SelectionStart() const;
    void PrepareTyping(std::int16_t kind);
    void Prepare(std::int16_t kind, std::int32_t offset, std::int32_t count, txeMemory ranges);

    OBTxeText& mText;
    txeMemory mRecord = kTxeNoMemory;
    std::int32_t mEnd = -1;
};
