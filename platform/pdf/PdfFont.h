// One face embedded whole in a PDF and shown through two-byte glyph ids, with the widths and the
// characters of the glyphs the pages used, so that text stays text a reader can copy.
#pragma once

#include <QRawFont>

#include <cstdint>
#include <string>
#include <vector>

namespace Drawing {

class PdfOutput;

class PdfFont {
public:
    PdfFont(const QRawFont& face, std::string resourceName);

    // The glyph's advance in thousandths of the size, as the file states it; its first use records
    // the character it shows. A glyph the face lacks shows as glyph 0.
    double UseGlyph(std::uint32_t& glyph, char32_t character)
    {
        if (glyph < mWidths.size() && mWidths[glyph] >= 0)
            return mWidths[glyph];
        return FirstUse(glyph, character);
    }
    const std::string& ResourceName() const { return mResourceName; }
    // Whether the face's outlines can be embedded; a face without them is drawn as shapes.
    bool HasOutlines() const { return mHasOutlines; }
    // Writes the font's objects and returns the number of the one the pages name.
    int Write(PdfOutput& out) const;

private:
    double FirstUse(std::uint32_t& glyph, char32_t character);
    std::string FontFile(bool& compact) const;
    std::string Widths() const;
    std::string ToUnicode() const;
    std::string Descriptor(int fontFile, bool compact) const;

    QRawFont mFace; // at one pixel per design unit
    std::string mResourceName;
    std::string mBaseName;
    bool mHasOutlines = false;
    std::vector<double> mWidths; // by glyph; negative while unused
    std::vector<char32_t> mCharacters;
};

} // namespace Drawing
