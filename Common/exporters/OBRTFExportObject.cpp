/*
 * Builds the RTF in steps: the first writes the header with its font table and styles, each later
 * one takes a style run from mRuns, and the last writes the closing brace. The header and the runs
 * never exchange numbers; both derive them again through FontNumber and the element index, so
 * these rules must stay the same on both sides. Text and names pass through EscapedText, which
 * turns Mac OS Roman bytes into what an RTF reader expects. Sizes are multiplied by 20 because RTF
 * measures in twips, 20 to a point.
 */
#include "Common/exporters/OBRTFExportObject.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeRecords.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// The font the header names as the default.
constexpr std::int32_t kDefaultFontNumber = 22;
const std::string kDefaultFontName = "Courier Ombrel";
constexpr std::uint32_t kCapitalsBit = 0x8000;
constexpr std::int32_t kRTFDoubleSpacing = 0x20000;
constexpr std::int32_t kDefaultPointSize = 12;

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

std::string FontEntry(std::int32_t number, const std::string& name)
{
    // The blank after the character set only ends the control word; the semicolon ends the entry.
    return "{\\f" + Number(number) + "\\fcharset0 " + OBRTFExportObject::EscapedText(name) + ";}";
}

// Where Windows-1252 differs from Latin-1.
std::optional<char> Windows1252Byte(char32_t codePoint)
{
    static const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // In this range the Windows-1252 byte equals the code point.
    if (codePoint >= 0xA0 && codePoint <= 0xFF)
        return static_cast<char>(codePoint);
    const char32_t* found = std::find(std::begin(kHigh), std::end(kHigh), codePoint);
    // Zero marks the unassigned slots of the table, so a code point of 0 must not match one.
    // 0x2122 is found at index 25 and gives byte 0x99.
    if (codePoint == 0 || found == std::end(kHigh))
        return std::nullopt;
    return static_cast<char>(0x80 + (found - std::begin(kHigh)));
}

std::string HighCharacter(unsigned char byte)
{
    const char32_t codePoint = OBMacRoman::ToCodePoint(byte);
    // The dashes and the bullet also have Windows-1252 bytes, so they are caught here before the
    // table is asked.
    switch (codePoint) {
    case 0x2013: return "\\endash ";
    case 0x2014: return "\\emdash ";
    case 0x2022: return "\\bullet ";
    default: break;
    }
    if (const std::optional<char> ansi = Windows1252Byte(codePoint))
        return std::string(1, *ansi);
    // The control word takes a signed 16-bit number, so U+FB01, 64257, is written as -1279. The
    // question mark is what a reader without Unicode shows instead.
    return "\\u" + Number(static_cast<std::int16_t>(codePoint)) + "?";
}

} // namespace

OBRTFExportObject::OBRTFExportObject(OBMultiPageText* source, const OBFileSpec& file,
                                     const OBGenericRect<int>& paper)
    : OBExportObject(source, file), mPaper(paper)
{
}

OBRTFExportObject::~OBRTFExportObject() = default;

std::uint32_t OBRTFExportObject::GetStepCount()
{
    return OBExportObject::GetStepCount() + 2;
}

bool OBRTFExportObject::DoStep(std::uint32_t& position)
{
    // Position 0 stands for the header, so the runs start at 1 and the position stays one ahead of
    // the text offset.
    if (position == 0) {
        WriteHeader();
        position = 1;
        if (Source() != nullptr)
            mRuns = std::make_unique<OBStyleRunIterator>(*Source(), gDocumentRangeSpec);
        return true;
    }
    const OBStyleRunRef run = mRuns ? mRuns->Next() : OBStyleRunRef();
    // For a text of 10 characters the step count is 12: the header moves the position to 1, the
    // runs to 11, and 11 + 1 brings the closing brace. A missing source or an exhausted iterator
    // closes the file too.
    if (position + 1 >= GetStepCount() || !run.IsValid()) {
        Write("}");
        mRuns.reset();
        position = GetStepCount();
        return false;
    }
    // An embedded object has no text of its own to give.
    if (run.EmbedRef() == 0)
        WriteRun(run);
    // Skipped objects count as well, so that the position still arrives at the step count; the
    // minimum of 1 keeps an empty run from stalling it.
    position += static_cast<std::uint32_t>(std::max(run.Length(), 1));
    return true;
}

