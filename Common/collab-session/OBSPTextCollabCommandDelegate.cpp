/*
 * Stands between the session's script and its controller. The script's tokens arrive in Handle,
 * which answers by who holds control and passes a holder's leading actions to Send; received
 * packets take the other way, through ApplyCommand, into the script. A flag raised while a
 * received command is performed lets Handle tell that work from this participant's own.
 */
#include "Common/collab-session/OBSPTextCollabCommandDelegate.h"

#include "Common/collab-session/OBCollabCommand.h"
#include "Common/collab-session/OBCollabController.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Common/script-text/OBBaseToken.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

void OBSPTextCollabCommandDelegate::SetText(OBSPText* text)
{
    // The former text is detached first, so it doesn't go on pointing at this delegate.
    if (mText)
        mText->SetDelegate(nullptr);
    mText = text;
    if (mText)
        mText->SetDelegate(this);
}

void OBSPTextCollabCommandDelegate::OnTextDestroyed()
{
    // Cleared before the session ends, so that a SetText reached from there doesn't touch the
    // destroyed text.
    mText = nullptr;
    mController.EndSession();
}

std::int32_t OBSPTextCollabCommandDelegate::Handle(OBBaseToken& token)
{
    if (!mController.IsDocumentShared())
        return 0;
    // Decided ahead of the sending below, so this token is never sent, and without control it gets
    // 0 even while a received command is performed.
    if (token.Name() == "SmartTypeEnabled")
        return mController.HasControl() ? 1 : 0;
    if (!mController.HasControl())
        return mApplyingRemote ? 1 : 0;
    // Only what leads an action goes out: the others' own performance of it makes the rest again.
    if (SequenceValue() == 0 && LeadingToken() == &token && token.Value() != 0)
        Send(token);
    return 1;
}

void OBSPTextCollabCommandDelegate::Send(const OBBaseToken& token)
{
    OBMemObject memory(0, 256);
    OBOStream stream(memory);
    // The selection goes ahead of the token because the receiver shows that range before
    // performing the command.
    stream.WritePair(mText->GetSelectionRange());
    stream.WriteObject(token);
    mController.HandlePacket(OBCollabPacket(OBCollabKeyword::kCommand, memory, OBCollabPacket::kScopeOthers));
}

void OBSPTextCollabCommandDelegate::HandlePacket(const OBCollabPacket& packet)
{
    if (!ApplyCommand(packet))
        mController.LeaveOverBadEdit();
}

bool OBSPTextCollabCommandDelegate::ApplyCommand(const OBCollabPacket& packet)
{
    // A holder's own edits are the script's; it never performs a received one.
    if (!mText || packet.Keyword() != OBCollabKeyword::kCommand || mController.HasControl())
        return true;
    const std::optional<OBCollabCommand> command = OBCollabCommand::Parse(packet.Payload(), *mText);
    if (!command)
        return false;
    // Must not stay raised after the command: Handle would then answer 1 to tokens of a
    // participant without control.
    mApplyingRemote = true;
    try {
        mController.ShowRange(command->Selection());
        command->Perform(*mText);
    } catch (const OBException&) {
        mApplyingRemote = false;
        return false;
    }
    mApplyingRemote = false;
    return true;
}
