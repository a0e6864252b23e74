#include "platform/drawing/DrawingFont.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QList>
#include <QRawFont>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace Drawing {

namespace {

constexpr const char* kScriptFaceFiles[] = {
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf",
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Bold.otf",
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Italic.otf",
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-BoldItalic.otf",
};
constexpr const char* kFallbackFaceFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-BoldItalic.ttf",
};

// A face as PDF files embed it, with the glyph of each byte.
struct Embedding {
    QRawFont face;
    std::array<std::uint32_t, 256> glyphs{};
};

int FaceIndex(int face)
{
    return face & (kBoldFace | kItalicFace);
}

QRawFont AtDesignSize(QRawFont font)
{
    if (font.isValid())
        font.setPixelSize(font.unitsPerEm());
    return font;
}

QRawFont LoadFace(const QString& family, int face)
{
    QFont font(family);
    font.setBold(face & kBoldFace);
    font.setItalic(face & kItalicFace);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return AtDesignSize(QRawFont::fromFont(font));
}

// Registered with the font database rather than read raw, so that PDF output can embed the face
// and keep its text searchable.
QString FamilyOfFile(const char* path)
{
    static std::map<std::string, QString> families;
    auto found = families.find(path);
    if (found == families.end()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        found = families.emplace(path, names.isEmpty() ? QString() : names.front()).first;
    }
    return found->second;
}

// `file` is set to the file the face was found from.
QRawFont LoadScriptFace(int face, const char*& file)
{
    for (const auto* files : {kScriptFaceFiles, kFallbackFaceFiles}) {
        const QString family = FamilyOfFile(files[FaceIndex(face)]);
        if (family.isEmpty())
            continue;
        QRawFont font = LoadFace(family, face);
        if (font.isValid() && font.familyName().startsWith(family)) { // the name may carry a foundry
            file = files[FaceIndex(face)];
            return font;
        }
    }
    // Neither file is installed: the system's fixed-pitch font keeps the program usable.
    return LoadFace(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), face);
}

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

int WholePoints(double points)
{
    return static_cast<int>(std::floor(points + 0.5));
}

// One advance of a face at one size: what each byte steps by (none, one advance, or another width), and the whole
// points of 0, 1, 2, ... advances, rounded half away from zero as the engine rounds places. Kept for the face, size
// and advance asked for last on the thread, as text is measured run after run.
class PitchPlaces {
public:
    static constexpr std::uint8_t kOtherWidth = 2;

    // Whether the face and size were prepared last with every byte but the control bytes stepping by one advance,
    // and with wholes for the count: the first byte of a text with an advance has that one, so it is the text's
    // advance as well.
    bool CountsEveryText(const Drawing::Font* font, double size, std::size_t count) const
    {
        return mPrintablesStepOne && font == mFont && size == mSize && count < mWholes.size();
    }
    // Prepares for the advance of the text's first byte that has one, and for its length; false when the advance is
    // not a whole number of units. A whole advance sums exactly, so a count of it makes the sum Positions makes.
    bool PrepareFor(const Drawing::Font* font, const std::array<double, 256>& advances, double unitsPerEm,
                    std::string_view roman, double size)
    {
        const auto advanceOf = [&advances](char byte) { return advances[static_cast<unsigned char>(byte)]; };
        const auto first = std::find_if(roman.begin(), roman.end(), [&](char byte) { return advanceOf(byte) != 0; });
        const double advance = first != roman.end() ? advanceOf(*first) : 0;
        if (advance != std::floor(advance))
            return false;
        if (font != mFont || size != mSize || advance != mAdvance)
            Prepare(font, advances, advance, size, unitsPerEm);
        Reach(roman.size());
        return true;
    }
    const std::array<std::uint8_t, 256>& Steps() const { return mSteps; }
    // Whether every byte but the control bytes steps by one advance.
    bool PrintablesStepOne() const { return mPrintablesStepOne; }
    const std::int32_t* Wholes() const { return mWholes.data(); }

private:
    void Prepare(const Drawing::Font* font, const std::array<double, 256>& advances, double advance, double size,
                 double unitsPerEm)
    {
        *this = PitchPlaces{};
        mFont = font;
        mSize = size;
        mAdvance = advance;
        mUnitsPerEm = unitsPerEm;
        mPrintablesStepOne = true;
        for (std::size_t byte = 0; byte < advances.size(); ++byte) {
            mSteps[byte] = advances[byte] == 0 ? 0 : advances[byte] == advance ? 1 : kOtherWidth;
            if (!IsControl(static_cast<unsigned char>(byte)) && mSteps[byte] != 1)
                mPrintablesStepOne = false;
        }
    }
    // The wholes of up to the count of advances.
    void Reach(std::size_t count)
    {
        for (std::size_t advancing = mWholes.size(); advancing <= count; ++advancing) {
            const double units = static_cast<double>(advancing) * mAdvance;
            mWholes.push_back(static_cast<std::int32_t>(std::lround(units * mSize / mUnitsPerEm)));
        }
    }

