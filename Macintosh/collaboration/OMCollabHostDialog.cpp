/*
 * Asks for the address, port and name to host a session with, and remembers them for the next
 * time. The constructor fills the fields from stored values and the address menu from this
 * computer's addresses. Run selects an address, then repeats the modal dialog until Accept takes
 * the entries or the user cancels.
 */
#include "Macintosh/collaboration/OMCollabHostDialog.h"

#include "Common/collab-session/OBCollabEntryRules.h"
#include "platform/toolbox/NetworkInterfaces.h"

#include <algorithm>

namespace {

using Rules = OBCollabEntryRules;

} // namespace

OMCollabHostDialog::OMCollabHostDialog() : OMNibDialog("Collab", "Start Server Dialog"), mAddresses(LocalIPv4Addresses())
{
    OMCEditText port(GetControl(kPortID).GetControlRef());
    port.SetKeyFilter(OMCEditText::GetNumericFilter());
    port.SetText(Rules::StoredPort());
    OMCEditText(GetControl(kNameID).GetControlRef()).SetText(Rules::Stored(Rules::kNameKey));
    SetPopupItems(GetControl(kAddressID).GetControlRef(), mAddresses);
}

bool OMCollabHostDialog::Run(OBNetworkAddress& address, std::string& userName)
{
    const std::string stored = Rules::Stored(Rules::kHostAddressKey);
    const bool storedHere = std::find(mAddresses.begin(), mAddresses.end(), stored) != mAddresses.end();
    const auto given = std::find(mAddresses.begin(), mAddresses.end(), storedHere ? stored : address.mHost);
    // Menu values count from 1, so the address at index 0 is value 1. When neither the stored nor
    // the given address is in the list, the menu stays as it was.
    if (given != mAddresses.end())
        GetControl(kAddressID).SetValue(static_cast<SInt32>(given - mAddresses.begin()) + 1);
    while (RunModal() == kOK)
        if (Accept(address, userName))
            return true;
    return false;
}

bool OMCollabHostDialog::Accept(OBNetworkAddress& address, std::string& userName)
{
    const std::string portText = OMCEditText(GetControl(kPortID).GetControlRef()).GetText();
    const std::optional<std::int32_t> port = Rules::ParsePort(portText);
    // Checked before anything is stored, so an unusable port never replaces the remembered one.
    if (!port) {
        Rules::Tell(Rules::kBadPort);
        SetFocus(kPortID);
        return false;
    }
    userName = OMCEditText(GetControl(kNameID).GetControlRef()).GetText();
    // Stored ahead of the name check, so a good port is remembered even if the name is missing.
    Rules::Store(Rules::kNameKey, userName);
    Rules::Store(Rules::kPortKey, portText);
    if (userName.empty()) {
        Rules::Tell(Rules::kNoName);
        SetFocus(kNameID);
        return false;
    }
    const SInt32 chosen = GetControl(kAddressID).GetValue();
    // With three addresses, value 2 picks index 1. A value outside 1 to 3, such as 0 for no
    // choice, keeps the address passed in.
    address.mHost = chosen >= 1 && chosen <= static_cast<SInt32>(mAddresses.size()) ? mAddresses[chosen - 1] : address.mHost;
    address.mPort = *port;
    Rules::Store(Rules::kHostAddressKey, address.mHost);
    return true;
}
