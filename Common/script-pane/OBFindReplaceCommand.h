// The find panel's menu commands: Find and Go To bring up the panel on their page, Go To Page, Scene and
// Paragraph on the Go To page with that kind chosen; Find Again presses Find and Use Selection for Find searches
// for the selected text.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBFindReplaceCommand : public OBCommandImp {
public:
    explicit OBFindReplaceCommand(std::int32_t number) : mNumber(number) {}

    static bool IsFindCommand(std::int32_t number);

    // Both go on along the chain while no find panel exists; Execute also for other numbers.
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    std::int32_t mNumber;
};
