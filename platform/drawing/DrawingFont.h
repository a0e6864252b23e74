// One face of a font family, measured from its design units: no hinting, shaping, kerning or
// ligatures, so each Mac OS Roman byte is one glyph with one exact advance.
#pragma once

#include "platform/drawing/DrawingTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QRawFont;

namespace Drawing {

class Font {
public:
    // The family documents use for scripts; it stands for a Courier loaded from its files.
    static constexpr std::string_view kScriptFamily = "Courier Ombrel";

    // The face of a family in the bold and italic bits of `face`; an unknown family gives the
    // script family's face. Faces are loaded once and live for the rest of the run.
    static const Font& Get(std::string_view family, int face);

    // Families that Get finds, the script family among them, sorted by name.
    static const std::vector<std::string>& InstalledFamilies();
    static bool IsInstalled(std::string_view family);
    // Whether the installed family draws the size from its own outlines or a bitmap made for it,
    // rather than scaling another size; false for a family not installed.
    static bool IsRealSize(std::string_view family, int size);

    // The family and size of the platform's interface font.
    static std::string InterfaceFamily();
    static int InterfaceSize();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Exact advance of a byte, in points at `size`; control bytes have none.
    double Advance(unsigned char byte, double size) const;
    // Exact width of a byte string; the sum is scaled once, so n equal glyphs are n times one.
    double Width(std::string_view roman, double size) const;
    // Start of every byte's glyph from the start of the text, then the total width.
    std::vector<double> Positions(std::string_view roman, double size) const;
    // When every byte of the text has one whole-unit advance or none: Positions rounded half away from zero, counted
    // rather than summed, each moved by the origin, into size + 1 places; else false.
    bool FixedPitchPlaces(std::string_view roman, double size, std::int32_t origin, std::int32_t* places) const;
    // Ascent, descent, widest advance and leading, each rounded to whole points.
    FontInfo Info(double size) const;

    std::uint32_t GlyphIndex(unsigned char byte) const;
    // The face scaled so that one pixel is one point at `size`.
    QRawFont RawFontAt(double size) const;
    // The face a PDF file embeds, at its design size, and its glyph for a byte: the same design as the
    // drawn one, read from its file when the drawn one carries no outlines to embed.
    const QRawFont& EmbeddedFace() const;
    std::uint32_t EmbeddedGlyphIndex(unsigned char byte) const;

private:
    struct Private;
    explicit Font(std::unique_ptr<Private> data);
    static std::unique_ptr<Font> Load(std::string_view family, int face);

    std::unique_ptr<Private> d;
};

} // namespace Drawing
