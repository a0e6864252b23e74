// The words being made into memory are done. A synthesiser that never ends fails the test that waits, by name,
// long before ctest's timeout would end the whole program.
#pragma once

#include "platform/speech/SpeechSynthesizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

inline testing::AssertionResult SynthesisEnds(const SpeechSynthesizer& synthesizer)
{
    // Far beyond any test's utterance, even under the sanitizers.
    constexpr std::chrono::seconds kGenerousLimit{60};
    const auto giveUp = std::chrono::steady_clock::now() + kGenerousLimit;
    while (synthesizer.IsSynthesizing()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return testing::AssertionFailure() << "the synthesiser was still making words after "
                                               << kGenerousLimit.count() << " seconds";
        std::this_thread::yield();
    }
    return testing::AssertionSuccess();
}
