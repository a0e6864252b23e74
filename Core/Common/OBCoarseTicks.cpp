#include "Core/Common/OBCoarseTicks.h"

#include <chrono>
#include <utility>

namespace {

std::uint32_t SteadyTicks()
{
    static const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return static_cast<std::uint32_t>(elapsed.count() * 60 / 1000);
}

std::function<std::uint32_t()>& TickSource()
{
    static std::function<std::uint32_t()> source = SteadyTicks;
    return source;
}

} // namespace

std::uint32_t OBCoarseTicks()
{
    return TickSource()() / 100;
}

void OBSetTickSource(std::function<std::uint32_t()> source)
{
    TickSource() = source ? std::move(source) : SteadyTicks;
}