    const Drawing::Font* mFont = nullptr;
    double mSize = 0;
    double mAdvance = 0;
    double mUnitsPerEm = 1;
    std::array<std::uint8_t, 256> mSteps{};
    bool mPrintablesStepOne = false;
    std::vector<std::int32_t> mWholes;
};

thread_local PitchPlaces tPitchPlaces;

using Sixteen = unsigned char __attribute__((vector_size(16)));

// The lanes of the control bytes (below 0x20, or 0x7F) of sixteen, all their bits set: the sixteen are compared all
// at once.
Sixteen ControlLanes(const unsigned char* bytes)
{
    Sixteen sixteen;
    std::memcpy(&sixteen, bytes, sizeof sixteen);
    return (sixteen < 0x20) | (sixteen == 0x7F);
}

// The lanes from the one given on.
Sixteen LanesFrom(Sixteen lanes, unsigned from)
{
    constexpr Sixteen kLanes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return lanes & (kLanes >= static_cast<unsigned char>(from));
}

bool NoLane(Sixteen lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

// The first lane set; 16 when none is.
unsigned FirstLane(Sixteen lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of a half");
    if (halves[0] != 0)
        return static_cast<unsigned>(std::countr_zero(halves[0])) / 8;
    return halves[1] != 0 ? 8 + static_cast<unsigned>(std::countr_zero(halves[1])) / 8 : 16;
}

// The end of the stretch of bytes from the index that step by one advance each, four at a time, whose steps are all
// one exactly when their bits and to one.
std::size_t OneAdvanceEach(const unsigned char* bytes, std::size_t index, std::size_t count, const std::uint8_t* steps)
{
    while (index + 4 <= count &&
           (steps[bytes[index]] & steps[bytes[index + 1]] & steps[bytes[index + 2]] & steps[bytes[index + 3]]) == 1)
        index += 4;
    while (index < count && steps[bytes[index]] == 1)
        ++index;
    return index;
}

using FourPlaces = std::int32_t __attribute__((vector_size(16)));

// The places after a stretch of bytes of one advance each, from the wholes of its advances on, each moved by the
// origin.
class StretchPlaces {
public:
    StretchPlaces(const std::int32_t* wholes, std::int32_t origin, std::int32_t* places, std::size_t start)
        : mWholes(wholes), mOrigins(FourPlaces{} + origin), mPlaces(places), mStart(start)
    {
    }
    // The places after the sixteen bytes from the index.
    void PlaceSixteen(std::size_t index) const
    {
        for (std::size_t four = 0; four < 16; four += 4)
            Four(index + four);
    }
    // The places after the bytes from the index to the end, four at a time: the last four end at the end, and write
    // again those of the stretch before them, which they give the same places.
    void PlaceUpTo(std::size_t index, std::size_t end) const
    {
        if (end - mStart < 4) {
            for (; index < end; ++index)
                mPlaces[index] = mWholes[index - mStart] + mOrigins[0];
            return;
        }
        for (; index + 4 <= end; index += 4)
            Four(index);
        if (index < end)
            Four(end - 4);
    }

private:
    void Four(std::size_t index) const
    {
        FourPlaces four;
        std::memcpy(&four, mWholes + (index - mStart), sizeof four);
        four += mOrigins;
        std::memcpy(mPlaces + index, &four, sizeof four);
    }

    const std::int32_t* mWholes;
    FourPlaces mOrigins; // the origin in each of four
    std::int32_t* mPlaces; // the place after each byte
    std::size_t mStart;
};

// The end of the stretch of bytes from the index that step by one advance each when every byte but the control bytes
// does, that is the first control byte, with the stretch's places: sixteen bytes are looked at and placed at a time,
// and the last sixteen of the text for its tail.
std::size_t PlacePrintables(const unsigned char* bytes, std::size_t index, std::size_t count,
                            const StretchPlaces& stretch)
{
    std::size_t end = index;
    // Thirty-two at a time first, looked at in one test, while none is a control byte.
    while (count - end >= 32 && NoLane(ControlLanes(bytes + end) | ControlLanes(bytes + end + 16))) {
        stretch.PlaceSixteen(end);
        stretch.PlaceSixteen(end + 16);
        end += 32;
    }
    while (count - end >= 16) {
        // Most sixteen bytes of text hold no control byte.
        if (const Sixteen controls = ControlLanes(bytes + end); !NoLane(controls)) {
            const std::size_t first = end + FirstLane(controls);
            stretch.PlaceUpTo(end, first);
            return first;
        }
        stretch.PlaceSixteen(end);
        end += 16;
    }
    std::size_t last = end;
    if (end < count && count >= 16) {
        // The bytes of the last sixteen before the end were looked at already when the stretch reaches back past them.
        const std::size_t from = count - 16;
        const Sixteen controls = ControlLanes(bytes + from);
        last = from + FirstLane(end - index >= 16 ? controls : LanesFrom(controls, static_cast<unsigned>(end - from)));
    } else {
        while (last < count && !IsControl(bytes[last]))
            ++last;
    }
    stretch.PlaceUpTo(end, last);
    return last;
}

// Counts the places of a text whose bytes step by the pitch's steps into its wholes, each moved by the origin; false
// at a byte of another width. Each stretch of bytes of one advance each is placed, from its index, and its end found
// by `placeStretch`.
template <class PlaceStretch>
bool CountStretches(const PitchPlaces& pitch, std::string_view roman, std::int32_t origin, std::int32_t* places,
                    PlaceStretch placeStretch)
{
    const std::uint8_t* steps = pitch.Steps().data();
    const std::int32_t* wholes = pitch.Wholes();
    const auto* bytes = reinterpret_cast<const unsigned char*>(roman.data());
    const std::size_t count = roman.size();
    std::size_t advancing = 0;
    places[0] = origin;
    // The place after each byte.
    std::int32_t* const after = places + 1;
    for (std::size_t index = 0; index < count;) {
        const std::size_t end = placeStretch(index, StretchPlaces(wholes + advancing + 1, origin, after, index));
        advancing += end - index;
        index = end;
        if (index == count)
            break;
        const std::uint8_t step = steps[bytes[index]];
        if (step == PitchPlaces::kOtherWidth)
            return false;
        advancing += step;
        after[index++] = wholes[advancing] + origin;
    }
    return true;
}

// Counts the places with the pitch, sixteen bytes at a time when every byte but the control bytes steps by one advance.
// Kept apart from its caller, so that the loops hold the tables in registers rather than working out the thread's
// cache again.
[[gnu::noipa]] bool CountPlaces(const PitchPlaces& pitch, std::string_view roman, std::int32_t origin,
                                std::int32_t* places)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(roman.data());
    const std::size_t count = roman.size();
    if (pitch.PrintablesStepOne()) {
        return CountStretches(pitch, roman, origin, places, [&](std::size_t index, const StretchPlaces& stretch) {
            return PlacePrintables(bytes, index, count, stretch);
        });
    }
    const std::uint8_t* steps = pitch.Steps().data();
    return CountStretches(pitch, roman, origin, places, [&](std::size_t index, const StretchPlaces& stretch) {
        const std::size_t end = OneAdvanceEach(bytes, index, count, steps);
        stretch.PlaceUpTo(index, end);
        return end;
    });
}

