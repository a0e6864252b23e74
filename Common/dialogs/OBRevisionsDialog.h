// The platform-neutral half of the revisions sheet: a working copy of a script's revision sets, edited, added to
// and deleted from while the sheet is open, and given to the screenplay text when the user accepts.
#pragma once

#include "Common/script-text/revisions/OBRevisionMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPText;

class OBRevisionsDialog {
public:
    static constexpr std::int32_t kHighestID = 200;

    virtual ~OBRevisionsDialog() = default;

    // The working copy becomes the text's manager as it stands.
    void LoadFromText();
    OBRevisionMgr& WorkingCopy() { return mRevisions; }
    // The text takes the working copy and shows its revisions anew.
    void StoreToText();

    // Appends a default set with a unique name and a free ID and answers the ID; when every ID is taken an alert
    // says so, nothing is added and the answer is -1.
    std::int32_t AddRevisionSet();
    // The current set is refused with an alert; a set whose text remains is deleted only when the user says so.
    // False when the set stays.
    bool DeleteRevisionSet(std::int32_t index);
    // The smallest ID from 1 to kHighestID that no set has and none deleted since loading had; -1 when none.
    std::int32_t NextFreeRevisionID() const;
    // The base name when no set has it, else the base name and the smallest number from 1 that no set has.
    std::string UniqueRevisionName() const;

protected:
    virtual OBSPText& GetText() = 0;

private:
    bool IsIDTaken(std::int32_t id) const;
    bool IsNameTaken(const std::string& name) const;

    OBRevisionMgr mRevisions;
    std::vector<std::int32_t> mDeletedIDs;
};
