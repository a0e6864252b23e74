// The scene list of a 120-page script: rebuilding it whole, and finding the scene of 10,000 offsets spread over the
// text.
#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kLookups = 10000;

const std::map<std::string, std::int32_t> kTypes = {
    {"Scene Heading", OBElement::kSceneHeading}, {"Action", OBElement::kAction},
    {"Character", OBElement::kCharacter},        {"Parenthetical", OBElement::kParenthetical},
    {"Dialogue", OBElement::kDialogue},          {"Transition", OBElement::kTransition},
};

struct Paragraph {
    std::int32_t type;
    std::string text;
};

std::vector<Paragraph> ReadScript(const char* path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(std::string("cannot read the script ") + path);
    std::vector<Paragraph> paragraphs;
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        const auto type = kTypes.find(line.substr(0, tab));
        if (tab == std::string::npos || type == kTypes.end())
            throw std::runtime_error("not an element line: " + line);
        paragraphs.push_back({type->second, line.substr(tab + 1)});
    }
    return paragraphs;
}

// A script set up as its tests set one up, with a new script's elements, holding the generated script.
class BenchScript : public OBScriptFixture {
public:
    BenchScript()
    {
        SetUp();
        mScript->CompleteElements();
        Load(ReadScript(OMBREL_SCRIPT_120_TSV));
    }
    ~BenchScript() override { TearDown(); }
    BenchScript(const BenchScript&) = delete;
    BenchScript& operator=(const BenchScript&) = delete;

    OBScript& Script() { return *mScript; }

private:
    void TestBody() override {}
    void Load(const std::vector<Paragraph>& paragraphs)
    {
        std::string all;
        std::vector<std::int32_t> starts;
        for (const Paragraph& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.text + "\r";
        }
        starts.push_back(static_cast<std::int32_t>(all.size()));
        Insert(mScript->GetText()->EngineDocument(), all);
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const OBElement& element = *mScript->GetElements().FindByType(paragraphs[index].type);
            mScript->GetText()->SetStyleSheetID(element.GetParagraphSpec().GetStyleSheetID(),
                                                OBRangeSpec(starts[index], starts[index + 1]));
        }
    }
};

void RebuildSceneListOf120Pages(benchmark::State& state)
{
    BenchScript script;
    for (auto _ : state)
        script.Script().SceneListChanged();
    state.counters["scenes"] = script.Script().GetSceneCount();
    state.counters["characters"] = script.Script().GetText()->TextLength();
}
BENCHMARK(RebuildSceneListOf120Pages)->Unit(benchmark::kMillisecond);

void FindTheSceneOf10000Offsets(benchmark::State& state)
{
    BenchScript script;
    script.Script().SceneListChanged();
    const std::int32_t length = script.Script().GetText()->TextLength();
    for (auto _ : state) {
        for (std::int32_t lookup = 0; lookup < kLookups; ++lookup)
            benchmark::DoNotOptimize(script.Script().SceneIndexOfParagraph(
                static_cast<std::int32_t>(static_cast<std::int64_t>(lookup) * length / kLookups)));
    }
    state.counters["offsets"] = kLookups;
}
BENCHMARK(FindTheSceneOf10000Offsets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
