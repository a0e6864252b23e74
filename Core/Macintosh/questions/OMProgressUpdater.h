// Shows layout, file and printing progress in the front script window; without one it shows
// nothing.
#pragma once

#include "Core/Common/questions/OBProgressUpdaterImp.h"

class OMProgressUpdater : public OBProgressUpdaterImp {
protected:
    void BeginProgress(const std::string& title, std::int32_t first, std::int32_t maximum,
                       std::int32_t second) override;
    void EndProgress() override;
    void SetProgressValue(std::int32_t value) override;
};
