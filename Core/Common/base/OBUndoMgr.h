// Undo and redo stacks of undo entries, filled by undo groups that model code opens around an
// edit; closing the outermost group puts its entry on the undo stack.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class OBCommandUIObject;

class OBUndoObject {
public:
    virtual ~OBUndoObject() = default;
    // Performs the undo; answers the entry that reverses it, or null.
    virtual std::unique_ptr<OBUndoObject> Execute() = 0;
    // The action's name for the menu.
    virtual std::string GetName() const { return {}; }
    // Records one change; the entry class gives the action code and operands their meaning.
    virtual void Add(std::int32_t /*action*/, std::int32_t /*first*/, std::int32_t /*second*/) {}
    // An empty entry is dropped when its group closes.
    virtual bool IsEmpty() const { return true; }
    // Whether a new group of the action may continue this entry.
    virtual bool CanMerge(std::int32_t /*action*/) const { return false; }
    // No later group continues this entry.
    virtual void Close() {}
};

class OBNullUndoObject : public OBUndoObject {
public:
    std::unique_ptr<OBUndoObject> Execute() override { return std::make_unique<OBNullUndoObject>(); }
};

class OBUndoMgr;

// An object whose edits are undoable.
class OBUndoable {
public:
    virtual ~OBUndoable() = default;
    // Null when the object's edits are not undoable.
    virtual OBUndoMgr* GetUndoMgr() = 0;
    virtual std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t action) = 0;
    // Nothing without a manager.
    void AddUndoCommand(std::int32_t action, std::int32_t first, std::int32_t second);
};

enum class UndoJoin : bool { No, Yes };

class OBUndoMgr {
public:
    OBUndoMgr() = default;
    OBUndoMgr(const OBUndoMgr&) = delete;
    OBUndoMgr& operator=(const OBUndoMgr&) = delete;
    virtual ~OBUndoMgr();

    // Nested calls only count. With `join`, or when the top entry can merge the action, the new
    // edit continues the top entry and the redo stack is cleared at once.
    void BeginGroup(std::int32_t action, UndoJoin join, OBUndoable& undoable);
    // An extra call with no group open does nothing.
    void EndGroup(OBUndoable& undoable);
    // Outside any group a change makes the history unusable, so both stacks are cleared.
    void AddCommand(std::int32_t action, std::int32_t first, std::int32_t second);

    // An exception while undoing or redoing empties both stacks and is not passed on.
    void Undo();
    void Redo();
    bool CanUndo() const { return !mUndo.empty(); }
    bool CanRedo() const { return !mRedo.empty(); }
    OBUndoObject* TopUndo() const { return mUndo.empty() ? nullptr : mUndo.back().get(); }
    // The entry the open group fills; null outside a group.
    OBUndoObject* OpenGroup() const { return mOpenGroup; }
    // Whether the last of Undo and Redo to run was Undo.
    bool WasLastUndo() const { return mLastWasUndo; }

    void Clear();
    void ClearRedo() { mRedo.clear(); }
    // The next group starts an entry of its own, whatever it edits; nothing while a group is open.
    void CloseTopEntry();
    // At most `limit` entries per stack, the oldest dropped first; 0 means no limit.
    void SetLimit(std::uint32_t limit);

    // "" when the stack is empty; else the "Core" list's text for Undo (or Redo), then a space
    // and the entry's name when it has one.
    std::string GetUndoText() const;
    std::string GetRedoText() const;

private:
    using Stack = std::deque<std::unique_ptr<OBUndoObject>>;
    void Trim(Stack& stack) const;
    void Reverse(Stack& from, Stack& to);
    static std::string MenuText(const Stack& stack, std::int32_t textIndex);

    Stack mUndo;
    Stack mRedo;
    std::uint32_t mLimit = 0;
    bool mLastWasUndo = false;
    // The group being filled: a new one held here, or a continued top entry.
    std::unique_ptr<OBUndoObject> mNewGroup;
    OBUndoObject* mOpenGroup = nullptr;
    int mNesting = 0;
};

// Opens an undo group for its lifetime when the undoable has a manager.
class StUndoGroup {
public:
    StUndoGroup(OBUndoable& undoable, std::int32_t action, UndoJoin join = UndoJoin::No);
    ~StUndoGroup();
    StUndoGroup(const StUndoGroup&) = delete;
    StUndoGroup& operator=(const StUndoGroup&) = delete;

private:
    OBUndoable& mUndoable;
};

// Something that handles undo itself while it is being edited, such as a text field.
class OBUndoVeto {
public:
    virtual ~OBUndoVeto() = default;
    virtual bool VetoesUndo() const = 0;
};

// The part of windows and dialogs that answers the Undo and Redo commands.
class OBUndoCmdHandler {
public:
    virtual ~OBUndoCmdHandler() = default;
    virtual OBUndoVeto* GetUndoVeto() = 0;
    virtual OBUndoMgr* GetUndoMgr() = 0;

    void SetUndoEnabled(bool enabled) { mEnabled = enabled; }
    void DoUndo();
    void DoRedo();
    // Fills the status of Undo or Redo; false for any other command.
    bool FindUndoStatus(OBCommandUIObject& target);

private:
    void FillUndoStatus(OBCommandUIObject& target);
    void FillRedoStatus(OBCommandUIObject& target);

    bool mEnabled = true;
};
