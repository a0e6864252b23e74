/*
 * Collects a PDF page by page: drawing code appends to the current content and text runs and asks
 * here for the fonts, images, opacities and patterns it uses, while NewPage hands the finished
 * page to the compressor. Names are given on first use and hold for the whole document, because
 * its pages share one resource dictionary. Write closes the last page, takes the compressed pages
 * back and sets out the objects, whose numbers are reserved before their contents so that they can
 * refer to each other.
 */
#include "platform/pdf/PdfDocument.h"

#include "platform/pdf/PdfFont.h"
#include "platform/pdf/PdfOutput.h"
#include "platform/pdf/PdfPageCompressor.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Drawing {

namespace {

// Faces looked up by identity before by name: a page uses few, and each run asks again.
constexpr std::size_t kFacesRemembered = 8;
constexpr int kPatternSize = 8;

// The size is left out on purpose: one embedded font then serves a face at each size it is drawn
// in. The line breaks keep neighbouring parts from running together into the same key.
std::string FaceKey(const QRawFont& face)
{
    return face.familyName().toStdString() + "\n" + face.styleName().toStdString() + "\n" +
           std::to_string(face.weight()) + "\n" + std::to_string(static_cast<int>(face.style()));
}

std::string ImageBytes(const QImage& image, std::string& mask)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::string data;
    data.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3);
    // Rows are copied one by one because QImage pads each to a multiple of four bytes: a row 5
    // pixels wide has 15 bytes of colour in 16 bytes of storage, and the padding must not reach
    // the file.
    for (int y = 0; y < rgb.height(); ++y)
        data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<std::size_t>(rgb.width()) * 3);
    // Without an alpha channel the mask stays as the caller passed it, empty, which WriteResources
    // reads as opaque.
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        std::string levels;
        for (int y = 0; y < alpha.height(); ++y)
            levels.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), static_cast<std::size_t>(alpha.width()));
        mask = PdfDeflate(levels);
    }
    return PdfDeflate(data);
}

// The pattern's cells as a painter over pixels draws them, as a mask: squares filled side by side would
// blur into each other at their shared edges.
std::string PatternCells(int brushStyle)
{
    QImage cells(kPatternSize, kPatternSize, QImage::Format_RGB32);
    cells.fill(Qt::white);
    // The painter is a temporary, so it has finished with the image by the end of this statement,
    // before the pixels are read.
    QPainter(&cells).fillRect(cells.rect(), QBrush(Qt::black, static_cast<Qt::BrushStyle>(brushStyle)));
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string bits;
    for (int y = 0; y < kPatternSize; ++y) {
        unsigned row = 0;
        // The leftmost pixel ends up in the highest bit: a row with only its first and fifth
        // pixels black is 10001000, written as "88".
        for (int x = 0; x < kPatternSize; ++x)
            row = (row << 1) | (qGray(cells.pixel(x, y)) < 128 ? 1u : 0u);
        bits += kDigits[row >> 4];
        bits += kDigits[row & 0xF];
    }
    // The mask's first row is its top, as on the pixels.
    const std::string size = std::to_string(kPatternSize);
    // The matrix turns the image over: its top edge, at 1 in the unit square, lands at -8 + 8 = 0,
    // the top where y grows downwards. The decode array [1 0] makes the 1 bits, the black pixels,
    // the ones that take the fill colour.
    return "q " + size + " 0 0 -" + size + " 0 " + size + " cm BI /W " + size + " /H " + size +
           " /IM true /BPC 1 /D [1 0] /F /AHx ID " + bits + "> EI Q";
}

} // namespace

