// The undo entry of one user action on a styled text: the engine records of its edits, in order. Consecutive typing
// at one place stays one entry until Return is typed or the caret moves.
#pragma once

#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/undo/OBTxeUndoAtom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBTxeText;

class OBTxeUndo : public OBUndoObject {
public:
    // Edit kinds of Add.
    static constexpr std::int32_t kTyping = 0;       // key ID and character, or 0 and a typed string's length
    static constexpr std::int32_t kPaste = 1;        // the source's engine document
    static constexpr std::int32_t kFormat = 2;
    static constexpr std::int32_t kDeletion = 3;     // start and end, or -1: the selection
    static constexpr std::int32_t kInsertion = 4;    // count and offset, or -1: the selection start
    static constexpr std::int32_t kInsertObject = 5;

    OBTxeUndo(std::int32_t kind, OBTxeText& text);

    std::unique_ptr<OBUndoObject> Execute() override;
    std::string GetName() const override;
    void Add(std::int32_t edit, std::int32_t first, std::int32_t second) override;
    bool IsEmpty() const override { return mAtoms.empty(); }
    bool CanMerge(std::int32_t kind) const override;
    void Close() override { mClosed = true; }

    std::int32_t Kind() const { return mKind; }
    std::size_t AtomCount() const { return mAtoms.size(); }
    const OBTxeUndoAtom& Atom(std::size_t index) const { return *mAtoms[index]; }

protected:
    // State a subclass keeps beside the text, put back after the atoms ran.
    virtual void RestoreAttachedState() {}

private:
    bool ExtendsLastAtom(std::int32_t edit, std::int32_t first, std::int32_t second);
    void Append(std::unique_ptr<OBTxeUndoAtom> atom);

    std::int32_t mKind;
    bool mFormatRecorded = false;
    bool mClosed = false;
    // CanMerge is asked of a const entry but clears this when typing continues a deletion.
    mutable bool mSameKindOpen = true;
    OBTxeText& mText;
    std::vector<std::unique_ptr<OBTxeUndoAtom>> mAtoms;
};
