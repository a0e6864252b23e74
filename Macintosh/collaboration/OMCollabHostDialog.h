// The host dialog: which of this computer's addresses to listen on, the port and the user's name. It stays open
// until the port can be used and a name is given.
#pragma once

#include "Common/collaboration/OBNetworkAddress.h"
#include "Core/Macintosh/questions/OMNibDialog.h"

#include <string>
#include <vector>

class OMCollabHostDialog : public OMNibDialog {
public:
    static constexpr SInt32 kAddressID = 101;
    static constexpr SInt32 kPortID = 103;
    static constexpr SInt32 kNameID = 105;

    OMCollabHostDialog();

    // The address chosen last is chosen again, else the address passed in, when this computer has it; false when
    // cancelled.
    bool Run(OBNetworkAddress& address, std::string& userName);

private:
    // True once the entries are usable; a bad one is told and stays.
    bool Accept(OBNetworkAddress& address, std::string& userName);

    std::vector<std::string> mAddresses;
};
