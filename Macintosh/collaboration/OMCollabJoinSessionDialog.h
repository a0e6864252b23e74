// The join dialog: the host's address and port, the session's join code and the user's name. It stays open until
// they can be used.
#pragma once

#include "Common/collab-session/OBCollabJoinSessionDialog.h"
#include "Common/collaboration/OBNetworkAddress.h"
#include "Core/Macintosh/questions/OMNibDialog.h"
#include "Macintosh/collaboration/CollabIPFilterUPP.h"

class OMCollabJoinSessionDialog : public OMNibDialog, public OBCollabJoinSessionDialog {
public:
    static constexpr SInt32 kAddressID = 100;
    static constexpr SInt32 kPortID = 103;
    static constexpr SInt32 kNameID = 106;
    static constexpr SInt32 kCodeID = 107;

    OMCollabJoinSessionDialog();

    // False when cancelled.
    bool Run(OBNetworkAddress& address, std::string& joinCode, std::string& userName);

    std::string GetName() const override { return TextOf(kNameID); }
    std::string GetPort() const override { return TextOf(kPortID); }
    std::string GetAddress() const override { return TextOf(kAddressID); }
    std::string GetJoinCode() const override { return TextOf(kCodeID); }

private:
    std::string TextOf(SInt32 controlID) const;

    CollabIPFilterUPP mAddressFilter;
};
