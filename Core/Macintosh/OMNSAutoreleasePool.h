// The scope of one piece of work that the system's start-up and event dispatch mark out. Nothing
// here collects objects late, so a scope holds nothing; callers keep their structure.
#pragma once

#include <memory>

class OMNSAutoreleasePool {
public:
    OMNSAutoreleasePool() = default;
    virtual ~OMNSAutoreleasePool() = default;
    OMNSAutoreleasePool(const OMNSAutoreleasePool&) = delete;
    OMNSAutoreleasePool& operator=(const OMNSAutoreleasePool&) = delete;
};

// The scope the entry routine keeps for the whole run.
inline std::unique_ptr<OMNSAutoreleasePool> NewAutoreleasePool()
{
    return std::make_unique<OMNSAutoreleasePool>();
}
