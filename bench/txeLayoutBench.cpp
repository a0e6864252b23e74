// Laying out a screenplay-sized text: from scratch, and again after one character is typed near its end.
#include "bench/txeBenchDocument.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::int32_t kBlockSize = 2000;
constexpr std::int32_t kTextSize = 200000;
constexpr std::int32_t kEditFromEnd = 50;

// About 120 pages of dialogue-length paragraphs with a blank line after each, 6 inches wide.
class Screenplay : public txeBenchDocument {
public:
    Screenplay() : txeBenchDocument(432)
    {
        const std::string paragraph =
            "Nobody walks out on me. Not tonight. Not ever. Sit down, Frank. We are not done here, not by a mile.\r\r";
        std::string text;
        while (static_cast<std::int32_t>(text.size()) < kTextSize)
            text += paragraph;
        SetText(text, kBlockSize);
    }
};

void LayOutFromScratch(benchmark::State& state)
{
    Screenplay screenplay;
    txeTimeLayoutFromScratch(state, screenplay);
}
BENCHMARK(LayOutFromScratch)->Unit(benchmark::kMillisecond);

void LayOutAfterTypingNearTheEnd(benchmark::State& state)
{
    Screenplay screenplay;
    screenplay.LayOutAll();
    txeTimeTyping(state, screenplay, screenplay.Document()->textSize - kEditFromEnd);
}
BENCHMARK(LayOutAfterTypingNearTheEnd)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
