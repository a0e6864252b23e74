/*
 * Gathers what a document uses of one face and writes it as a composite PDF font, whose two-byte
 * codes are glyph indices. FirstUse notes the width and character of a glyph while pages are
 * drawn; Write then turns those notes into the width list and the map back to Unicode, and embeds
 * the outlines when the face gives them. Write must therefore come after the last FirstUse, or
 * glyphs drawn later lack their width and character.
 */
#include "platform/pdf/PdfFont.h"

#include "platform/pdf/PdfOutput.h"

#include <QByteArray>

#include <array>
#include <cmath>

namespace Drawing {

namespace {

// Font tables store the high byte first: 0x01 0x2C reads as 300. A missing or short table reads as
// 0, which callers take as a plain value.
unsigned ReadUInt16(const QByteArray& table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}

// The cast brings the sign back: 0xFF38 becomes -200.
int ReadInt16(const QByteArray& table, int offset)
{
    return static_cast<std::int16_t>(ReadUInt16(table, offset));
}

void AppendUInt16(std::string& out, unsigned value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void AppendUInt32(std::string& out, std::uint32_t value)
{
    AppendUInt16(out, value >> 16);
    AppendUInt16(out, value & 0xFFFF);
}

std::uint32_t TableChecksum(const QByteArray& table)
{
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        // Bytes past the end count as zeros, matching the padding the file gets, so the sum holds
        // for the padded table as well.
        for (qsizetype j = 0; j < 4; ++j)
            word = (word << 8) | (i + j < table.size() ? static_cast<unsigned char>(table[i + j]) : 0u);
        sum += word;
    }
    return sum;
}

// A TrueType file made again from the tables a viewer needs to draw the glyphs.
std::string TrueTypeFromTables(const QRawFont& face)
{
    // The directory has to be sorted by tag, capitals before small letters, and the loops below
    // keep this order. The blank in "cvt " is part of the tag.
    static constexpr std::array<const char*, 13> kTags = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                                          "hmtx", "loca", "maxp", "name", "post", "prep"};
    std::vector<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kTags) {
        QByteArray table = face.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace_back(tag, std::move(table));
    }
    const auto count = static_cast<unsigned>(tables.size());
    unsigned power = 1;
    unsigned selector = 0;
    // Finds the largest power of two not above the count, for the directory's search fields. All
    // 13 tables give 8 and selector 3, so the header says 13, 128, 3 and 80.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    std::string file;
    AppendUInt32(file, 0x00010000);
    AppendUInt16(file, count);
    AppendUInt16(file, power * 16);
    AppendUInt16(file, selector);
    AppendUInt16(file, count * 16 - power * 16);
    // Table data starts after the 12-byte header and 16 bytes for each entry: at 220 with 13
    // tables.
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, table] : tables) {
        file.append(tag, 4);
        AppendUInt32(file, TableChecksum(table));
        AppendUInt32(file, static_cast<std::uint32_t>(offset));
        AppendUInt32(file, static_cast<std::uint32_t>(table.size()));
        // Rounds up to a multiple of four, so a table of 10 bytes takes 12. The padding written
        // below must agree, or later offsets miss their tables.
        offset += (static_cast<std::size_t>(table.size()) + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, table] : tables) {
        file.append(table.constData(), static_cast<std::size_t>(table.size()));
        // The outer remainder keeps a table whose size is already a multiple of four from gaining
        // four more bytes.
        file.append((4 - table.size() % 4) % 4, '\0');
    }
    return file;
}

void AppendUTF16Hex(std::string& out, char32_t character)
{
    // Characters above 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, which is written as
    // D83D DE00. Values past the end of Unicode become the replacement character, FFFD.
    if (character > 0xFFFF && character <= 0x10FFFF) {
        const char32_t high = character - 0x10000;
        AppendPdfHex16(out, 0xD800 + (high >> 10));
        AppendPdfHex16(out, 0xDC00 + (high & 0x3FF));
    } else {
        AppendPdfHex16(out, character > 0xFFFF ? 0xFFFD : character);
    }
}

} // namespace

PdfFont::PdfFont(const QRawFont& face, std::string resourceName)
    : mFace(face), mResourceName(std::move(resourceName))
{
    // At a pixel size equal to the units per em, the face answers its metrics in design units,
    // which Descriptor scales to thousandths.
    mFace.setPixelSize(mFace.unitsPerEm());
    mBaseName = PdfName(mFace.familyName().toStdString()) + "-" + PdfName(mFace.styleName().toStdString());
    mHasOutlines = !mFace.fontTable("CFF ").isEmpty() || !mFace.fontTable("glyf").isEmpty();
    // A face without tables does not say how many glyphs it has: any two-byte glyph may come.
    const unsigned glyphs = ReadUInt16(mFace.fontTable("maxp"), 4);
    // -1 marks a glyph not yet used; 0 cannot, since it is a real width for glyphs that do not
    // advance.
    mWidths.assign(glyphs != 0 ? glyphs : 0x10000, -1);
    mCharacters.assign(mWidths.size(), 0);
}

// Answers the width in thousandths of the em. The glyph is changed in place to 0 when the face has
// no such index, so the caller must write the glyph it gets back. The first character seen with a
// glyph is kept, even if another is drawn with the same glyph later.
double PdfFont::FirstUse(std::uint32_t& glyph, char32_t character)
{
    if (glyph >= mWidths.size())
        glyph = 0;
    double& width = mWidths[glyph];
    if (width < 0) {
        const QList<QPointF> advances = mFace.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics);
        const double advance = advances.isEmpty() ? 0 : advances.front().x();
        // Rounded as the file states it, so that positions reckoned from it land where the viewer puts them.
        width = std::round(advance * 1000 / mFace.unitsPerEm() * 1000) / 1000;
        mCharacters[glyph] = character;
    }
    return width;
}

