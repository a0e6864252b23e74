// Spelling on a 600-page script: every word checked and its problems marked, as the script's checker does once the
// script has opened, with the English dictionaries that ship. Reported in all and per word.
#include "bench/BenchScriptFixture.h"

#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"
#include "Common/script-pane/OBSPAutoSpellChecker.h"
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <cctype>
#include <vector>

namespace {

class WholeScriptChecker : public OBSPAutoSpellChecker {
public:
    using OBSPAutoSpellChecker::OBSPAutoSpellChecker;
    // The whole text in one pass, marks included.
    void CheckWhole()
    {
        std::vector<OBGenericRange<int>> requeue;
        ProcessRange(DocumentRange(), requeue);
    }
};

double CountWords(const std::string& text)
{
    double words = 0;
    bool inWord = false;
    for (const char character : text) {
        const bool letter = std::isalpha(static_cast<unsigned char>(character)) != 0;
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    return words;
}

void CheckWholeScript(benchmark::State& state)
{
    TemporaryFolder userFolder;
    OBProxSpellCheckEngine engine(std::make_unique<NullSpellingHost>(),
                                  OBSpellingDataFolder(OMBREL_SPELLING_FOLDER), userFolder.Path());
    engine.Open();
    BenchScript script(OMBREL_SCRIPT_TSV);
    OBSPText& text = *script.Script().GetText();
    auto manager = boost::make_shared<OBTxeTextSpellMgr>(&text, boost::make_shared<OBIgnoreUncapInParentheticals>(text));
    WholeScriptChecker checker(&text, manager);
    for (auto _ : state)
        checker.CheckWhole();
    const double words = CountWords(text.GetText(OBRangeSpec(0, text.TextLength()), false, false));
    state.counters["words"] = words;
    state.counters["per word"] =
        benchmark::Counter(words, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CheckWholeScript)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
