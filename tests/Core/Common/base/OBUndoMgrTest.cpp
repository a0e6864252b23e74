/*
 * Tests the undo manager through a document whose edits open a group, add a change and close the
 * group when the scope ends. The closed group becomes an entry on the undo stack, and executing an
 * entry yields its counterpart for the other stack. The fixture also counts change notifications.
 * Later tests query the menu texts and enabled states through a window that handles the undo and
 * redo commands.
 */
#include "Core/Common/base/OBUndoMgr.h"

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBNotificationCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// An entry that counts its changes; executing it yields an entry for the other stack.
struct CountingEntry : OBUndoObject {
    explicit CountingEntry(std::string name = "Typing", int changes = 0) : name(std::move(name)), changes(changes) {}
    std::unique_ptr<OBUndoObject> Execute() override
    {
        if (throws)
            throw std::runtime_error("cannot undo");
        // The counterpart takes over name and change count, so a redo entry bears the same name as
        // the undo entry it came from.
        if (reversible)
            return std::make_unique<CountingEntry>(name, changes);
        // With no counterpart there is nothing to put on the other stack, so the entry is gone
        // once executed.
        return nullptr;
    }
    std::string GetName() const override { return name; }
    void Add(std::int32_t, std::int32_t, std::int32_t) override { ++changes; }
    // A group that closes without any change counts as empty and leaves no entry behind.
    bool IsEmpty() const override { return changes == 0; }
    bool CanMerge(std::int32_t action) const override { return action == kMergingAction; }

    static constexpr std::int32_t kMergingAction = 7;
    std::string name;
    int changes;
    bool reversible = true;
    bool throws = false;
};

struct Document : OBUndoable, OBSubject {
    OBUndoMgr* GetUndoMgr() override { return manager; }
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t) override { return std::make_unique<CountingEntry>(); }
    // Makes one complete entry with one change, unless a group is already open or the edit joins
    // the entry before it.
    void Edit(std::int32_t action = 1, UndoJoin join = UndoJoin::No)
    {
        StUndoGroup group(*this, action, join);
        AddUndoCommand(action, 0, 0);
    }
    OBUndoMgr* manager = nullptr;
};

struct Counter : OBObserver {
    void Notify(const OBNotification& notification) override { senders.push_back(notification.GetSender()); }
    std::vector<const void*> senders;
};

class OBUndoMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        document.manager = &manager;
        OBNotificationCenter::Instance().AddObserver(&changes, "Undo Redo Chnaged", nullptr);
    }
    void TearDown() override
    {
        // The notification center outlives the fixture, so the observer has to be removed before
        // the member it points to is destroyed.
        OBNotificationCenter::Instance().RemoveObserver(&changes, "");
    }

    // Counts by undoing until nothing is left, so it empties the undo stack and belongs at the end
    // of a check. Entries are made irreversible first, which keeps them from moving to the redo
    // stack.
    std::size_t UndoDepth()
    {
        std::size_t depth = 0;
        for (; manager.CanUndo(); ++depth) {
            // The cast holds because MakeUndoGroup of the test document creates nothing but
            // CountingEntry objects.
            static_cast<CountingEntry*>(manager.TopUndo())->reversible = false;
            manager.Undo();
        }
        return depth;
    }

    OBUndoMgr manager;
    Document document;
    Counter changes;
};

TEST_F(OBUndoMgrTest, NestedGroupsMakeOneEntry)
{
    {
        StUndoGroup outer(document, 1);
        document.Edit();
        document.AddUndoCommand(1, 0, 0);
    }
    ASSERT_TRUE(manager.CanUndo());
    // One change comes from the nested edit and one from the direct call; both land in the outer
    // group's entry.
    EXPECT_EQ(static_cast<CountingEntry*>(manager.TopUndo())->changes, 2);
    // One notification for the whole nest. The cast matters because OBSubject is the second base
    // of Document, so its address can differ from that of the document itself.
    EXPECT_EQ(changes.senders, std::vector<const void*>{static_cast<const OBSubject*>(&document)});
    EXPECT_EQ(UndoDepth(), 1u);
}

TEST_F(OBUndoMgrTest, EmptyGroupChangesNothing)
{
    { StUndoGroup group(document, 1); }
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_TRUE(changes.senders.empty());
    // Closing a group when none is open has to be harmless.
    manager.EndGroup(document);
}

TEST_F(OBUndoMgrTest, LimitDropsOldestEntries)
{
    // A limit of 3 keeps three of the four edits, while 0 keeps all four and so stands for no
    // limit.
    for (const auto& [limit, expected] : {std::pair{3u, 3u}, std::pair{0u, 4u}}) {
        manager.Clear();
        manager.SetLimit(limit);
        for (int i = 0; i < 4; ++i)
            document.Edit();
        EXPECT_EQ(UndoDepth(), expected) << "limit " << limit;
    }
}

TEST_F(OBUndoMgrTest, UndoAndRedoMoveEntriesBetweenStacks)
{
    document.Edit();
    manager.Undo();
    EXPECT_TRUE(manager.WasLastUndo());
    EXPECT_TRUE(manager.CanRedo());
    manager.Redo();
    EXPECT_FALSE(manager.WasLastUndo());
    EXPECT_TRUE(manager.CanUndo());
    EXPECT_FALSE(manager.CanRedo());

    // From here the entry has no counterpart, so undoing it leaves both stacks empty.
    static_cast<CountingEntry*>(manager.TopUndo())->reversible = false;
    manager.Undo();
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_FALSE(manager.CanRedo());
}

