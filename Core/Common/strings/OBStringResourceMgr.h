// The named string lists of the installation, from which every text shown to the user comes.
#pragma once

#include "Core/Common/strings/OBStringResID.h"
#include "Core/Common/strings/OBStringResList.h"

#include <memory>
#include <string>
#include <vector>

class OBDirectory;

class OBStringResourceMgr {
public:
    // Made on first use from the "Resources" folder of the data folder; when either folder is
    // missing every text reads as empty. Other failures throw and are tried again next time.
    static OBStringResourceMgr& Instance();

    // Loads every list file (".txt") of the folder, in name order.
    explicit OBStringResourceMgr(const OBDirectory& folder);
    OBStringResourceMgr(const OBStringResourceMgr&) = delete;
    OBStringResourceMgr& operator=(const OBStringResourceMgr&) = delete;
    virtual ~OBStringResourceMgr() = default;

    // The first list of the name long enough to hold the index supplies the text; when none
    // does the text is empty, and nothing is reported.
    void GetString(std::string& result, const OBStringResID& id) const;
    void LoadString(const OBStringResID& id, std::string& target) const { GetString(target, id); }

private:
    OBStringResourceMgr() = default;
    void LoadLists(const OBDirectory& folder);

    std::vector<std::unique_ptr<OBStringResList>> mLists;
};

// The text of the ID from the installation's lists; empty when it has none.
std::string OBGetResString(const OBStringResID& id);