// Prepares the pitch for the text and counts its places. Out of line, as counting mostly finds the face prepared and
// then goes straight on to count.
[[gnu::noinline]] bool PrepareAndCount(PitchPlaces& pitch, const Drawing::Font* font,
                                       const std::array<double, 256>& advances, double unitsPerEm,
                                       std::string_view roman, double size, std::int32_t origin, std::int32_t* places)
{
    return pitch.PrepareFor(font, advances, unitsPerEm, roman, size) && CountPlaces(pitch, roman, origin, places);
}

} // namespace

struct Font::Private {
    QRawFont design; // at one pixel per design unit
    double unitsPerEm = 1000;
    std::array<std::uint32_t, 256> glyphs{};
    std::array<double, 256> advances{}; // design units
    // Script faces set type a line per em (six lines an inch at 12 points), as typewriters did.
    bool linePerEm = false;
    // Scaling a raw font makes a new font engine: each size is made once.
    mutable std::map<double, QRawFont> sized;
    // The file a script face was found from, if any.
    const char* file = nullptr;
    // The face PDF files embed and its glyphs, made when PDF output first wants them: only it needs them.
    mutable std::optional<Embedding> embedded;
};

namespace {

bool HasOutlineTables(const QRawFont& face)
{
    return !face.fontTable("CFF ").isEmpty() || !face.fontTable("glyf").isEmpty();
}

// A family as a writer picks it: without the foundry that Qt adds to tell like-named families apart, and only when
// it writes Latin letters, which symbol and dingbat faces do not.
std::optional<std::string> ListedFamily(const QString& family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol))
        return std::nullopt;
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return (foundry > 0 && family.endsWith(']') ? family.left(foundry) : family).toStdString();
}

