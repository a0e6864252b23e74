/*
 * Forwards progress reports to an implementation obtained from the dialog factory, which must be
 * installed before an updater is constructed. Nesting and throttling are handled in that
 * implementation, not here.
 */
#include "Core/Common/questions/OBProgressUpdater.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressUpdaterImp.h"

OBProgressUpdater::OBProgressUpdater()
{
    mImp = OBDialogFactory::Get().CreateProgressUpdaterImp();
}

OBProgressUpdater::~OBProgressUpdater() = default;

void OBProgressUpdater::Start(const std::string& title, std::int32_t first, std::int32_t total, std::int32_t second)
{
    mImp->Start(title, first, total, second);
}

void OBProgressUpdater::Increment(std::int32_t current)
{
    mImp->Increment(current);
}

void OBProgressUpdater::Stop()
{
    mImp->Stop();
}
