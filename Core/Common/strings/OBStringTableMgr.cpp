#include "Core/Common/strings/OBStringTableMgr.h"

#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringResList.h"

OBXMLStringMgr& OBXMLStringMgr::Get()
{
    if (Instance() == nullptr)
        new OBStringTableMgr;
    return *Instance();
}

OBStringTableMgr::OBStringTableMgr()
{
    LoadTables(OBDirectory(OBDirectoryFactory::Get().GetResourcesFolder()));
}

OBStringTableMgr::OBStringTableMgr(const OBDirectory& folder)
{
    LoadTables(folder);
}

void OBStringTableMgr::LoadTables(const OBDirectory& folder)
{
    for (auto it = OBDirectoryIterator::Begin(folder, false); it != OBDirectoryIterator::End(folder); ++it) {
        if (!it->IsFile() || !it->GetPath().ends_with(".strings"))
            continue;
        std::unique_ptr<OBStringResList> list;
        try {
            list = OBStringResList::ReadFile(dynamic_cast<const OBFile&>(*it));
        } catch (const OBFileException&) {
            continue;
        }
        auto& table = mTables.emplace_back();
        for (std::int32_t index = 0; index < list->GetCount(); ++index) {
            const std::string& entry = list->GetEntry(index);
            const std::size_t tab = entry.find('\t');
            if (tab != std::string::npos)
                table.emplace(entry.substr(0, tab), entry.substr(tab + 1));
        }
    }
}

std::string OBStringTableMgr::GetString(const std::string& key) const
{
    for (const auto& table : mTables) {
        const auto found = table.find(key);
        if (found != table.end() && !found->second.empty())
            return found->second;
    }
    return {};
}
