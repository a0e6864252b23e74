// Dialogs for benchmarks of jobs that run under a progress window: the window draws nothing and is never cancelled.
#pragma once

#include "tests/TxeText/Common/AnsweringDialogs.h"

#include <memory>
#include <string>
#include <utility>

class SilentProgress : public OBProgressDialog {
public:
    void StartRange(std::pair<std::int32_t, std::int32_t>) override {}
    void AddProgress(std::int32_t) override {}
    void SetPercent(std::int32_t) override {}
    void SetMessage(const std::string&) override {}
    bool IsCancelled() const override { return false; }
    void SetRange(std::int32_t, std::int32_t) override {}
    void Increment(std::int32_t) override {}
    void SetValue(std::int32_t) override {}
};

class SilentDialogs : public AnsweringDialogs {
public:
    std::unique_ptr<OBProgressDialog> CreateProgressDialog(const std::string&, bool, bool) override
    {
        return std::make_unique<SilentProgress>();
    }
};
