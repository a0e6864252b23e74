// The Find and Go To menu commands of text panes: each brings up the find panel on its page.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBFindReplaceCommand : public OBCommandImp {
public:
    explicit OBFindReplaceCommand(std::int32_t number) : mNumber(number) {}

    // Both go on along the chain while no find panel exists; Execute also for other numbers.
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    std::int32_t mNumber;
};