PdfDocument::PdfDocument(double pageWidth, double pageHeight, double left, double top)
    : mPageWidth(pageWidth), mPageHeight(pageHeight), mCompressor(std::make_unique<PdfPageCompressor>())
{
    // Turns y over and moves the origin to the margins' corner. With a page 792 high and margins
    // of 36, the matrix is 1 0 0 -1 36 756, so (0, 100) in the drawing lands at (36, 656) on the
    // page.
    mPageMatrix = "1 0 0 -1 ";
    AppendPdfNumber(mPageMatrix, left);
    mPageMatrix += ' ';
    AppendPdfNumber(mPageMatrix, pageHeight - top);
    StartPage();
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::NewPage()
{
    // Both are taken before EndPage moves the page away. The finished page's length serves as the
    // guess for how much room the next one needs.
    const std::size_t size = mContent.size();
    PdfTextRuns runs = mTextRuns.EmptyAlike();
    EndPage();
    mContent.reserve(size);
    mTextRuns = std::move(runs);
    StartPage();
}

// The page's drawing sits inside a saved state, which a change of clip restores and saves again.
void PdfDocument::StartPage()
{
    // The matrix goes in before the state is saved, so restoring that state drops the clip and
    // keeps the coordinates.
    mContent += mPageMatrix;
    mContent += " cm\nq\n";
    ++mPageCount;
}

void PdfDocument::EndPage()
{
    mContent += "Q\n";
    mCompressor->Add(std::move(mContent), std::move(mTextRuns));
    // A moved-from object may hold anything, so both are set to empty ones afresh.
    mContent = std::string();
    mTextRuns = PdfTextRuns();
}

// Looks first among the faces lately seen, then by key, and makes the font only when both fail.
// The map owns fonts through pointers, so the references given out and those in mFacesSeen stay
// good as the map grows.
PdfFont& PdfDocument::FontFor(const QRawFont& face)
{
    for (const auto& [seen, font] : mFacesSeen) {
        if (seen == face)
            return *font;
    }
    const std::string key = FaceKey(face);
    auto found = mFonts.find(key);
    if (found == mFonts.end()) {
        auto font = std::make_unique<PdfFont>(face, "F" + std::to_string(mFonts.size() + 1));
        found = mFonts.emplace(key, std::move(font)).first;
        mFontOrder.push_back(key);
    }
    if (mFacesSeen.size() == kFacesRemembered)
        mFacesSeen.erase(mFacesSeen.begin());
    mFacesSeen.emplace_back(face, found->second.get());
    return *found->second;
}

// The cache key is shared by copies of an image until one is changed, so drawing the same picture
// again adds nothing. The same pixels smooth and unsmooth are two images, as the flag is part of
// the written dictionary. The number in the name is the place in mImages plus one, and
// WriteResources counts on that.
std::string PdfDocument::ImageName(const QImage& image, bool smooth)
{
    const auto key = std::make_pair(image.cacheKey(), smooth);
    auto found = mImageNames.find(key);
    if (found != mImageNames.end())
        return found->second;
    Image written;
    written.data = ImageBytes(image, written.mask);
    written.dictionary = "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width()) + " /Height " +
                         std::to_string(image.height()) + " /BitsPerComponent 8 /Filter /FlateDecode" +
                         (smooth ? " /Interpolate true" : "");
    mImages.push_back(std::move(written));
    return mImageNames.emplace(key, "Im" + std::to_string(mImages.size())).first->second;
}

std::string PdfDocument::OpacityName(double opacity)
{
    // Rounding to thousandths lets nearly equal opacities share one state: 0.333 and 0.3334 both
    // become 333, written as 0.333.
    const long long thousandths = std::llround(std::clamp(opacity, 0.0, 1.0) * 1000);
    auto found = mOpacities.find(thousandths);
    if (found == mOpacities.end())
        found = mOpacities.emplace(thousandths, "G" + std::to_string(mOpacities.size() + 1)).first;
    return found->second;
}

std::string PdfDocument::PatternName(int brushStyle)
{
    auto found = mPatterns.find(brushStyle);
    if (found == mPatterns.end())
        found = mPatterns.emplace(brushStyle, "P" + std::to_string(mPatterns.size() + 1)).first;
    return found->second;
}

std::string PdfDocument::Write()
{
    EndPage();
    const std::size_t pageCount = mPageCount;
    const std::vector<std::string> pages = mCompressor->Finish();
    PdfOutput out;
    const int catalog = out.Reserve();
    const int pageTree = out.Reserve();
    const int resources = out.Reserve();
    std::string kids;
    std::string mediaBox = "[0 0 ";
    AppendPdfNumber(mediaBox, mPageWidth);
    mediaBox += ' ';
    AppendPdfNumber(mediaBox, mPageHeight);
    mediaBox += ']';
    for (const std::string& content : pages) {
        const int page = out.Reserve();
        const int stream = out.Reserve();
        kids += std::to_string(page) + " 0 R ";
        out.BeginObject(page);
        out.Bytes() += "<< /Type /Page /Parent " + std::to_string(pageTree) + " 0 R /MediaBox " + mediaBox +
                       " /Resources " + std::to_string(resources) + " 0 R /Contents " + std::to_string(stream) +
                       " 0 R >>";
        out.EndObject();
        out.WriteStream(stream, " /Filter /FlateDecode", content);
    }
    // Written after the page objects, which name the shared dictionary only by its reserved
    // number.
    const std::string resourceDictionary = WriteResources(out);
    out.BeginObject(resources);
    out.Bytes() += resourceDictionary;
    out.EndObject();
    out.BeginObject(pageTree);
    out.Bytes() += "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>";
    out.EndObject();
    out.BeginObject(catalog);
    out.Bytes() += "<< /Type /Catalog /Pages " + std::to_string(pageTree) + " 0 R >>";
    out.EndObject();
    return out.Finish(catalog);
}

std::string PdfDocument::WriteResources(PdfOutput& out)
{
    std::string fonts;
    for (const std::string& key : mFontOrder) {
        const PdfFont& font = *mFonts.at(key);
        fonts += "/" + font.ResourceName() + " " + std::to_string(font.Write(out)) + " 0 R ";
    }
    std::string images;
    for (std::size_t i = 0; i < mImages.size(); ++i) {
        const Image& image = mImages[i];
        std::string dictionary = " " + image.dictionary + " /ColorSpace /DeviceRGB";
        const int object = out.Reserve();
        if (!image.mask.empty()) {
            const int mask = out.Reserve();
            // The mask takes the image's own dictionary, so its size, depth and smoothing match;
            // only the colour space differs, one grey level a pixel.
            std::string maskDictionary = " " + image.dictionary + " /ColorSpace /DeviceGray";
            out.WriteStream(mask, maskDictionary, image.mask);
            dictionary += " /SMask " + std::to_string(mask) + " 0 R";
        }
        out.WriteStream(object, dictionary, image.data);
        images += "/Im" + std::to_string(i + 1) + " " + std::to_string(object) + " 0 R ";
    }
    std::string states;
    for (const auto& [thousandths, name] : mOpacities) {
        const int object = out.Reserve();
        std::string alpha;
        AppendPdfNumber(alpha, thousandths / 1000.0);
        out.BeginObject(object);
        out.Bytes() += "<< /Type /ExtGState /ca " + alpha + " /CA " + alpha + " >>";
        out.EndObject();
        states += "/" + name + " " + std::to_string(object) + " 0 R ";
    }
    std::string patterns;
    for (const auto& [style, name] : mPatterns) {
        const int object = out.Reserve();
        const std::string size = std::to_string(kPatternSize);
        // A pattern's matrix leads to the page's own coordinates and ignores the matrix set in the
        // content, so the page matrix is given again here. Paint type 2 means the cells carry no
        // colour: it comes with the fill, through the colour space that names DeviceRGB under
        // Pattern.
        out.WriteStream(object,
                        " /Type /Pattern /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 " + size + " " + size +
                            "] /XStep " + size + " /YStep " + size + " /Matrix [" + mPageMatrix + "] /Resources << >>",
                        PatternCells(style));
        patterns += "/" + name + " " + std::to_string(object) + " 0 R ";
    }
    std::string dictionary = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fonts + ">> /XObject << " +
                             images + ">> /ExtGState << " + states + ">> /Pattern << " + patterns + ">> /ColorSpace << /" +
                             PatternColorSpaceName() + " [/Pattern /DeviceRGB] >> >>";
    return dictionary;
}

} // namespace Drawing
