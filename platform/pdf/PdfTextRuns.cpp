#include "platform/pdf/PdfTextRuns.h"

#include "platform/pdf/PdfFont.h"
#include "platform/pdf/PdfOutput.h"

#include <algorithm>
#include <cstring>

namespace Drawing {

namespace {

// Spacings a run's gaps are tallied over; a run that varies more keeps adjustments on most glyphs anyway.
constexpr std::size_t kSpacingsTallied = 4;

// A byte of a literal string: half the size of hexadecimal digits. Line ends are escaped, as a reader takes any
// line end in a string for a line feed.
char* WriteStringByte(char* out, unsigned char byte)
{
    switch (byte) {
    case '(':
    case ')':
    case '\\':
        *out++ = '\\';
        break;
    case '\r':
        *out++ = '\\';
        byte = 'r';
        break;
    case '\n':
        *out++ = '\\';
        byte = 'n';
        break;
    default:
        break;
    }
    *out++ = static_cast<char>(byte);
    return out;
}

// Rounded half away from zero as llround does, inline: every glyph of every run takes two.
long long RoundedToWhole(double value)
{
    return static_cast<long long>(value + (value < 0 ? -0.5 : 0.5));
}

} // namespace

// What the page's content has set so far, and the formatting kept between runs.
struct PdfTextRuns::Written {
    const PdfFont* font = nullptr;
    double size = 0;
    long long spacing = 0; // thousandths of a point between glyphs
    std::array<double, 4> matrixOf{};
    std::string matrix;
    // Text set at whole points from fractional advances repeats a few adjustments over and over.
    struct Adjustment {
        long long thousandths = 0;
        std::size_t length = 0;
        std::array<char, kPdfNumberSize> text{};
    };
    std::array<Adjustment, 16> adjustments;
    std::vector<char> runBytes; // room for a run's glyphs and adjustments

