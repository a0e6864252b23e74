// A status target that keeps everything a command said of its item: enabled, checked, marked and its text.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>
#include <string>

struct Status {
    bool enabled = false;
    bool checked = false;
    bool marked = false;
    std::string text;
};

class RecordingStatus : public OBCommandUIObjectImp {
public:
    explicit RecordingStatus(Status& status) : mStatus(status) {}
    void SetText(const std::string& text) override { mStatus.text = text; }
    void SetEnabled(bool enabled) override { mStatus.enabled = enabled; }
    void SetChecked(bool checked) override { mStatus.checked = checked; }
    void SetMarked(bool marked) override { mStatus.marked = marked; }
    std::int32_t GetCommand() const override { return 0; }

private:
    Status& mStatus;
};
