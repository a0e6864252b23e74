// Numbered texts read from the string tables (".strings" files) of the installation's resources.
//
// A string table is a string-list file whose entries read "number<TAB>text"; entries without a
// tab are ignored. Tables are searched in name order.
#pragma once

#include "Core/Common/xml/OBXMLStringMgr.h"

#include <map>
#include <vector>

class OBDirectory;

class OBStringTableMgr : public OBXMLStringMgr {
public:
    // From the installation's resources folder; a folder or table that cannot be read adds nothing.
    OBStringTableMgr();
    explicit OBStringTableMgr(const OBDirectory& folder);

    std::string GetString(const std::string& key) const override;

private:
    void LoadTables(const OBDirectory& folder);

    std::vector<std::map<std::string, std::string, std::less<>>> mTables;
};
