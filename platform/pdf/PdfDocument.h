// The pages of a PDF file as they are drawn, and the fonts, images, fills and opacities they
// use, kept until the file is written whole.
#pragma once

#include "platform/pdf/PdfTextRuns.h"

#include <QRawFont>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QImage;

namespace Drawing {

class PdfFont;
class PdfOutput;
class PdfPageCompressor;

class PdfDocument {
public:
    // Content is drawn in points with the top-left corner of the area inside the margins at (0, 0)
    // and y growing downwards.
    PdfDocument(double pageWidth, double pageHeight, double left, double top);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // The content stream of the page being drawn; the document starts with one page.
    std::string& Content() { return mContent; }
    // The text runs of the page being drawn, written into its content as it is compressed.
    PdfTextRuns& TextRuns() { return mTextRuns; }
    void NewPage();

    // The resources the content names; each is written once however often it is used.
    PdfFont& FontFor(const QRawFont& face);
    std::string ImageName(const QImage& image, bool smooth);
    std::string OpacityName(double opacity);
    // A fill with one of the brush patterns of eight points square, coloured by the fill colour.
    std::string PatternName(int brushStyle);
    static const char* PatternColorSpaceName() { return "CsP"; }

    // The file's bytes; the document is done with, and takes no more drawing.
    std::string Write();

private:
    void StartPage();
    void EndPage();
    std::string WriteResources(PdfOutput& out);

    double mPageWidth;
    double mPageHeight;
    std::string mPageMatrix; // from the drawing's points to the page's
    std::string mContent;
    PdfTextRuns mTextRuns;
    std::size_t mPageCount = 0;
    std::unique_ptr<PdfPageCompressor> mCompressor;
    std::vector<std::pair<QRawFont, PdfFont*>> mFacesSeen; // the last faces asked for, each size its own
    std::map<std::string, std::unique_ptr<PdfFont>> mFonts;
    std::vector<std::string> mFontOrder;
    struct Image {
        std::string dictionary;
        std::string data;
        std::string mask; // compressed alpha, empty when opaque
    };
    std::map<std::pair<qint64, bool>, std::string> mImageNames;
    std::vector<Image> mImages;
    std::map<long long, std::string> mOpacities;
    std::map<int, std::string> mPatterns;
};

} // namespace Drawing
