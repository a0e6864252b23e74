#include "Common/script-text/typing/OBSmartTypeMgr.h"

namespace {

OBSmartTypeMgr* gInstalled = nullptr;

} // namespace

OBSmartTypeMgr& OBSmartTypeMgr::Get()
{
    static OBSmartTypeMgr idle;
    return gInstalled != nullptr ? *gInstalled : idle;
}

void OBSmartTypeMgr::Install(OBSmartTypeMgr* manager)
{
    gInstalled = manager;
}
