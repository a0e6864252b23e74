/*
 * Keeps the tree of commanders and the one current target, and routes commands, status queries and
 * keys from a commander upwards. Each Process method shows the request to the attachments first,
 * then calls the virtual handler, whose default hands it to the super-commander's Process method.
 * SwitchTarget is the usual way to move the target and keeps the duty flags and latent links in
 * step with it.
 */
#include "platform/framework/LCommander.h"

#include <algorithm>

LCommander* LCommander::sTarget = nullptr;
bool LCommander::sUpdateCommandStatus = false;

LCommander::LCommander(LCommander* superCommander)
{
    SetSuperCommander(superCommander);
}

LCommander::~LCommander()
{
    // For an application, document and pane in a chain, destroying the document while the pane is
    // target takes both off duty and makes the application the target. The application was on duty
    // already, so its flag stays.
    if (sTarget && sTarget->IsInBranchOf(this)) {
        // No commander of a dying branch is asked for consent or told anything.
        for (LCommander* onDuty = sTarget; onDuty && onDuty != mSuperCommander; onDuty = onDuty->mSuperCommander)
            onDuty->mOnDuty = false;
        sTarget = mSuperCommander;
    }
    // Sub-commanders are not deleted, only left without a super. The field is set directly because
    // SetSuperCommander would change the list being walked.
    for (LCommander* sub : mSubCommanders)
        sub->mSuperCommander = nullptr;
    SetSuperCommander(nullptr);
}

void LCommander::SetSuperCommander(LCommander* superCommander)
{
    if (mSuperCommander) {
        std::erase(mSuperCommander->mSubCommanders, this);
        // Otherwise RestoreTarget could follow a pointer to a commander that has left this branch.
        if (mSuperCommander->mLatentSub == this)
            mSuperCommander->mLatentSub = nullptr;
    }
    mSuperCommander = superCommander;
    if (superCommander)
        superCommander->mSubCommanders.push_back(this);
}

bool LCommander::IsInBranchOf(const LCommander* commander) const
{
    for (const LCommander* c = this; c; c = c->mSuperCommander)
        if (c == commander)
            return true;
    return false;
}

LCommander* LCommander::GetTarget()
{
    return sTarget;
}

bool LCommander::SwitchTarget(LCommander* newTarget)
{
    if (newTarget == sTarget)
        return true;
    // Both sides are asked before anything changes, so a refusal leaves the old target fully in
    // place. A null newTarget is allowed and leaves no target.
    if (sTarget && !sTarget->AllowDontBeTarget(newTarget))
        return false;
    if (newTarget && !newTarget->AllowBeTarget(newTarget))
        return false;
    // Off duty must come first: it clears the chain up to the top, and PutOnDuty then sets the
    // shared ancestors again.
    if (sTarget)
        sTarget->TakeOffDuty();
    if (newTarget)
        newTarget->PutOnDuty(newTarget);
    return true;
}

void LCommander::TakeOffDuty()
{
    // Called while this is still the target and on duty. The latent links are left alone, so that
    // RestoreTarget can find the way back.
    DontBeTarget();
    sTarget = nullptr;
    for (LCommander* c = this; c; c = c->mSuperCommander)
        c->mOnDuty = false;
}

void LCommander::PutOnDuty(LCommander* newTarget)
{
    for (LCommander* c = this; c; c = c->mSuperCommander) {
        c->mOnDuty = true;
        // Records the path downwards, one link per level, for RestoreTarget to follow.
        if (c->mSuperCommander)
            c->mSuperCommander->mLatentSub = c;
    }
    // Set before BeTarget, so that the hook already sees itself as the target.
    sTarget = newTarget;
    BeTarget();
    SetUpdateCommandStatus(true);
}

void LCommander::RestoreTarget()
{
    // Without a latent sub-commander this commander itself becomes the target, if SwitchTarget
    // gets consent.
    LCommander* deepest = this;
    while (deepest->mLatentSub)
        deepest = deepest->mLatentSub;
    SwitchTarget(deepest);
}

bool LCommander::ProcessCommand(CommandT command, void* parameter)
{
    // When an attachment stops the command the answer is false, and the super-commanders are not
    // asked.
    return ExecuteAttachments(command, parameter) && ObeyCommand(command, parameter);
}

void LCommander::ProcessCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    // The pointers lead to the caller's variables, so an attachment's answers arrive even when it
    // stops the query here.
    SCommandStatus status{command, &enabled, &usesMark, &mark, &name};
    if (ExecuteAttachments(msg_CommandStatus, &status))
        FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool LCommander::ProcessKeyPress(const EventRecord& keyEvent)
{
    // Attachments may change this copy; the handler, and any super-commander it passes the key to,
    // gets the changed event.
    EventRecord event = keyEvent;
    return ExecuteAttachments(msg_KeyPress, &event) && HandleKeyPress(event);
}

bool LCommander::ObeyCommand(CommandT command, void* parameter)
{
    // Goes through ProcessCommand, not ObeyCommand, so that the super-commander's attachments see
    // the command too.
    return mSuperCommander && mSuperCommander->ProcessCommand(command, parameter);
}

void LCommander::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (mSuperCommander)
        mSuperCommander->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    else
        enabled = false;
}

bool LCommander::HandleKeyPress(const EventRecord& keyEvent)
{
    return mSuperCommander && mSuperCommander->ProcessKeyPress(keyEvent);
}

bool LCommander::AttemptQuit(SInt32 saveOption)
{
    // A sub-commander may go away while it agrees (a document closing): walk a copy.
    const std::vector<LCommander*> subs = mSubCommanders;
    // Membership is checked before the pointer is used. The first refusal ends the walk, though
    // those asked earlier may have closed already.
    for (LCommander* sub : subs)
        if (std::find(mSubCommanders.begin(), mSubCommanders.end(), sub) != mSubCommanders.end() && !sub->AttemptQuit(saveOption))
            return false;
    return true;
}

CommandT LCommander::SyntheticCommand(SInt16 menuID, UInt16 item)
{
    return OBMenuItemCommand(menuID, item);
}

bool LCommander::IsSyntheticCommand(CommandT command, SInt16& outMenuID, UInt16& outItem)
{
    // -1 is the mark of an item waiting to be made synthetic, not a menu choice.
    if (command >= -1)
        return false;
    // The menu ID sits in the high 16 bits and the item in the low 16: -8388611 gives 8388611,
    // which is menu 128, item 3. A value such as -5 has menu 0 and is rejected.
    const CommandT choice = -command;
    if ((choice >> 16) == 0)
        return false;
    outMenuID = static_cast<SInt16>(choice >> 16);
    outItem = static_cast<UInt16>(choice & 0xFFFF);
    return true;
}
