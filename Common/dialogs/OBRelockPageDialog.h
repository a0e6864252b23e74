// The question which locked page to relock: the user picks one label of a list.
#pragma once

#include "Common/script-text/pagination/OBLockedPageMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class OBRelockPageDialog {
public:
    struct Result {
        bool cancelled = true;
        // Of the label picked, from 0; 0 when cancelled.
        std::int32_t index = 0;
    };

    virtual ~OBRelockPageDialog() = default;

    virtual Result Run(const std::vector<std::string>& labels) = 0;
    // Run as the chooser that relocking takes: nothing when cancelled or when no label was picked.
    OBLockedPageMgr::RelockChooser AsChooser();
};
