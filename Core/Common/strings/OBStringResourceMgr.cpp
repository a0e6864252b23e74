#include "Core/Common/strings/OBStringResourceMgr.h"

#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/base/OBException.h"

namespace {

constexpr int kTextFileKind = 21; // ".txt"

} // namespace

OBStringResourceMgr& OBStringResourceMgr::Instance()
{
    static const std::unique_ptr<OBStringResourceMgr> instance = [] {
        std::unique_ptr<OBStringResourceMgr> manager(new OBStringResourceMgr);
        try {
            const OBDirectory data(OBDirectoryFactory::Get().GetDataFolder());
            manager->LoadLists(data.GetSubdirectory("Resources"));
        } catch (const OBPathNotFoundException&) {
        }
        return manager;
    }();
    return *instance;
}

OBStringResourceMgr::OBStringResourceMgr(const OBDirectory& folder)
{
    LoadLists(folder);
}

void OBStringResourceMgr::LoadLists(const OBDirectory& folder)
{
    for (auto it = OBDirectoryIterator::Begin(folder, false); it != OBDirectoryIterator::End(folder); ++it) {
        if (it->IsFile() && it->GetKind() == kTextFileKind)
            mLists.push_back(OBStringResList::ReadFile(dynamic_cast<const OBFile&>(*it)));
    }
}

void OBStringResourceMgr::GetString(std::string& result, const OBStringResID& id) const
{
    for (const auto& list : mLists) {
        if (list->GetName() == id.mList && id.mIndex >= 0 && id.mIndex < list->GetCount()) {
            result = list->GetEntry(id.mIndex);
            return;
        }
    }
    result.clear();
}

std::string OBGetResString(const OBStringResID& id)
{
    std::string text;
    OBStringResourceMgr::Instance().GetString(text, id);
    return text;
}