std::array<std::uint32_t, 256> GlyphsOf(const QRawFont& face)
{
    std::array<std::uint32_t, 256> glyphs{};
    for (int byte = 0; byte < 256; ++byte) {
        if (IsControl(static_cast<unsigned char>(byte)))
            continue;
        const char32_t codePoint = OBMacRoman::ToCodePoint(static_cast<unsigned char>(byte));
        const QList<quint32> indexes = face.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        if (indexes.size() == 1)
            glyphs[byte] = indexes.front();
    }
    return glyphs;
}

// The design, unless the database found the family in a format without tables to embed: then the same design is
// read from its file.
Embedding EmbeddingOf(const QRawFont& design, const std::array<std::uint32_t, 256>& glyphs, const char* file,
                      double unitsPerEm)
{
    if (file && !HasOutlineTables(design)) {
        const QRawFont fromFile(QString::fromLatin1(file), unitsPerEm, QFont::PreferNoHinting);
        if (fromFile.isValid() && HasOutlineTables(fromFile))
            return Embedding{fromFile, GlyphsOf(fromFile)};
    }
    return Embedding{design, glyphs};
}

} // namespace

Font::Font(std::unique_ptr<Private> data) : d(std::move(data)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string_view family, int face)
{
    auto data = std::make_unique<Private>();
    data->linePerEm = family == kScriptFamily;
    const char* file = nullptr;
    data->design = data->linePerEm ? LoadScriptFace(face, file)
                                   : LoadFace(QString::fromStdString(std::string(family)), face);
    if (!data->design.isValid())
        throw OBException("No font could be loaded for \"" + std::string(family) + "\"", -1);
    data->unitsPerEm = data->design.unitsPerEm();

    data->glyphs = GlyphsOf(data->design);
    for (int byte = 0; byte < 256; ++byte) {
        if (IsControl(static_cast<unsigned char>(byte)))
            continue;
        const QList<QPointF> advances =
            data->design.advancesForGlyphIndexes({data->glyphs[byte]}, QRawFont::UseDesignMetrics);
        data->advances[byte] = advances.front().x();
    }
    data->file = file;
    return std::unique_ptr<Font>(new Font(std::move(data)));
}

