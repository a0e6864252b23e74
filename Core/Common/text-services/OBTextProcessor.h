// Background work over a text while the user types: keeps the parts still to be processed in
// step with every edit and processes a bounded piece of them on each timer tick.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/base/OBPeriodicAction.h"
#include "Core/Common/text-services/OBRangeRegion.h"

#include <memory>
#include <vector>

class OBTextInterface;

class OBTextProcessor : public OBPeriodicAction {
public:
    enum class Registration : bool { Unregistered, Registered };
    // Edited text goes before everything else.
    enum class Urgency : bool { Pending, Priority };

    static constexpr int kDefaultBudget = 600;

    // Disabled until the owner enables it. The text must outlive the processor.
    OBTextProcessor(OBTextInterface* text, Registration registration);
    ~OBTextProcessor() override;
    OBTextProcessor(const OBTextProcessor&) = delete;
    OBTextProcessor& operator=(const OBTextProcessor&) = delete;

    void Perform() override;
    // Only visible work counts while the processor works on visible text only.
    bool HasPendingWork() override;
    virtual int Budget();
    // Processes at most `budget` characters: edited text first, visible text only unless told
    // otherwise.
    virtual void ProcessPending(int budget);
    // Two characters either side, so that words cut by the edit are processed whole.
    virtual OBGenericRange<int> ExpandInvalidRange(const OBGenericRange<int>& range);

    OBTextInterface* Text() const { return mText; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    // Ignored while a pass runs, so that the pass's own edits do not queue themselves again.
    void Queue(const OBGenericRange<int>& range, Urgency urgency);
    // After an insertion (delta > 0) or a deletion (delta < 0) at the offset.
    void TextChanged(int offset, int delta);

protected:
    // Processes one range; ranges that must be processed again later go into `requeue`.
    virtual void ProcessRange(const OBGenericRange<int>& range, std::vector<OBGenericRange<int>>& requeue) = 0;

    // The view is redrawn after the pass when the changed text is visible.
    void AddChangedSpan(const OBGenericRange<int>& range);
    OBGenericRange<int> DocumentRange() const;
    OBGenericRange<int> VisibleRange() const;
    OBGenericRange<int> SelectionRange() const;
    void SetInvoker(std::unique_ptr<OBPeriodicActionInvoker> invoker) { mInvoker = std::move(invoker); }
    void SetVisibleOnly(bool visibleOnly) { mVisibleOnly = visibleOnly; }
    bool IsEnabled() const { return mEnabled; }
    // The ranges the next pass takes: the edited ones while there are any.
    const OBRangeRegion& QueuedWork() const { return mPriority.empty() ? mPending : mPriority; }

private:
    struct Clip {
        OBGenericRange<int> mVisible;
        OBGenericRange<int> mDocument;
    };

    bool IsWorking() const;
    OBRangeRegion& WorkingRegion();
    // Returns the number of characters processed and extends `done` over them.
    int ProcessRegion(const OBRangeRegion& region, const Clip& clip, int budget, OBGenericRange<int>& done,
                      std::vector<OBGenericRange<int>>& requeue);
    void DemotePriority();

    std::unique_ptr<OBPeriodicActionInvoker> mInvoker;
    OBTextInterface* mText;
    bool mEnabled = false;
    bool mVisibleOnly = true;
    int mBudget = kDefaultBudget;
    OBRangeRegion mPending;
    OBRangeRegion mPriority;
    OBGenericRange<int> mChangedSpan;
    bool mBusy = false;
};
