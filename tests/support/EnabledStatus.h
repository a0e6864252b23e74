// A status target that keeps only whether the command would be enabled.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>
#include <string>

class EnabledStatus : public OBCommandUIObjectImp {
public:
    explicit EnabledStatus(bool& enabled, std::int32_t command = 0) : mEnabled(enabled), mCommand(command) {}
    void SetText(const std::string&) override {}
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool) override {}
    std::int32_t GetCommand() const override { return mCommand; }

private:
    bool& mEnabled;
    std::int32_t mCommand;
};
