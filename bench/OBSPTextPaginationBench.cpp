// Paginating a 120-, a 600- and a 1,200-page script by the rules of scripts: from scratch, and again after one character is
// typed five sixths of the way in (page 500 of 600). The script's text is measured by the fixed-advance fake device at 7.2 points a character; its elements have a
// script's indents and a blank line before headings, action, cues and transitions, and speeches split at sentences.
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "bench/BenchScriptLengths.h"
#include "bench/ScriptTsv.h"
#include "tests/TxeText/Common/LetterPrintFactory.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/text-engine/txeFakeGraphics.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeInsertion.h"

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each benchmark builds one BenchScript, which starts the engine, inserts the script's text in one
// piece, gives each paragraph its format and lays the whole out before timing begins. One
// benchmark then repeats the full layout, and the other types a character at a fixed offset and
// takes it out again, with only the typing timed. Both count pages inside the timed step, so
// pagination is part of what is measured. At 7.2 points a character, the 432-point width holds 60
// characters.
constexpr std::int32_t kPageWidth = 432;  // 1.5" to 7.5"
constexpr std::int32_t kPaperHeight = 792;
constexpr std::int32_t kBlankLine = 12;

// Both indents are insets from their own edge: Dialogue, with 72 and 108, keeps 432 - 72 - 108 =
// 252 points, or 35 characters a line.
struct ElementFormat {
    const char* name;
    std::int32_t leftIndent;
    std::int32_t rightIndent;
    bool blankBefore;
};

const ElementFormat kFormats[] = {
    {"Scene Heading", 0, 0, true}, {"Action", 0, 0, true},        {"Character", 158, 0, true},
    {"Parenthetical", 115, 137, false}, {"Dialogue", 72, 108, false}, {"Transition", 288, 0, true},
};

// starts holds one entry more than elements, so paragraph i runs from starts[i] to starts[i + 1] -
// 1, its return excluded.
struct Paragraphs {
    std::string text;
    std::vector<std::int32_t> starts;  // of each paragraph, and one past the text's end
    std::vector<std::string> elements;
};

// Needs at least one paragraph, as pop_back requires text. Returns only separate paragraphs, so
// the final start is set one past the end, as if a return stood there: "AB" and "C" give "AB\rC"
// with starts 0, 3, 5, and so ends 2 and 4.
Paragraphs ReadScript(const char* path)
{
    Paragraphs script;
    for (const ScriptTsvParagraph& paragraph : ReadScriptTsv(path)) {
        script.starts.push_back(static_cast<std::int32_t>(script.text.size()));
        script.elements.push_back(paragraph.element);
        script.text += paragraph.text + '\r';
    }
    script.text.pop_back();
    script.starts.push_back(static_cast<std::int32_t>(script.text.size()) + 1);
    return script;
}

// The engine started as the program starts it, over fixed-advance stand-ins, and one script in it.
class BenchScript {
public:
    explicit BenchScript(std::int64_t pages) : mGraphics(7.2)
    {
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine();
        mScript = std::make_unique<OBScript>();
        std::vector<OBElement> elements;
        for (const ElementFormat& format : kFormats) {
            OBElement element;
            element.SetName(format.name);
            element.GetParagraphSpec().SetLeftIndent(format.leftIndent);
            // The paragraph spec takes the right indent as a position from the left edge, 432 -
            // 108 = 324 for Dialogue, while Format puts the inset itself in the engine's record.
            element.GetParagraphSpec().SetRightIndent(kPageWidth - format.rightIndent);
            elements.push_back(element);
        }
        mScript->SetElements(std::move(elements));
        OBSPText& text = Text();
        text.SetFrame({0, 0, kPageWidth, kPaperHeight});
        const Paragraphs script = ReadScript(ScriptTsvOfPages(pages));
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(script.text.data());
        txeInsertTyped(text.EngineDocument(), bytes, static_cast<std::int32_t>(script.text.size()), 0,
                       kTxeInputString, 0, kTxeDrawNone);
        for (std::size_t index = 0; index < script.elements.size(); ++index)
            Format(script.elements[index], script.starts[index], script.starts[index + 1] - 1);
        txeCleanUp(txeMemoryUse<txeDocument>(text.EngineDocument()).get(), txeRecordTables::Paragraphs);
        LayOutAll();
        // Needs the layout just made. Page indexes count from zero, so 600 pages give index 499,
        // page 500, and the edit falls 40 characters past that page's start.
        mEditAt = text.GetPageRange(static_cast<std::int32_t>(pages * 5 / 6) - 1).mStart + 40;
    }
    ~BenchScript()
    {
        // The script goes before the engine shuts down; left to the member's own destruction, it
        // would outlive the engine.
        mScript.reset();
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
    }
    BenchScript(const BenchScript&) = delete;
    BenchScript& operator=(const BenchScript&) = delete;

