// A report surface of the preview's page size that keeps, page by page, every string, line and frame drawn on it,
// and draws them too.
#pragma once

#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "platform/drawing/DrawingPort.h"
#include "tagging/reports/PrintWindow.h"
#include "tagging/reports/ReportSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Lets tests compare what a report draws with what it should draw. A RecordingSurface hands out
// one OBGraphics whose implementation appends each string, line or rectangle, as a Drawn, to the
// last page of a vector the test owns, and then passes the call on to the real drawing code.
// NextPage adds a page to that same vector, so later calls land there. The vector must outlive the
// surface, which holds only a reference to it.
struct Drawn {
    enum class Kind { Text, Line, Frame };
    Kind mKind;
    std::string mText;
    OBGenericPoint<int> mFrom;
    OBGenericPoint<int> mTo;
    std::string mFont;
    int mSize = 0;

    static Drawn Text(std::string text, int x, int y) { return {Kind::Text, std::move(text), {x, y}, {}, {}, 0}; }
    // Leaves out font and size, so an expected item built with Text, which sets neither, equals a
    // string drawn in another font. A test that cares about the font reads mFont and mSize itself.
    bool operator==(const Drawn& other) const
    {
        return mKind == other.mKind && mText == other.mText && mFrom == other.mFrom && mTo == other.mTo;
    }
};

// GoogleTest finds this function by the type of its argument and uses it to show a failed
// comparison. The kind appears as a number: 0 for text, 1 for a line, 2 for a frame.
inline void PrintTo(const Drawn& drawn, std::ostream* out)
{
    *out << "{" << static_cast<int>(drawn.mKind) << " \"" << drawn.mText << "\" " << drawn.mFrom.mX << "," << drawn.mFrom.mY
         << " " << drawn.mTo.mX << "," << drawn.mTo.mY << "}";
}

using DrawnPage = std::vector<Drawn>;

class RecordingGraphicsImp : public OMGraphicsImp {
public:
    RecordingGraphicsImp(Drawing::Port& port, std::vector<DrawnPage>& pages) : OMGraphicsImp(port), mPages(pages) {}

    void DrawString(const std::string& text, const OBGenericPoint<int>& point, const OBFontSpec& font) override
    {
        mPages.back().push_back({Drawn::Kind::Text, text, point, {}, font.GetName(), font.GetSize()});
        OMGraphicsImp::DrawString(text, point, font);
    }
    void DrawLine(const OBGenericPoint<int>& from, const OBGenericPoint<int>& to, const OBPen& pen) override
    {
        mPages.back().push_back({Drawn::Kind::Line, {}, from, to, {}, 0});
        OMGraphicsImp::DrawLine(from, to, pen);
    }
    void DrawRect(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush) override
    {
        EXPECT_FALSE(brush.Fills()) << "a page is framed, never painted";
        // Stores the far corner, not the size, so mTo means the same for frames as for lines.
        mPages.back().push_back({Drawn::Kind::Frame, {}, rect.mPosition, {rect.Right(), rect.Bottom()}, {}, 0});
        OMGraphicsImp::DrawRect(rect, pen, brush);
    }

private:
    std::vector<DrawnPage>& mPages;
};

class RecordingSurface : public ReportSurface {
public:
    explicit RecordingSurface(std::vector<DrawnPage>& pages)
        : mPages(pages), mPort(PrintWindow::kCanvasWidth, PrintWindow::kCanvasHeight),
          mGraphics(std::make_unique<RecordingGraphicsImp>(mPort, pages))
    {
        // The recorder writes to mPages.back(), which needs at least one page, so the first must
        // exist before anything is drawn.
        mPages.emplace_back();
    }

    int PageWidth() const override { return PrintWindow::kCanvasWidth; }
    int PageHeight() const override { return PrintWindow::kCanvasHeight; }
    OBColor InkColor() const override { return OBColor::Black(); }
    OBGraphics& Page() override { return mGraphics; }
    void NextPage() override { mPages.emplace_back(); }
    void End() override {}
    void Abandon() override {}

private:
    std::vector<DrawnPage>& mPages;
    // Must stay above mGraphics: members are built in the order they are declared, and the
    // recorder inside mGraphics is given this port when it is built.
    Drawing::ImagePort mPort;
    OBGraphics mGraphics;
};

// The texts of the pages below their headers, with the x each starts at, in order.
inline std::vector<std::pair<std::string, int>> BodyLines(const std::vector<DrawnPage>& pages)
{
    // Title and page number sit at height 20 and the first body line at 44, so a test for more
    // than 20 parts them. Frames and rules drop out by kind.
    std::vector<std::pair<std::string, int>> lines;
    for (const DrawnPage& page : pages)
        for (const Drawn& drawn : page)
            if (drawn.mKind == Drawn::Kind::Text && drawn.mFrom.mY > 20)
                lines.emplace_back(drawn.mText, drawn.mFrom.mX);
    return lines;
}
