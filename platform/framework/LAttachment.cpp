/*
 * Keeps the link between attachments and hosts on both sides: a host lists its attachments and
 * each attachment lists its hosts, so whichever dies first can unhook itself from the other. A
 * message enters through ExecuteAttachments, passes through Execute for filtering and ends in the
 * subclass's ExecuteSelf. The combined answers tell the host whether to act itself.
 */
#include "platform/framework/LAttachment.h"

#include <algorithm>

LAttachment::LAttachment(MessageT message, bool executeHost) : mMessage(message), mExecuteHost(executeHost) {}

LAttachment::~LAttachment()
{
    // RemoveAttachment erases from mHosts, so the loop needs its own copy.
    for (LAttachable* host : std::vector<LAttachable*>(mHosts))
        host->RemoveAttachment(*this);
}

bool LAttachment::Execute(MessageT message, void* parameter)
{
    // A message that is not listened to answers true, so that it never blocks the host.
    if (mMessage != msg_AnyMessage && mMessage != message)
        return true;
    ExecuteSelf(message, parameter);
    // Read after ExecuteSelf, which may have changed it through SetExecuteHost for this very
    // message.
    return mExecuteHost;
}

LAttachable::~LAttachable()
{
    const std::vector<Entry> attachments = std::move(mAttachments);
    for (const Entry& entry : attachments) {
        // Unhooked before the delete below, or the attachment's destructor would call back into
        // this dying host.
        std::erase(entry.attachment->mHosts, this);
        if (entry.attachment->mOwner == this)
            entry.attachment->mOwner = nullptr;
        if (entry.owned)
            delete entry.attachment;
    }
}

void LAttachable::AddAttachment(std::unique_ptr<LAttachment> attachment)
{
    attachment->mOwner = this;
    Attach(*attachment.release(), true);
}

void LAttachable::AddAttachment(LAttachment& attachment)
{
    Attach(attachment, false);
}

void LAttachable::Attach(LAttachment& attachment, bool owned)
{
    mAttachments.push_back({&attachment, owned});
    attachment.mHosts.push_back(this);
}

void LAttachable::RemoveAttachment(LAttachment& attachment)
{
    // This only unlinks; an owned attachment is not deleted, so the caller answers for it
    // afterwards.
    const auto removed = std::erase_if(mAttachments, [&attachment](const Entry& entry) { return entry.attachment == &attachment; });
    if (removed == 0)
        return;
    std::erase(attachment.mHosts, this);
    if (attachment.mOwner == this)
        attachment.mOwner = nullptr;
}

bool LAttachable::ExecuteAttachments(MessageT message, void* parameter)
{
    // An attachment may remove itself while it runs: walk a copy and skip the removed.
    const std::vector<Entry> attachments = mAttachments;
    bool executeHost = true;
    for (const Entry& entry : attachments) {
        const bool present = std::any_of(mAttachments.begin(), mAttachments.end(),
                                         [&entry](const Entry& current) { return current.attachment == entry.attachment; });
        // Presence is tested before the pointer is used. A refusal does not end the loop, so later
        // attachments still see the message.
        if (present && !entry.attachment->Execute(message, parameter))
            executeHost = false;
    }
    return executeHost;
}