void OBRTFExportObject::WriteHeader()
{
    // The 22 here and in the Normal style below repeats kDefaultFontNumber as text; all three must
    // change together.
    Write("{\\rtf1\\ansi\\deff22 {\\fonttbl");
    WriteFontTable();
    Write("}");
    Write("{\\stylesheet{\\f22 \\sbasedon222\\snext0 Normal;}\r");
    // Only a script has elements, so other texts get the Normal style alone.
    if (ScriptText() != nullptr) {
        const std::vector<OBElement>& elements = ScriptText()->Elements().GetElements();
        for (std::size_t index = 0; index < elements.size(); ++index)
            WriteStyle(static_cast<std::int32_t>(index), elements[index]);
    }
    Write("}\r");
    Write("\\widowctrl\\ftnbj\\ftnrestart\\fracwidth \\sectd \\linemod0\\linex0\\cols1\\endnhere \r");
    // A paper width of 612 is written as 12240.
    Write("\\margl0\\margr0\\paperw" + Number(20 * mPaper.mDimension.mWidth));
}

void OBRTFExportObject::WriteFontTable()
{
    std::vector<std::string> inUse;
    const auto use = [&inUse](const std::string& name) {
        if (std::find(inUse.begin(), inUse.end(), name) == inUse.end())
            inUse.push_back(name);
    };
    if (ScriptText() != nullptr)
        for (const OBElement& element : ScriptText()->Elements().GetElements())
            use(element.GetFontSpec().GetName());
    if (Source() != nullptr) {
        // A separate pass over all the runs: the table precedes the text in the file, so the fonts
        // must be known before any run is written.
        OBStyleRunIterator runs(*Source(), gDocumentRangeSpec);
        for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next())
            use(run.FontName());
    }
    const OBFontTable& table = OBFontTable::Instance();
    std::int32_t written = 0;
    const auto write = [this, &written](std::int32_t number, const std::string& name) {
        Write(FontEntry(number, name));
        // Breaks the line after the 3rd, 7th, 11th entry and so on; RTF readers ignore a bare line
        // end here.
        if (++written % 4 == 3)
            Write("\r");
    };
    std::set<std::int32_t> numbers;
    for (std::int32_t index = 0; index < table.Count(); ++index) {
        const std::string name = table.At(index)->name;
        // The entry's number is the table index plus 1, the same sum FontNumber makes for styles
        // and runs.
        if (std::find(inUse.begin(), inUse.end(), name) != inUse.end() && numbers.insert(index + 1).second)
            write(index + 1, name);
    }
    // Every font number the document names has an entry, so that a reader never meets an unknown one.
    const auto missing = std::find_if(inUse.begin(), inUse.end(), [](const std::string& name) {
        return FontNumber(name) == 0;
    });
    // Fonts not installed all share number 0, so a single entry, under the first such name, serves
    // them.
    if (missing != inUse.end())
        write(0, *missing);
    // Number 22 may already belong to a font in use, namely the one at table index 21; a second
    // entry would then clash with it.
    if (!numbers.contains(kDefaultFontNumber))
        write(kDefaultFontNumber, kDefaultFontName);
}

// Needs both a script and a source, which WriteHeader's check for a script stands for. The right
// indent is turned round: on a page area 612 wide, an indent of 540 leaves 72, written as 1440.
void OBRTFExportObject::WriteStyle(std::int32_t index, const OBElement& element)
{
    const OBFontSpec& font = element.GetFontSpec();
    const OBParagraphSpec& paragraph = element.GetParagraphSpec();
    const std::int32_t height = OBGraphics::FontHeightOf(font);
    // Style 0 is Normal, so the elements are numbered from 1; StyleNumber counts the same way.
    std::string out = "{\\s" + Number(index + 1);
    if (font.GetStyle() & kCapitalsBit)
        out += "\\caps";
    if (paragraph.GetSpacing() != 0)
        out += "\\sl" + Number(20 * (height / 2 + 2 + (paragraph.GetSpacing() == kRTFDoubleSpacing ? 0 : 1)));
    out += "\\li" + Number(20 * paragraph.GetLeftIndent());
    // Measured from the left there, from the right edge in the file, as the text keeps a run's.
    out += "\\ri" + Number(20 * (Source()->PageAreaBounds().mDimension.mWidth - paragraph.GetRightIndent()));
    out += "\\f" + Number(FontNumber(font.GetName()));
    // An element's space before is a multiple of its font height: 2 at a height of 12 gives 480.
    // WriteRun's value is not scaled by the height.
    out += "\\sb" + Number(20 * height * paragraph.GetSpaceBefore());
    OBElementList& elements = ScriptText()->Elements();
    const OBElement* next = elements.FindByName(element.GetReturnKey());
    // A return key that names no element falls back to the action element.
    if (next == nullptr)
        next = elements.GetAction();
    out += " \\sbasedon0\\snext" + Number(OBElement::GetTypeCode(next) - 1);
    Write(out + " " + EscapedText(element.GetRTFStyleName()) + ";}\r");
}

