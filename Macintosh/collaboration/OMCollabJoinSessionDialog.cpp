/*
 * Collects what is needed to join a session. The constructor fills in the remembered address, port
 * and name, but not a join code; Run repeats the modal dialog until the shared Validate accepts
 * the entries, and only then fills the caller's variables.
 */
#include "Macintosh/collaboration/OMCollabJoinSessionDialog.h"

#include "Common/collab-session/OBCollabEntryRules.h"

namespace {

using Rules = OBCollabEntryRules;

} // namespace

OMCollabJoinSessionDialog::OMCollabJoinSessionDialog() : OMNibDialog("Collab", "Connect Dialog")
{
    OMCEditText address(GetControl(kAddressID).GetControlRef());
    address.SetKeyFilter(mAddressFilter);
    address.SetText(Rules::Stored(Rules::kAddressKey));
    OMCEditText port(GetControl(kPortID).GetControlRef());
    port.SetKeyFilter(OMCEditText::GetNumericFilter());
    port.SetText(Rules::StoredPort());
    OMCEditText(GetControl(kNameID).GetControlRef()).SetText(Rules::Stored(Rules::kNameKey));
}

std::string OMCollabJoinSessionDialog::TextOf(SInt32 controlID) const
{
    return OMCEditText(GetControl(controlID).GetControlRef()).GetText();
}

bool OMCollabJoinSessionDialog::Run(OBNetworkAddress& address, std::string& joinCode, std::string& userName)
{
    while (RunModal() == kOK) {
        if (!Validate())
            continue;
        // The port is dereferenced without a test of its own, so this must stay behind Validate.
        address = {GetAddress(), *Rules::ParsePort(GetPort())};
        joinCode = GetJoinCode();
        userName = GetName();
        return true;
    }
    return false;
}
