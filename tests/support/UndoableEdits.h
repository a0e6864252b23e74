// Edits of no text that an undo manager keeps, each one entry, to count how many it keeps.
#pragma once

#include "Core/Common/base/OBUndoMgr.h"

#include <memory>

class UndoableEdits : public OBUndoable {
public:
    explicit UndoableEdits(OBUndoMgr& manager, int count) : mManager(manager)
    {
        for (int edit = 0; edit < count; ++edit) {
            mManager.BeginGroup(1, UndoJoin::No, *this);
            AddUndoCommand(1, 0, 0);
            mManager.EndGroup(*this);
        }
    }
    OBUndoMgr* GetUndoMgr() override { return &mManager; }
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t) override { return std::make_unique<Entry>(); }
    // Undoes them all.
    int CountUndoable()
    {
        int count = 0;
        for (; mManager.CanUndo(); ++count)
            mManager.Undo();
        return count;
    }

private:
    struct Entry : OBUndoObject {
        std::unique_ptr<OBUndoObject> Execute() override { return nullptr; }
        void Add(std::int32_t, std::int32_t, std::int32_t) override { changed = true; }
        bool IsEmpty() const override { return !changed; }
        bool changed = false;
    };

    OBUndoMgr& mManager;
};
