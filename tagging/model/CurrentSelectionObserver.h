// Told when the current selection moves into another edit field of the script view, so that the field
// that held it can collapse its selection.
#pragma once

#include <cstdint>

class CurrentSelectionObserver {
public:
    virtual ~CurrentSelectionObserver() = default;
    virtual void SelectionDidLeaveField(std::int32_t field) = 0;
};
