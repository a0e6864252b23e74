// The text runs of one PDF page, kept as they are drawn and turned into text commands later, on the thread that
// compresses the page: formatting each glyph's place costs the drawing thread more than anything else on a page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Drawing {

class PdfFont;

class PdfTextRuns {
public:
    // A run's glyphs, each at its own left, on one base line; `at` is where in the page's other content it goes.
    struct Run {
        const PdfFont* font = nullptr; // read only for what never changes: its name and whether it has outlines
        double size = 12;
        std::size_t at = 0;
        std::array<double, 4> matrix{}; // the text matrix's turn and scale
        double x = 0;                   // the first glyph's place on the page
        double y = 0;
        bool stateRestored = false; // the graphics state was put back before the run: font and spacing are unset
        std::size_t first = 0;      // into the page's glyphs
        std::size_t count = 0;
    };

    // The glyphs of a run about to be added, at their lefts in points; their ids and advances in points are to be
    // written into the room returned.
    struct Room {
        std::uint32_t* glyphs;
        double* advances;
    };
    Room AddGlyphs(const double* lefts, std::size_t count);
    // Takes the glyphs added since the last run as this run's.
    void Add(Run run);
    // The page's graphics state is put back to the one saved, without a font or character spacing.
    void StateRestored() { mStateRestored = true; }
    bool Empty() const { return mRuns.empty(); }
    // No runs yet, with room for as many as these: one page's text is much like the last's.
    PdfTextRuns EmptyAlike() const;

    // The page's content with the runs written into it.
    std::string WriteInto(const std::string& content) const;

private:
    struct Written;
    void WriteRun(const Run& run, Written& written, std::string& out) const;
    long long CommonSpacing(const Run& run, long long written) const;

    std::vector<Run> mRuns;
    std::vector<std::uint32_t> mGlyphs;
    std::vector<double> mAdvances;
    std::vector<double> mLefts;
    std::size_t mRunStart = 0;
    bool mStateRestored = false;
};

} // namespace Drawing
