/*
 * Collects edits into undo entries, moves them between an undo and a redo stack, and fills the
 * status of the two menu items. A StUndoGroup calls BeginGroup and EndGroup around an edit, and
 * changes added between them land in the open entry. Undo and Redo share Reverse, which runs the
 * top entry of one stack and pushes the entry it returns on the other. Begin and end calls must
 * balance, as nested ones are only counted.
 */
#include "Core/Common/base/OBUndoMgr.h"

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

namespace {

constexpr std::int32_t kUndoUnavailableText = 13;
constexpr std::int32_t kRedoUnavailableText = 14;
constexpr std::int32_t kUndoText = 15;
constexpr std::int32_t kRedoText = 16;

std::string CoreText(std::int32_t index)
{
    return OBGetResString({"Core", index});
}

} // namespace

void OBUndoable::AddUndoCommand(std::int32_t action, std::int32_t first, std::int32_t second)
{
    if (OBUndoMgr* manager = GetUndoMgr())
        manager->AddCommand(action, first, second);
}

OBUndoMgr::~OBUndoMgr() = default;

void OBUndoMgr::BeginGroup(std::int32_t action, UndoJoin join, OBUndoable& undoable)
{
    if (mOpenGroup) {
        ++mNesting;
        return;
    }
    OBUndoObject* top = TopUndo();
    // UndoJoin::Yes continues the top entry without asking it; otherwise the entry decides through
    // CanMerge. mOpenGroup then points into the undo stack and mNewGroup stays null.
    if (top && (join == UndoJoin::Yes || top->CanMerge(action))) {
        mRedo.clear();
        mOpenGroup = top;
        return;
    }
    mNewGroup = undoable.MakeUndoGroup(action);
    mOpenGroup = mNewGroup.get();
}

void OBUndoMgr::EndGroup(OBUndoable& undoable)
{
    if (!mOpenGroup)
        return;
    if (mNesting > 0) {
        --mNesting;
        return;
    }
    mOpenGroup = nullptr;
    // Null here means that a continued entry was filled: it is on the stack already, so nothing is
    // pushed or posted. An empty new group is dropped too and leaves the redo stack intact.
    std::unique_ptr<OBUndoObject> group = std::move(mNewGroup);
    if (!group || group->IsEmpty())
        return;
    mUndo.push_back(std::move(group));
    Trim(mUndo);
    mRedo.clear();
    // The notification centre compares senders by address, so the OBSubject part is passed. An
    // undoable that is no OBSubject gives null, and the post then reaches every observer of the
    // name.
    const auto* subject = dynamic_cast<const OBSubject*>(&undoable);
    OBNotificationCenter::Instance().Post("Undo Redo Chnaged", subject);
}

void OBUndoMgr::AddCommand(std::int32_t action, std::int32_t first, std::int32_t second)
{
    if (mOpenGroup)
        mOpenGroup->Add(action, first, second);
    else
        Clear();
}

void OBUndoMgr::Undo()
{
    // Set before the entry runs, so that code called from Execute can already ask WasLastUndo; it
    // changes even when the stack is empty.
    mLastWasUndo = true;
    Reverse(mUndo, mRedo);
}

void OBUndoMgr::Redo()
{
    mLastWasUndo = false;
    Reverse(mRedo, mUndo);
}

void OBUndoMgr::Reverse(Stack& from, Stack& to)
{
    if (from.empty())
        return;
    try {
        // Taken off its stack before it runs; when Execute returns null the entry is gone and the
        // other stack gets nothing.
        std::unique_ptr<OBUndoObject> entry = std::move(from.back());
        from.pop_back();
        if (auto reverse = entry->Execute()) {
            to.push_back(std::move(reverse));
            Trim(to);
        }
    } catch (...) {
        // The document no longer matches the history, so none of it can be trusted.
        Clear();
    }
}

void OBUndoMgr::Clear()
{
    // A continued entry being filled goes with the stacks; the group then records nothing more.
    if (mOpenGroup && mOpenGroup != mNewGroup.get()) {
        mOpenGroup = nullptr;
        mNesting = 0;
    }
    // A new group held in mNewGroup is untouched and goes on filling.
    mUndo.clear();
    mRedo.clear();
}

void OBUndoMgr::CloseTopEntry()
{
    if (!mOpenGroup && !mUndo.empty())
        mUndo.back()->Close();
}

void OBUndoMgr::SetLimit(std::uint32_t limit)
{
    mLimit = limit;
    Trim(mUndo);
    Trim(mRedo);
}

void OBUndoMgr::Trim(Stack& stack) const
{
    // With a limit of 3, five entries lose the two oldest. The limit is at least 1 here, so the
    // top entry, which an open group may be filling, stays.
    while (mLimit > 0 && stack.size() > mLimit)
        stack.pop_front();
}

std::string OBUndoMgr::GetUndoText() const
{
    return MenuText(mUndo, kUndoText);
}

std::string OBUndoMgr::GetRedoText() const
{
    return MenuText(mRedo, kRedoText);
}

std::string OBUndoMgr::MenuText(const Stack& stack, std::int32_t textIndex)
{
    if (stack.empty())
        return {};
    const std::string name = stack.back()->GetName();
    const std::string text = CoreText(textIndex);
    return name.empty() ? text : text + " " + name;
}

StUndoGroup::StUndoGroup(OBUndoable& undoable, std::int32_t action, UndoJoin join) : mUndoable(undoable)
{
    if (OBUndoMgr* manager = mUndoable.GetUndoMgr())
        manager->BeginGroup(action, join, mUndoable);
}

StUndoGroup::~StUndoGroup()
{
    // The manager is asked for again, so GetUndoMgr must give the same one as in the constructor
    // to keep the groups balanced.
    if (OBUndoMgr* manager = mUndoable.GetUndoMgr())
        manager->EndGroup(mUndoable);
}

void OBUndoCmdHandler::DoUndo()
{
    if (OBUndoMgr* manager = GetUndoMgr())
        manager->Undo();
}

void OBUndoCmdHandler::DoRedo()
{
    if (OBUndoMgr* manager = GetUndoMgr())
        manager->Redo();
}

bool OBUndoCmdHandler::FindUndoStatus(OBCommandUIObject& target)
{
    switch (target.GetCommand()) {
    case kCmdUndo:
        FillUndoStatus(target);
        return true;
    case kCmdRedo:
        FillRedoStatus(target);
        return true;
    default:
        return false;
    }
}

void OBUndoCmdHandler::FillUndoStatus(OBCommandUIObject& target)
{
    OBUndoMgr* manager = GetUndoMgr();
    const OBUndoVeto* veto = GetUndoVeto();
    // A veto holds back Undo alone; FillRedoStatus does not ask for one.
    if (manager && mEnabled && !(veto && veto->VetoesUndo()) && manager->CanUndo()) {
        target.SetEnabled(true);
        target.SetText(manager->GetUndoText());
    } else {
        target.SetText(CoreText(kUndoUnavailableText));
        target.SetEnabled(false);
    }
}

void OBUndoCmdHandler::FillRedoStatus(OBCommandUIObject& target)
{
    OBUndoMgr* manager = GetUndoMgr();
    if (manager && mEnabled && manager->CanRedo()) {
        target.SetEnabled(true);
        target.SetText(manager->GetRedoText());
    } else {
        target.SetText(CoreText(kRedoUnavailableText));
        target.SetEnabled(false);
    }
}