void OBRTFExportObject::WriteRun(const OBStyleRunRef& run)
{
    // Clears the paragraph and character settings carried over from the group before, so
    // everything the run needs has to be stated again below.
    std::string out = "{\\pard\\plain ";
    switch (run.Justification()) {
    case 0: out += "\\ql "; break;
    case 1: out += "\\qc "; break;
    case 2: out += "\\qr "; break;
    default: out += "\\qj "; break;
    }
    const std::uint32_t style = run.StyleBits();
    for (const auto& [bit, word] : {std::pair<std::uint32_t, const char*>{0x0001, "\\b"},
                                    {0x0002, "\\i"},
                                    {0x0004, "\\ul"},
                                    {kCapitalsBit, "\\caps"}})
        if (style & bit)
            out += word;
    out += "\\sb" + Number(20 * run.SpaceBefore());
    out += "\\f" + Number(FontNumber(run.FontName()));
    // Font size is written in half points, so 12 becomes 24; a size of zero or less counts as 12.
    const std::int32_t size = run.PointSize() > 0 ? run.PointSize() : kDefaultPointSize;
    out += "\\fs" + Number(2 * size);
    const OBGenericRange<int> range = run.Range();
    // A paragraph that never had its spacing set is single spaced.
    const bool spacingSet = Source()->GetParagraphDesc(OBRangeSpec(range.mStart)).GetSpacing() != 0;
    // Without a spacing word the reader chooses the line height itself, as it does for kind 1.
    if (spacingSet && run.LineSpacingKind() != 1) {
        const OBFontSpec font(run.FontName(), size, 0, OBColor::Black(), OBColor::White(), 0, 0);
        const std::int32_t lines = run.LineSpacingKind() == 2 ? 2 : 3;
        out += "\\sl" + Number(20 * (lines + OBGraphics::FontHeightOf(font) / 2));
    }
    // Other texts have no element styles in the header to refer to.
    if (ScriptText() != nullptr)
        out += "\\s" + Number(StyleNumber(run));
    out += "\\fi" + Number(20 * run.FirstIndent()) + "\\ri" + Number(20 * run.RightIndent()) + "\\li" +
           Number(20 * run.LeftIndent()) + " ";
    out += EscapedText(SourceText(range.mStart, range.mEnd, false));
    // Paragraph marks within the text become their own control words in EscapedText; the run that
    // reaches the end gets one more.
    if (range.mEnd >= SourceLength())
        out += "\\par ";
    Write(out + "}\r");
}

std::int32_t OBRTFExportObject::FontNumber(const std::string& name)
{
    return OBFontTable::Instance().IndexOf(name) + 1;
}

std::int32_t OBRTFExportObject::StyleNumber(const OBStyleRunRef& run) const
{
    OBElementList& elements = ScriptText()->Elements();
    return elements.IndexOfElement(elements.FindByStyleSheetID(run.StyleSheetID())) + 1;
}

std::string OBRTFExportObject::EscapedText(const std::string& roman)
{
    // The break characters are the engine's own settings, so they are looked up at each call and
    // not fixed here.
    const txeGlobals* globals = OBTxeEngineGlobals();
    const auto lineBreak = static_cast<unsigned char>(globals->characterCodes[kTxeLineEndCode - 1]);
    const auto pageBreak = static_cast<unsigned char>(globals->characterCodes[kTxePageBreakCode - 1]);
    std::string out;
    for (const char character : roman) {
        const auto byte = static_cast<unsigned char>(character);
        // Tested first, so a break code is recognised below only if it is under 0x80. The blank
        // that ends each control word is swallowed by the reader and adds no space to the text.
        if (byte >= 0x80)
            out += HighCharacter(byte);
        else if (byte == '\r')
            out += "\\par ";
        else if (byte == lineBreak)
            out += "\\line ";
        else if (byte == pageBreak)
            out += "\\pagebb ";
        else if (byte == '\\' || byte == '{' || byte == '}')
            out += std::string("\\") + character;
        else
            out += character;
    }
    return out;
}
