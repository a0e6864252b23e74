// The commander chain of the application framework: commands and keys go to the target commander
// and up through its super-commanders to the application, the top of the chain.
// Invariant: the target and every commander above it are on duty; every other commander is off duty.
#pragma once

#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LAttachment.h"

#include <string>
#include <vector>

using CommandT = SInt32;

constexpr UInt16 noMark = 0;
constexpr UInt16 checkMark = 18;

// What attachments of msg_CommandStatus receive: the status query with its answers.
struct SCommandStatus {
    CommandT command;
    bool* enabled;
    bool* usesMark;
    UInt16* mark;
    std::string* name;
};

class LCommander : public LAttachable {
public:
    explicit LCommander(LCommander* superCommander = nullptr);
    // Hands the target to the super-commander when it lies in this commander's branch.
    ~LCommander() override;

    LCommander* GetSuperCommander() const { return mSuperCommander; }
    void SetSuperCommander(LCommander* superCommander);
    const std::vector<LCommander*>& GetSubCommanders() const { return mSubCommanders; }
    // The sub-commander that was on duty when this branch last lost the target.
    LCommander* GetLatentSub() const { return mLatentSub; }

    // A menu item without a command number of its own stands for this negative command: the menu's
    // ID (above 0) and the item (item 0 is the menu's title).
    static CommandT SyntheticCommand(SInt16 menuID, UInt16 item);
    // False for any other command, leaving the outputs alone.
    static bool IsSyntheticCommand(CommandT command, SInt16& outMenuID, UInt16& outItem);

    static LCommander* GetTarget();
    // Asks the old target to let go and the new one to accept; false when either refuses.
    static bool SwitchTarget(LCommander* newTarget);
    // Makes the deepest latent commander of this branch the target again.
    void RestoreTarget();
    bool IsTarget() const { return GetTarget() == this; }
    bool IsOnDuty() const { return mOnDuty; }

    // Attachments first (each sees the command as its message), then ObeyCommand.
    bool ProcessCommand(CommandT command, void* parameter = nullptr);
    void ProcessCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name);
    bool ProcessKeyPress(const EventRecord& keyEvent);

    // The defaults pass everything to the super-commander; without one a command is not handled,
    // not enabled, and a key is not handled.
    virtual bool ObeyCommand(CommandT command, void* parameter);
    virtual void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name);
    virtual bool HandleKeyPress(const EventRecord& keyEvent);

    // Sub-commanders first; true when the whole branch agrees to quit.
    virtual bool AttemptQuit(SInt32 saveOption);

    // Menus ask for command status again after the next event.
    static void SetUpdateCommandStatus(bool update) { sUpdateCommandStatus = update; }
    static bool GetUpdateCommandStatus() { return sUpdateCommandStatus; }

protected:
    virtual bool AllowBeTarget(LCommander* /*newTarget*/) { return true; }
    virtual bool AllowDontBeTarget(LCommander* /*newTarget*/) { return true; }
    virtual void BeTarget() {}
    virtual void DontBeTarget() {}

private:
    void TakeOffDuty();
    void PutOnDuty(LCommander* newTarget);
    bool IsInBranchOf(const LCommander* commander) const;

    LCommander* mSuperCommander = nullptr;
    std::vector<LCommander*> mSubCommanders;
    LCommander* mLatentSub = nullptr;
    bool mOnDuty = false;

    static LCommander* sTarget;
    static bool sUpdateCommandStatus;
};
