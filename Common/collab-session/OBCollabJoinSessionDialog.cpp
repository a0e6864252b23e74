/*
 * Checks a guest's entries for completeness, then the port, then the address, and stops with one
 * message at the first failure. The preferences are written only after the last check, so a
 * refused entry never replaces a remembered one.
 */
#include "Common/collab-session/OBCollabJoinSessionDialog.h"

#include "Common/collab-session/OBCollabEntryRules.h"

bool OBCollabJoinSessionDialog::IsComplete() const
{
    return !GetName().empty() && !GetPort().empty() && !GetAddress().empty() && !GetJoinCode().empty();
}

bool OBCollabJoinSessionDialog::Validate() const
{
    using Rules = OBCollabEntryRules;
    if (!IsComplete()) {
        Rules::Tell(Rules::kIncomplete);
        return false;
    }
    if (!Rules::ParsePort(GetPort())) {
        Rules::Tell(Rules::kBadPort);
        return false;
    }
    if (!Rules::IsDottedAddress(GetAddress())) {
        Rules::Tell(Rules::kBadAddress);
        return false;
    }
    // The entries are stored as typed, since ParsePort trims its own copy.
    Rules::Store(Rules::kNameKey, GetName());
    Rules::Store(Rules::kPortKey, GetPort());
    Rules::Store(Rules::kAddressKey, GetAddress());
    return true;
}
