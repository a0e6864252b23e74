// The script's delegate during a session: only the holder of control edits, once the script is shared, and sends
// each edit to the others as a "command"; the others perform what they receive through their own script's
// operations.
#pragma once

#include "Common/collaboration/OBCollabPacketHandler.h"
#include "Common/script-text/OBSPTextCommandDelegate.h"

class OBCollabController;
class OBSPText;

class OBSPTextCollabCommandDelegate : public OBSPTextCommandDelegate, public OBCollabPacketHandler {
public:
    explicit OBSPTextCollabCommandDelegate(OBCollabController& controller) : mController(controller) {}
    OBSPTextCollabCommandDelegate(const OBSPTextCollabCommandDelegate&) = delete;
    OBSPTextCollabCommandDelegate& operator=(const OBSPTextCollabCommandDelegate&) = delete;

    // Detaches from the former text and attaches to this one; null leaves it detached.
    void SetText(OBSPText* text);
    // The session's script is closed: the session ends at once.
    void OnTextDestroyed() override;
    // Performs a received "command" unless this participant holds control; one that is malformed or reaches outside
    // the script leaves the script unchanged and this participant's session ended. Any other packet is no concern
    // of this.
    void HandlePacket(const OBCollabPacket& packet) override;

protected:
    std::int32_t Handle(OBBaseToken& token) override;

private:
    void Send(const OBBaseToken& token);
    // False when the command could not be performed.
    bool ApplyCommand(const OBCollabPacket& packet);

    OBCollabController& mController;
    OBSPText* mText = nullptr;
    bool mApplyingRemote = false;
};
