// The progress bar inside a script window, which the progress updater reports to. The window
// that shows it makes itself the front progressor while it is the active script window.
#pragma once

#include <cstdint>
#include <string>

class OMCoreProgressor {
public:
    virtual ~OMCoreProgressor();

    virtual void Begin(const std::string& title, std::int32_t first, std::int32_t total);
    virtual void Update(std::int32_t /*value*/) {}
    virtual void End() {}

    std::int32_t GetFirst() const { return mFirst; }

    // The progressor of the front script window, or null.
    static OMCoreProgressor* GetFront() { return sFront; }
    static void SetFront(OMCoreProgressor* progressor) { sFront = progressor; }

private:
    std::int32_t mFirst = 0;
    inline static OMCoreProgressor* sFront = nullptr;
};