    void Unset()
    {
        font = nullptr;
        size = 0;
        spacing = 0;
    }
    char* WriteAdjustment(char* out, long long thousandths)
    {
        Adjustment& entry = adjustments[static_cast<unsigned long long>(thousandths) % adjustments.size()];
        if (entry.length == 0 || entry.thousandths != thousandths) {
            entry.thousandths = thousandths;
            entry.length = static_cast<std::size_t>(WritePdfThousandths(entry.text.data(), thousandths) -
                                                    entry.text.data());
        }
        std::memcpy(out, entry.text.data(), entry.length);
        return out + entry.length;
    }
    const std::string& Matrix(const std::array<double, 4>& values)
    {
        if (matrix.empty() || values != matrixOf) {
            matrix.clear();
            for (const double value : values) {
                AppendPdfNumber(matrix, value);
                matrix += ' ';
            }
            matrixOf = values;
        }
        return matrix;
    }
};

PdfTextRuns::Room PdfTextRuns::AddGlyphs(const double* lefts, std::size_t count)
{
    const std::size_t start = mGlyphs.size();
    mGlyphs.resize(start + count);
    mAdvances.resize(start + count);
    mLefts.insert(mLefts.end(), lefts, lefts + count);
    return Room{mGlyphs.data() + start, mAdvances.data() + start};
}

PdfTextRuns PdfTextRuns::EmptyAlike() const
{
    PdfTextRuns alike;
    alike.mRuns.reserve(mRuns.size());
    alike.mGlyphs.reserve(mGlyphs.size());
    alike.mAdvances.reserve(mAdvances.size());
    alike.mLefts.reserve(mLefts.size());
    return alike;
}

void PdfTextRuns::Add(Run run)
{
    run.first = mRunStart;
    run.count = mGlyphs.size() - mRunStart;
    run.stateRestored = mStateRestored;
    mStateRestored = false;
    mRunStart = mGlyphs.size();
    mRuns.push_back(run);
}

std::string PdfTextRuns::WriteInto(const std::string& content) const
{
    if (mRuns.empty())
        return content;
    std::string out;
    out.reserve(content.size() + mGlyphs.size() * 4);
    Written written;
    std::size_t copied = 0;
    for (const Run& run : mRuns) {
        out.append(content, copied, run.at - copied);
        copied = run.at;
        if (run.stateRestored)
            written.Unset();
        WriteRun(run, written, out);
    }
    out.append(content, copied);
    return out;
}

void PdfTextRuns::WriteRun(const Run& run, Written& written, std::string& out) const
{
    const PdfFont& font = *run.font;
    out += "BT ";
    if (&font != written.font || run.size != written.size) {
        out += '/';
        out += font.ResourceName();
        out += ' ';
        AppendPdfNumber(out, run.size);
        out += " Tf ";
        written.font = &font;
        written.size = run.size;
    }
    if (!font.HasOutlines())
        out += "3 Tr ";
    out += written.Matrix(run.matrix);
    AppendPdfNumber(out, run.x);
    out += ' ';
    AppendPdfNumber(out, run.y);
    out += " Tm ";
    const long long spacing = CommonSpacing(run, written.spacing);
    if (spacing != written.spacing) {
        AppendPdfNumber(out, static_cast<double>(spacing) / 1000);
        out += " Tc ";
        written.spacing = spacing;
    }
    out += "[(";
    // Each glyph takes at most its two bytes escaped and an adjustment between two brackets. The run is written
    // into a buffer kept between runs, which is not cleared for each.
    constexpr std::size_t kGlyphRoom = 4 + kPdfNumberSize + 4;
    std::vector<char>& bytes = written.runBytes;
    if (bytes.size() < run.count * kGlyphRoom)
        bytes.resize(run.count * kGlyphRoom);
    char* next = bytes.data();
    // Adjustments count in thousandths of the thousandths of the size.
    const double toUnits = 1e6 / run.size;
    const double fromUnits = run.size / 1e6;
    const double between = static_cast<double>(spacing) / 1000;
    const std::uint32_t* const glyphs = mGlyphs.data() + run.first;
    const double* const advances = mAdvances.data() + run.first;
    const double* const lefts = mLefts.data() + run.first;
    double placed = lefts[0]; // where the viewer will put the next glyph
    for (std::size_t i = 0; i < run.count; ++i) {
        // A gap too small to write is left to the next glyph, so that it never adds up.
        const long long adjustment = RoundedToWhole((placed - lefts[i]) * toUnits);
        if (adjustment != 0) {
            *next++ = ')';
            *next++ = ' ';
            next = written.WriteAdjustment(next, adjustment);
            *next++ = ' ';
            *next++ = '(';
            placed -= static_cast<double>(adjustment) * fromUnits;
        }
        next = WriteStringByte(next, static_cast<unsigned char>(glyphs[i] >> 8));
        next = WriteStringByte(next, static_cast<unsigned char>(glyphs[i]));
        placed += advances[i] + between;
    }
    out.append(bytes.data(), static_cast<std::size_t>(next - bytes.data()));
    out += font.HasOutlines() ? ")] TJ ET\n" : ")] TJ 0 Tr ET\n";
}

// Text set at whole points from fractional advances leaves most glyphs the same small gap short of or past the
// glyph before: that gap, in thousandths, as the run's character spacing leaves adjustments only where the
// rounding turns.
long long PdfTextRuns::CommonSpacing(const Run& run, long long written) const
{
    struct Tally {
        long long spacing = 0;
        std::size_t count = 0;
    };
    std::array<Tally, kSpacingsTallied> tallies{};
    std::size_t used = 0;
    const double* const advances = mAdvances.data() + run.first;
    const double* const lefts = mLefts.data() + run.first;
    for (std::size_t i = 0; i + 1 < run.count; ++i) {
        const long long spacing = RoundedToWhole((lefts[i + 1] - lefts[i] - advances[i]) * 1000);
        auto* const found = std::find_if(tallies.begin(), tallies.begin() + used,
                                         [&](const Tally& tally) { return tally.spacing == spacing; });
        if (found != tallies.begin() + used)
            ++found->count;
        else if (used < tallies.size())
            tallies[used++] = Tally{spacing, 1};
    }
    Tally best{written, 0};
    for (std::size_t i = 0; i < used; ++i) {
        if (tallies[i].count > best.count || (tallies[i].count == best.count && tallies[i].spacing == written))
            best = tallies[i];
    }
    return best.spacing;
}

} // namespace Drawing