TEST_F(OBUndoMgrTest, NewEditClearsRedo)
{
    const struct {
        std::int32_t action;
        UndoJoin join;
        std::size_t entries;
    } cases[] = {{1, UndoJoin::No, 2}, {1, UndoJoin::Yes, 1}, {CountingEntry::kMergingAction, UndoJoin::No, 1}};
    // Two edits and one undo leave one entry. A separate edit makes it two; joining explicitly, or
    // through an action the entry agrees to merge, keeps it at one. The redo stack is cleared in
    // all three cases, even when no new entry appears.
    for (const auto& test : cases) {
        manager.Clear();
        document.Edit();
        document.Edit();
        manager.Undo();
        ASSERT_TRUE(manager.CanRedo());
        document.Edit(test.action, test.join);
        EXPECT_FALSE(manager.CanRedo());
        EXPECT_EQ(UndoDepth(), test.entries);
    }
}

TEST_F(OBUndoMgrTest, FailingUndoEmptiesHistory)
{
    document.Edit();
    document.Edit();
    static_cast<CountingEntry*>(manager.TopUndo())->throws = true;
    // The exception stays inside the manager. The older edit is dropped too, although it could
    // still be undone, because the document's state is unknown after a failed undo.
    EXPECT_NO_THROW(manager.Undo());
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_FALSE(manager.CanRedo());
}

TEST_F(OBUndoMgrTest, ChangeOutsideGroupClearsHistory)
{
    document.Edit();
    // No group is open here, so the change cannot be recorded, and the entries before it no longer
    // match the document.
    document.AddUndoCommand(1, 0, 0);
    EXPECT_FALSE(manager.CanUndo());

    Document unmanaged;
    // GetUndoMgr returns null for this document; editing must still work, just without history.
    unmanaged.Edit();
}

// Records what the status query set.
struct StatusRecord {
    std::string text;
    bool enabled = true;
};

struct RecordingTarget : OBCommandUIObjectImp {
    // The target is owned by the OBCommandUIObject, so results go to a record outside it, which
    // must live longer than the target.
    RecordingTarget(std::int32_t command, StatusRecord& record) : command(command), record(record) {}
    void SetText(const std::string& text) override { record.text = text; }
    void SetEnabled(bool enabled) override { record.enabled = enabled; }
    void SetChecked(bool) override {}
    std::int32_t GetCommand() const override { return command; }
    std::int32_t command;
    StatusRecord& record;
};

// Acts as its own veto, so a test can block undo by setting one flag.
struct Window : OBUndoCmdHandler, OBUndoVeto {
    OBUndoVeto* GetUndoVeto() override { return this; }
    OBUndoMgr* GetUndoMgr() override { return manager; }
    bool VetoesUndo() const override { return veto; }
    OBUndoMgr* manager = nullptr;
    bool veto = false;
};

StatusRecord StatusOf(Window& window, std::int32_t command)
{
    StatusRecord record;
    OBCommandUIObject target(std::make_unique<RecordingTarget>(command, record));
    EXPECT_TRUE(window.FindUndoStatus(target));
    return record;
}

// The texts are the installation's "Core" string list.
TEST_F(OBUndoMgrTest, MenuTextsFollowTheEntries)
{
    Window window;
    window.manager = &manager;
    EXPECT_EQ(StatusOf(window, 11).text, "Can't Undo");
    EXPECT_FALSE(StatusOf(window, 11).enabled);
    EXPECT_EQ(StatusOf(window, 28).text, "Can't Redo");

    document.Edit();
    EXPECT_EQ(StatusOf(window, 11).text, "Undo Typing");
    EXPECT_TRUE(StatusOf(window, 11).enabled);
    // An entry without a name gives the bare verb, with no trailing space.
    static_cast<CountingEntry*>(manager.TopUndo())->name.clear();
    EXPECT_EQ(StatusOf(window, 11).text, "Undo");

    window.veto = true;
    EXPECT_FALSE(StatusOf(window, 11).enabled);
    window.veto = false;

    window.DoUndo();
    // The redo entry inherited the name cleared above, hence "Redo" and not "Redo Typing".
    EXPECT_EQ(StatusOf(window, 28).text, "Redo");
    EXPECT_TRUE(StatusOf(window, 28).enabled);

    StatusRecord record;
    OBCommandUIObject cut(std::make_unique<RecordingTarget>(12, record));
    // Commands other than undo (11) and redo (28) are declined, which leaves them to other
    // handlers.
    EXPECT_FALSE(window.FindUndoStatus(cut));
}

TEST(OBCommandTest, EmptyAndDisabledCommands)
{
    StatusRecord record;
    OBCommandUIObject target(std::make_unique<RecordingTarget>(5, record));
    OBCommand empty;
    EXPECT_FALSE(empty.Execute());
    EXPECT_FALSE(empty.UpdateStatus(target));

    OBCommand disabled(std::make_shared<OBDisabledCommand>());
    // True means that the command was dealt with, not that it did something. An empty command
    // returns false instead.
    EXPECT_TRUE(disabled.Execute());
    EXPECT_TRUE(disabled.UpdateStatus(target));
    EXPECT_FALSE(record.enabled);
}

} // namespace