int PdfFont::Write(PdfOutput& out) const
{
    const int type0 = out.Reserve();
    const int cidFont = out.Reserve();
    const int descriptor = out.Reserve();
    const int toUnicode = out.Reserve();

    bool compact = false;
    // Sets compact too, on which the stream's dictionary, the font's subtype and the descriptor's
    // key all depend.
    const std::string program = FontFile(compact);
    // A face whose outlines cannot be read is named only: its text is drawn as shapes and kept unseen for copying.
    const int fontFile = program.empty() ? 0 : out.Reserve();
    if (fontFile != 0) {
        // Length1 is the size before compression, so it is taken from the program and not from the
        // stream.
        std::string dictionary =
            compact ? " /Subtype /CIDFontType0C" : " /Length1 " + std::to_string(program.size());
        out.WriteStream(fontFile, dictionary + " /Filter /FlateDecode", PdfDeflate(program));
    }
    out.WriteStream(toUnicode, " /Filter /FlateDecode", PdfDeflate(ToUnicode()));
    out.BeginObject(descriptor);
    out.Bytes() += Descriptor(fontFile, compact);
    out.EndObject();

    std::string& bytes = out.Bytes();
    out.BeginObject(cidFont);
    bytes += "<< /Type /Font /Subtype /";
    bytes += compact ? "CIDFontType0" : "CIDFontType2 /CIDToGIDMap /Identity";
    bytes += " /BaseFont /" + mBaseName;
    bytes += " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    bytes += std::to_string(descriptor) + " 0 R /W " + Widths() + " >>";
    out.EndObject();

    out.BeginObject(type0);
    bytes += "<< /Type /Font /Subtype /Type0 /BaseFont /" + mBaseName + " /Encoding /Identity-H /DescendantFonts [";
    bytes += std::to_string(cidFont) + " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>";
    out.EndObject();
    return type0;
}

// A face drawn from compact outlines embeds those alone; one from TrueType outlines embeds them as a file.
std::string PdfFont::FontFile(bool& compact) const
{
    const QByteArray outlines = mFace.fontTable("CFF ");
    compact = !outlines.isEmpty();
    if (compact)
        return std::string(outlines.constData(), static_cast<std::size_t>(outlines.size()));
    if (!mHasOutlines)
        return {};
    return TrueTypeFromTables(mFace);
}

// Lists only used glyphs, each as its index and a one-entry array, such as "36 [600.098] ".
std::string PdfFont::Widths() const
{
    std::string widths = "[";
    for (std::size_t glyph = 0; glyph < mWidths.size(); ++glyph) {
        if (mWidths[glyph] < 0)
            continue;
        widths += std::to_string(glyph) + " [";
        AppendPdfNumber(widths, mWidths[glyph]);
        widths += "] ";
    }
    widths += "]";
    return widths;
}

std::string PdfFont::ToUnicode() const
{
    std::vector<std::size_t> mapped;
    for (std::size_t glyph = 0; glyph < mCharacters.size(); ++glyph) {
        // A used glyph whose character is 0 has no text to give and is left out of the map.
        if (mWidths[glyph] >= 0 && mCharacters[glyph] != 0)
            mapped.push_back(glyph);
    }
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A block may hold at most a hundred entries.
    for (std::size_t start = 0; start < mapped.size(); start += 100) {
        const std::size_t end = std::min(start + 100, mapped.size());
        map += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            map += '<';
            AppendPdfHex16(map, static_cast<unsigned>(mapped[i]));
            map += "> <";
            AppendUTF16Hex(map, mCharacters[mapped[i]]);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

std::string PdfFont::Descriptor(int fontFile, bool compact) const
{
    const double scale = 1000 / mFace.unitsPerEm();
    const QByteArray head = mFace.fontTable("head");
    const QByteArray post = mFace.fontTable("post");
    std::string descriptor = "<< /Type /FontDescriptor /FontName /" + mBaseName + " /Flags 4 /FontBBox [";
    // The four signed corners of the face's bounding box in "head": left, bottom, right, top.
    for (const int offset : {36, 38, 40, 42}) {
        AppendPdfNumber(descriptor, ReadInt16(head, offset) * scale);
        descriptor += offset == 42 ? "]" : " ";
    }
    descriptor += " /ItalicAngle ";
    // The angle is a 16.16 fixed number whose whole part alone has a sign: -9.5 is stored as -10
    // and 32768, and -10 + 0.5 gives it back.
    AppendPdfNumber(descriptor, ReadInt16(post, 4) + ReadUInt16(post, 6) / 65536.0);
    descriptor += " /Ascent ";
    AppendPdfNumber(descriptor, mFace.ascent() * scale);
    descriptor += " /Descent ";
    // Qt counts the descent as positive below the baseline, while a PDF wants it negative.
    AppendPdfNumber(descriptor, -mFace.descent() * scale);
    descriptor += " /CapHeight ";
    AppendPdfNumber(descriptor, mFace.capHeight() * scale);
    descriptor += " /StemV 80";
    if (fontFile != 0)
        descriptor += std::string(compact ? " /FontFile3 " : " /FontFile2 ") + std::to_string(fontFile) + " 0 R";
    descriptor += " >>";
    return descriptor;
}

} // namespace Drawing
