// Attachments: small objects that see an object's messages (events, keys, commands) before it does,
// and may stop it from handling them.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <memory>
#include <vector>

using MessageT = SInt32;

constexpr MessageT msg_AnyMessage = -2;
constexpr MessageT msg_Event = 810;
// The parameter is the click (SMouseDownEvent); an attachment may change its event before the pane sees it.
// Sent to a pane's own attachments once the pane is ready to show (its widget made); the parameter is the pane.
constexpr MessageT msg_DrawOrPrint = 811;
constexpr MessageT msg_Click = 812;
constexpr MessageT msg_KeyPress = 814;
constexpr MessageT msg_CommandStatus = 815;
// The parameter is the mouse-wheel event (EventRef).
constexpr MessageT msg_ScrollWheel = 12000;

class LAttachable;

class LAttachment {
public:
    explicit LAttachment(MessageT message = msg_AnyMessage, bool executeHost = true);
    virtual ~LAttachment();
    LAttachment(const LAttachment&) = delete;
    LAttachment& operator=(const LAttachment&) = delete;

    // Runs ExecuteSelf for a message it listens to; answers whether the host should handle it too.
    bool Execute(MessageT message, void* parameter);

    MessageT GetMessage() const { return mMessage; }
    bool GetExecuteHost() const { return mExecuteHost; }
    void SetExecuteHost(bool executeHost) { mExecuteHost = executeHost; }
    LAttachable* GetOwnerHost() const { return mOwner; }

protected:
    virtual void ExecuteSelf(MessageT message, void* parameter) = 0;

private:
    friend class LAttachable;
    LAttachable* mOwner = nullptr;
    // Every host it is attached to, owner or not: it leaves them all when it goes first.
    std::vector<LAttachable*> mHosts;
    MessageT mMessage;
    bool mExecuteHost;
};

class LAttachable {
public:
    LAttachable() = default;
    virtual ~LAttachable();
    LAttachable(const LAttachable&) = delete;
    LAttachable& operator=(const LAttachable&) = delete;

    void AddAttachment(std::unique_ptr<LAttachment> attachment);
    // An attachment that someone else owns (one shared by several hosts).
    void AddAttachment(LAttachment& attachment);
    void RemoveAttachment(LAttachment& attachment);

    // Every attachment sees the message, in the order added; true when all let the host handle it.
    bool ExecuteAttachments(MessageT message, void* parameter);

private:
    void Attach(LAttachment& attachment, bool owned);

    struct Entry {
        LAttachment* attachment;
        bool owned;
    };
    std::vector<Entry> mAttachments;
};
