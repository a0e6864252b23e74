// The advice browser drawing the longest page of its shipped advice, as following a link draws it: a fresh
// canvas, the button pools parked, the columns laid out in the program's font and the link buttons placed.
#include "advice/model/obXMLFileClass.h"
#include "advice/ui/App.h"
#include "advice/ui/DisplayWindow.h"
#include "platform/rbframework/RBString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct LongestPage {
    std::int32_t mode = 0;
    std::shared_ptr<advice::Document> document;
    std::string id;
    std::size_t length = 0;
};

LongestPage FindLongestPage(const advice::App& app)
{
    LongestPage longest;
    for (std::int32_t mode = 0; mode <= advice::App::kLifeStoryMode; ++mode) {
        advice::obXMLFileClass file(app.ORVFileName[static_cast<std::size_t>(mode)]);
        auto document = std::make_shared<advice::Document>();
        if (!file.Init() || !file.GetDocument(*document))
            continue;
        for (std::int32_t position = 0; position <= document->GetUbound(); ++position) {
            const advice::Document::PageRef page = document->GetPageByOffset(position);
            const std::size_t length = page->GetText(1).size() + page->GetText(2).size() + page->GetText(3).size();
            if (length > longest.length)
                longest = {mode, document, page->GetPageID(), length};
        }
    }
    return longest;
}

void DrawLongestShippedPage(benchmark::State& state)
{
    advice::App::LoadPageFont();
    advice::App app;
    app.Init();
    advice::DisplayWindow window;
    window.Show();
    const LongestPage longest = FindLongestPage(app);
    if (!longest.document) {
        state.SkipWithError("no shipped advice");
        return;
    }
    app.mode = longest.mode;
    app.doc = longest.document;
    for (auto _ : state)
        window.DrawPage(longest.id);
    state.SetLabel("mode " + RBString::Str(longest.mode) + " page " + longest.id + ", " +
                   std::to_string(longest.length) + " characters");
}
BENCHMARK(DrawLongestShippedPage)->Unit(benchmark::kMicrosecond);

} // namespace
