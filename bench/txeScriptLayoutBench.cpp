// Laying out a 600-page script with the engine alone: from scratch, and again after one character is typed on page
// 500. Each element has its paragraph's indents, so line widths vary as they do in a script.
#include "bench/ScriptTsv.h"
#include "bench/txeBenchDocument.h"
#include "text-engine/txeFormatRecords.h"

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kBlockSize = 2000;
constexpr std::int32_t kPageWidth = 432;  // 1.5" to 7.5"
constexpr std::int32_t kEditPage = 500;

// Indents in points, taken off the 432-point page width. Dialogue keeps 432 - 72 - 108 = 252
// points, which is 35 characters at the fake device's 7.2 points each; a parenthetical keeps 432 -
// 115 - 137 = 180, or 25 characters.
struct Element {
    std::int32_t leftIndent;
    std::int32_t rightIndent;
    bool blankBefore;
};

const std::map<std::string, Element> kElements = {
    {"Scene Heading", {0, 0, true}}, {"Action", {0, 0, true}},       {"Character", {158, 0, true}},
    {"Parenthetical", {115, 137, false}}, {"Dialogue", {72, 108, false}}, {"Transition", {288, 0, true}},
};

// One entry of elements goes with one of starts, and starts has one more at the end, so element i
// covers the text from starts[i] up to starts[i + 1] with no special case for the last.
struct Paragraphs {
    std::string text;
    std::vector<std::int32_t> starts;  // of each element's paragraph, and the text's end
    std::vector<Element> elements;
};

Paragraphs ReadScript(const char* path)
{
    Paragraphs script;
    for (const ScriptTsvParagraph& paragraph : ReadScriptTsv(path)) {
        const auto element = kElements.find(paragraph.element);
        if (element == kElements.end())
            throw std::runtime_error("not an element: " + paragraph.element);
        // The blank line is a second '\r' added before the start is recorded, so it falls in the
        // range of the element above and takes that one's indents. The first paragraph gets none,
        // as nothing stands above it.
        if (element->second.blankBefore && !script.text.empty())
            script.text += '\r';
        script.starts.push_back(static_cast<std::int32_t>(script.text.size()));
        script.elements.push_back(element->second);
        script.text += paragraph.text;
        script.text += '\r';
    }
    script.starts.push_back(static_cast<std::int32_t>(script.text.size()));
    return script;
}

class Script : public txeBenchDocument {
public:
    Script() : txeBenchDocument(kPageWidth)
    {
        const Paragraphs script = ReadScript(OMBREL_SCRIPT_TSV);
        SetText(script.text, kBlockSize);
        for (std::size_t index = 0; index < script.elements.size(); ++index)
            Indent(script.elements[index], script.starts[index], script.starts[index + 1]);
        txeCleanUp(Document(), txeRecordTables::Paragraphs);
        LayOutAll();
        // Aims at the middle of page 500, taking the text as evenly spread over the pages: with
        // 600 pages the offset is 999/1200, about 83%, of the text. It must follow LayOutAll,
        // since Pages() reads the extent that the layout sets.
        mEditAt = Document()->textSize * (2 * kEditPage - 1) / (2 * Pages());
    }

    // The page the edit offset's block begins on.
    std::int32_t EditPage()
    {
        std::int32_t index = 0;
        const txeTextBlock* block = txeFindBlock(Document(), mEditAt, &index, txeLoadText::No);
        // The first line's top gives the page: 0 to 647 is page 1, and page 500 begins at 499 *
        // 648 = 323352. A block holds up to 2000 characters, so it can begin a page before the
        // edit itself.
        const std::int32_t top = txeMemoryUse<txeLineRecord>(block->lineRecords)[0].bounds.top;
        // Balances txeFindBlock, which leaves the block table in use. The block points into that
        // table, so its line top is read before this.
        txeUnuseMemory(Document()->blocks);
        return top / kPageHeight + 1;
    }

    std::int32_t EditOffset() const { return mEditAt; }

private:
    // Copies paragraph record 0, changes just its indents, adds the result to the document's
    // paragraph records and points the runs between start and end at it.
    void Indent(const Element& element, std::int32_t start, std::int32_t end)
    {
        txeParRecord paragraph;
        txeGetRecord(Document()->paragraphs, 0, &paragraph);
        paragraph.leftIndent = element.leftIndent;
        paragraph.rightIndent = element.rightIndent;
        // Static so that the captureless lambda below can read it; each call sets it anew before
        // the runs are changed.
        static std::uint16_t index = 0;
        index = txeAddPar(Document(), kTxeSetRecordNotice, &paragraph);
        txeChangeRecord change;
        change.document = Document();
        change.parValues = &paragraph;
        txeApplyToRuns(Document()->paragraphRuns, &change, [](txeChangeRecord*, const txeRun*, void*) { return index; },
                       nullptr, start, end);
    }

    std::int32_t mEditAt = 0;
};

void LayOutScriptFromScratch(benchmark::State& state)
{
    Script script;
    txeTimeLayoutFromScratch(state, script);
    state.counters["characters"] = script.Document()->textSize;
}
BENCHMARK(LayOutScriptFromScratch)->Unit(benchmark::kMillisecond);

// The constructor has already laid out the whole script, so the rounds time only the typed change.
// The page is read after them, when the last typed character is out again and the text is as it
// began.
void LayOutScriptAfterTypingOnPage500(benchmark::State& state)
{
    Script script;
    txeTimeTyping(state, script, script.EditOffset());
    state.counters["page"] = script.EditPage();
}
BENCHMARK(LayOutScriptAfterTypingOnPage500)->Unit(benchmark::kMicrosecond);

} // namespace