    OBSPText& Text() { return *mScript->GetText(); }

    std::int32_t LayOutAll()
    {
        Text().LayOutAgain();
        return Text().PageCount(true);
    }
    // Only the sign of change counts: above zero inserts one letter, otherwise one character is
    // deleted. mEditAt stays put, so a deletion removes the letter just typed only when it
    // directly follows an insertion.
    void Type(std::int32_t change)
    {
        const txeMemory document = Text().EngineDocument();
        if (change > 0) {
            const std::uint8_t letter = 'x';
            txeInsertTyped(document, &letter, 1, mEditAt, kTxeInputString, 0, kTxeDrawNone);
        } else {
            const txeOffsetPair range{mEditAt, mEditAt + 1};
            txeDeleteRange(document, &range, kTxeDrawNone);
        }
        Text().PageCount(true);
    }
    // Equal for equal page starts, so that runs of two builds show their pages agree.
    std::uint32_t PageStartsHash()
    {
        // Each start is mixed in page order by xor and multiply, as in FNV-1a but a whole start at
        // a time; the unsigned product wraps at 32 bits.
        std::uint32_t hash = 2166136261U;
        for (std::int32_t page = 0; page < Text().PageCount(true); ++page)
            hash = (hash ^ static_cast<std::uint32_t>(Text().GetPageRange(page).mStart)) * 16777619U;
        return hash;
    }
    std::int32_t EditPage() { return Text().PageIndexAt(mEditAt, true) + 1; }

private:
    // The element's paragraph record over the paragraph, as applying the element gives it.
    void Format(const std::string& name, std::int32_t start, std::int32_t end)
    {
        const OBElement* element = mScript->GetElements().FindByName(name);
        const ElementFormat* format = nullptr;
        for (const ElementFormat& candidate : kFormats)
            format = name == candidate.name ? &candidate : format;
        if (element == nullptr || format == nullptr)
            throw std::runtime_error("not an element: " + name);
        txeMemoryUse<txeDocument> document(Text().EngineDocument());
        txeParRecord paragraph;
        // Record 0 is the base, so fields not set below keep its values.
        txeGetRecord(document->paragraphs, 0, &paragraph);
        paragraph.leftIndent = format->leftIndent;
        paragraph.rightIndent = format->rightIndent;
        paragraph.spaceBefore = format->blankBefore ? kBlankLine : 0;
        // The id comes from the script's own element, so SetElements must run before any paragraph
        // is formatted.
        paragraph.parStyleSheetId = element->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID();
        // Static so that the captureless callback below can read it; it is set anew on each call
        // before use.
        static std::uint16_t index = 0;
        index = txeAddPar(document.get(), kTxeSetRecordNotice, &paragraph);
        txeChangeRecord change;
        change.document = document.get();
        change.parValues = &paragraph;
        txeApplyToRuns(document->paragraphRuns, &change,
                       [](txeChangeRecord*, const txeRun*, void*) { return index; }, nullptr, start, end);
    }

    txeFakeGraphics mGraphics;
    MeasuringGraphicsFactory mSurfaces;
    MeasuringTxeFactory mTextGraphics{mSurfaces};
    LetterPrintFactory mPrinting;
    std::unique_ptr<OBScript> mScript;
    std::int32_t mEditAt = 0;
};

void PaginateScriptFromScratch(benchmark::State& state)
{
    BenchScript script(state.range(0));
    std::int32_t pages = 0;
    for (auto _ : state)
        pages = script.LayOutAll();
    state.counters["pages"] = pages;
    state.counters["characters"] = script.Text().TextLength();
    state.counters["pageStarts"] = script.PageStartsHash();
}
BENCHMARK(PaginateScriptFromScratch)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

void PaginateScriptAfterTyping(benchmark::State& state)
{
    BenchScript script(state.range(0));
    for (auto _ : state) {
        script.Type(1);
        state.PauseTiming();
        // Untimed, the deletion also paginates again, so each iteration starts from the same text
        // with its pages already settled.
        script.Type(-1);
        state.ResumeTiming();
    }
    state.counters["page"] = script.EditPage();
}
BENCHMARK(PaginateScriptAfterTyping)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
