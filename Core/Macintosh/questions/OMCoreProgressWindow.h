// The progress window of long jobs: a title, a message, a bar and, when the job can be
// cancelled, a Cancel button. While modal it lets pending events through on every increment,
// so that Cancel and Escape reach it while the main thread works.
#pragma once

#include "Core/Common/questions/OBProgressDialog.h"
#include "carbon-wrappers/OMCDialog.h"

class OMCoreProgressWindow : public OMCDialog, public OBProgressDialog {
public:
    enum BarType : std::int32_t { kIndeterminate = 0, kDeterminate = 1 };

    OMCoreProgressWindow(const std::string& title, const std::string& message, bool cancellable, bool modal);
    ~OMCoreProgressWindow() override;

    // Marks the job cancelled; the window stays open for its owner to delete.
    void Cancel() override;
    bool IsCancelled() const override { return mCancelled; }
    // Adds n steps' worth to the bar, never beyond the full bar.
    void Increment(std::int32_t steps) override;
    void SetMessage(const std::string& text) override;
    void Reset();
    // n steps fill the bar; 0 steps make the first increment fill it.
    void SetCount(std::int32_t steps);
    BarType GetBarType() const { return mBarType; }
    // Any other value leaves the bar as it is.
    void SetBarType(std::int32_t type);
    // The minimum is not used: the range counts steps from 0.
    void SetRange(std::int32_t minimum, std::int32_t maximum) override;
    void SetValue(std::int32_t value) override;
    // Only 100 has an effect: it fills the bar.
    void SetPercent(std::int32_t percent) override;

    void StartRange(std::pair<std::int32_t, std::int32_t> range) override { SetRange(range.first, range.second); }
    void AddProgress(std::int32_t amount) override { Increment(amount); }

    double GetPercent() const { return mValue; }

private:
    static WindowRef CreateCoreWindow(bool cancellable);
    OMCControl Bar() const { return GetControl(kBarID); }

    static constexpr SInt32 kBarID = 2;
    static constexpr SInt32 kTitleID = 3;
    static constexpr SInt32 kMessageID = 4;

    BarType mBarType = kDeterminate;
    bool mCancelled = false;
    double mScale = 0;
    double mValue = 0;
    bool mModal;
};