const Font& Font::Get(std::string_view family, int face)
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> loaded;
    const std::string familyName = IsInstalled(family) ? std::string(family)
                                                       : std::string(kScriptFamily);
    auto key = std::make_pair(familyName, FaceIndex(face));
    auto found = loaded.find(key);
    if (found == loaded.end())
        found = loaded.emplace(key, Load(familyName, key.second)).first;
    return *found->second;
}

const std::vector<std::string>& Font::InstalledFamilies()
{
    static const std::vector<std::string> families = [] {
        std::vector<std::string> names{std::string(kScriptFamily)};
        for (const QString& family : QFontDatabase::families())
            if (const std::optional<std::string> listed = ListedFamily(family))
                names.push_back(*listed);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }();
    return families;
}

bool Font::IsInstalled(std::string_view family)
{
    const auto& families = InstalledFamilies();
    return std::binary_search(families.begin(), families.end(), family);
}

bool Font::IsRealSize(std::string_view family, int size)
{
    if (size <= 0 || !IsInstalled(family))
        return false;
    if (family == kScriptFamily)
        return true;
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    return QFontDatabase::isScalable(name) || QFontDatabase::pointSizes(name).contains(size);
}

std::string Font::InterfaceFamily()
{
    return QGuiApplication::font().family().toStdString();
}

// Ports draw a size in pixels; the interface font's size in points would draw smaller than the widgets beside it.
int Font::InterfaceSize()
{
    const int size = QFontInfo(QGuiApplication::font()).pixelSize();
    return size > 0 ? size : 12;
}

double Font::Advance(unsigned char byte, double size) const
{
    return d->advances[byte] * size / d->unitsPerEm;
}

double Font::Width(std::string_view roman, double size) const
{
    double units = 0;
    for (const char byte : roman)
        units += d->advances[static_cast<unsigned char>(byte)];
    return units * size / d->unitsPerEm;
}

std::vector<double> Font::Positions(std::string_view roman, double size) const
{
    std::vector<double> positions;
    positions.reserve(roman.size() + 1);
    double units = 0;
    positions.push_back(0);
    for (const char byte : roman) {
        units += d->advances[static_cast<unsigned char>(byte)];
        positions.push_back(units * size / d->unitsPerEm);
    }
    return positions;
}

bool Font::FixedPitchPlaces(std::string_view roman, double size, std::int32_t origin, std::int32_t* places) const
{
    PitchPlaces& pitch = tPitchPlaces;
    if (pitch.CountsEveryText(this, size, roman.size()))
        return CountPlaces(pitch, roman, origin, places);
    return PrepareAndCount(pitch, this, d->advances, d->unitsPerEm, roman, size, origin, places);
}

FontInfo Font::Info(double size) const
{
    const double scale = size / d->unitsPerEm;
    const int widest = WholePoints(*std::max_element(d->advances.begin(), d->advances.end()) * scale);
    const double ascent = d->design.ascent();
    const double descent = d->design.descent();
    if (d->linePerEm) {
        const int lineHeight = WholePoints(size);
        const int ascentPoints = WholePoints(size * ascent / (ascent + descent));
        return FontInfo{ascentPoints, lineHeight - ascentPoints, widest, 0};
    }
    return FontInfo{WholePoints(ascent * scale), WholePoints(descent * scale), widest,
                    WholePoints(d->design.leading() * scale)};
}

std::uint32_t Font::GlyphIndex(unsigned char byte) const
{
    return d->glyphs[byte];
}

const QRawFont& Font::EmbeddedFace() const
{
    if (!d->embedded)
        d->embedded = EmbeddingOf(d->design, d->glyphs, d->file, d->unitsPerEm);
    return d->embedded->face;
}

std::uint32_t Font::EmbeddedGlyphIndex(unsigned char byte) const
{
    EmbeddedFace();
    return d->embedded->glyphs[byte];
}

QRawFont Font::RawFontAt(double size) const
{
    auto found = d->sized.find(size);
    if (found == d->sized.end()) {
        QRawFont font = d->design;
        font.setPixelSize(size);
        found = d->sized.emplace(size, font).first;
    }
    return found->second;
}

} // namespace Drawing
