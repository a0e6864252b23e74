/*
 * Answers the text engine's graphics calls by translating its numbers, rectangles, colours and
 * modes to and from the drawing ports. Drawing and state calls act on whichever port is current,
 * so SetCurrentPort decides where the next ones go. The engine knows ports, regions and counting
 * faces as numbers; the tables behind them live in Private, next to small caches of the last
 * ports, face and family. A port gets its number from IdOf on first sight, and ForgetPort must be
 * called while the port still exists, since the tables hold bare pointers to it.
 */
#include "TxeText/Macintosh/OMTextEngineGraphics.h"

#include "Core/Common/base/OBClock.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/drawing/DrawingPort.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Family 0 is the system's interface font; the installed families follow from 1.
constexpr std::int16_t kSystemFamily = 0;
constexpr std::uint32_t kCaretTicks = 32;
constexpr Drawing::Color kHighlight{0xB5B5, 0xD5D5, 0xFFFF};

Drawing::Rect ToRect(const txeShortRect& rect)
{
    return Drawing::Rect{rect.top, rect.left, rect.bottom, rect.right};
}

// Coordinates must fit in 16 bits, since the engine's rectangles hold nothing wider.
txeShortRect FromRect(const Drawing::Rect& rect)
{
    return txeShortRect{static_cast<std::int16_t>(rect.top), static_cast<std::int16_t>(rect.left),
                        static_cast<std::int16_t>(rect.bottom), static_cast<std::int16_t>(rect.right)};
}

Drawing::Region ToRegion(const txeRegionRects& rects)
{
    Drawing::Region region;
    for (const txeShortRect& rect : rects)
        region.Unite(Drawing::Region(ToRect(rect)));
    return region;
}

txeRegionRects FromRegion(const Drawing::Region& region)
{
    txeRegionRects rects;
    for (const Drawing::Rect& rect : region.Rects())
        rects.push_back(FromRect(rect));
    return rects;
}

Drawing::Color ToColor(const txeColor& color)
{
    return Drawing::Color{color.red, color.green, color.blue};
}

// The engine's colour has a fourth field with no counterpart in the ports' colours; it is filled
// with 0.
txeColor FromColor(const Drawing::Color& color)
{
    return txeColor{color.red, color.green, color.blue, 0};
}

struct ModePair {
    std::int32_t engine;
    Drawing::TransferMode platform;
};

// The first pair of each table is what an unknown mode becomes.
constexpr ModePair kPenModes[] = {
    {kTxePenCopy, Drawing::TransferMode::Copy}, {kTxePenOr, Drawing::TransferMode::Or}, {kTxePenXor, Drawing::TransferMode::Xor}};
constexpr ModePair kTextModes[] = {{kTxeTextOr, Drawing::TransferMode::Or},
                                   {kTxeTextCopy, Drawing::TransferMode::Copy},
                                   {kTxeTextXor, Drawing::TransferMode::Xor}};

template <std::size_t Count>
Drawing::TransferMode PlatformMode(const ModePair (&modes)[Count], std::int32_t engine)
{
    const auto found = std::find_if(modes, modes + Count, [&](const ModePair& pair) { return pair.engine == engine; });
    return (found != modes + Count ? *found : modes[0]).platform;
}

template <std::size_t Count>
std::int32_t EngineMode(const ModePair (&modes)[Count], Drawing::TransferMode platform)
{
    const auto found =
        std::find_if(modes, modes + Count, [&](const ModePair& pair) { return pair.platform == platform; });
    return (found != modes + Count ? *found : modes[0]).engine;
}

// The ports draw no dotted pen; the checkerboard is the nearest.
Drawing::PenPattern PatternOf(std::int32_t pattern)
{
    // Whatever isn't solid becomes Gray, and PenState reports it back as kTxePatternGray, so
    // another pattern doesn't survive a round trip.
    return pattern == kTxePatternSolid ? Drawing::PenPattern::Solid : Drawing::PenPattern::Gray;
}

} // namespace

// The number tables and caches behind the public methods. The entries in last point to ports and
// into extras, so whatever drops a port must also clear last.
struct OMTextEngineGraphics::Private {
    // The extras a port's text settings carry that the ports themselves do not keep.
    struct Extras {
        std::int32_t spaceExtra = 0;
        std::int32_t charExtra = 0;
    };

    // Borrowed pointers: the application owns its ports, and offscreen owns the rest under the
    // same numbers.
    std::map<txePlatformPort, Drawing::Port*> ports;
    std::map<txePlatformPort, std::unique_ptr<Drawing::ImagePort>> offscreen;
    std::map<txePlatformPort, Extras> extras;
    std::map<txePlatformRegion, txeRegionRects> regions;
    // Starts at 1 because IdOf uses 0 for not found; numbers only go up, so a forgotten port's
    // number isn't given to another.
    txePlatformPort nextPort = 1;
    txePlatformRegion nextRegion = 1;
    // The face measured last: layout measures piece after piece in one face, and faces live for the whole run.
    struct MeasuredFace {
        std::string family;
        int face = 0;
        const Drawing::Font* font = nullptr;
    } measured;
    // The faces named for counting, each at its size; a face's name is its index plus one.
    std::vector<std::pair<const Drawing::Font*, double>> counting;

    // The family named last and its number, known when each gives the other: the engine reads and sets a port's
    // text settings for every run.
    struct NamedFamily {
        std::string name;
        std::int16_t number = 0;
        bool known = false;
    } named;

    // Looks the face up again only when the family or face differs from last time. Size isn't part
    // of the key, so callers pass it to the measuring calls themselves.
    const Drawing::Font& FaceOf(const Drawing::TextState& state)
    {
        if (!measured.font || state.face != measured.face || state.family != measured.family)
            measured = {state.family, state.face, &Drawing::Font::Get(state.family, state.face)};
        return *measured.font;
    }

    // The two ports asked about last, the latest first, with their numbers and extras: the engine asks about the
    // current port run after run, and drawing turns to the measuring port and back for each piece.
    struct LastPort {
        Drawing::Port* port = nullptr;
        txePlatformPort id = 0;
        // Null until ExtrasOf first asks. It may point into the map because std::map entries stay
        // put while others come and go.
        Extras* extras = nullptr;
    };
    std::array<LastPort, 2> last;
    // The places each character of a drawn run starts, kept between runs for its buffer.
    std::vector<double> offsets;

    // Gives a port its number, making one on first sight, and always leaves that port in last[0],
    // which ExtrasOf relies on. With A and B in last, asking for B swaps them; asking for C then
    // moves B to second place and drops A.
    txePlatformPort IdOf(Drawing::Port& port)
    {
        if (last[0].port == &port)
            return last[0].id;
        if (last[1].port == &port) {
            std::swap(last[0], last[1]);
            return last[0].id;
        }
        txePlatformPort found = 0;
        for (const auto& [id, known] : ports) {
            if (known == &port) {
                found = id;
                break;
            }
        }
        if (found == 0) {
            found = nextPort++;
            ports[found] = &port;
        }
        last[1] = last[0];
        last[0] = {&port, found, nullptr};
        return found;
    }
    // Must go through IdOf first: it puts this port at the front, so last[0].extras belongs to it.
    // A port without settings gets a new entry with both extras 0.
    Extras& ExtrasOf(Drawing::Port& port)
    {
        const txePlatformPort id = IdOf(port);
        if (!last[0].extras)
            last[0].extras = &extras[id];
        return *last[0].extras;
    }
};

OMTextEngineGraphics::OMTextEngineGraphics() : d(std::make_unique<Private>()) {}

OMTextEngineGraphics::~OMTextEngineGraphics() = default;

txePlatformPort OMTextEngineGraphics::PortId(Drawing::Port& port)
{
    return d->IdOf(port);
}

// Call it before the port is destroyed. A port the engine never saw gets a number from IdOf and
// loses it again at once.
void OMTextEngineGraphics::ForgetPort(Drawing::Port& port)
{
    const txePlatformPort id = d->IdOf(port);
    if (&Drawing::GetPort() == &port)
        Drawing::SetPort(nullptr);
    d->ports.erase(id);
    d->extras.erase(id);
    // Clears both entries, as one may hold the pointer to the erased extras, and a new port at the
    // same address would be taken for this one.
    d->last = {};
}

Drawing::Port& OMTextEngineGraphics::Current() const
{
    return Drawing::GetPort();
}

txePlatformPort OMTextEngineGraphics::CurrentPort() const
{
    return d->IdOf(Current());
}

Drawing::Port* OMTextEngineGraphics::PortNamed(txePlatformPort port) const
{
    const auto found = d->ports.find(port);
    return found != d->ports.end() ? found->second : nullptr;
}

void OMTextEngineGraphics::SetCurrentPort(txePlatformPort port)
{
    Drawing::SetPort(PortNamed(port));
}

txePlatformPort OMTextEngineGraphics::NewOffscreenPort(std::int16_t width, std::int16_t height)
{
    auto port = std::make_unique<Drawing::ImagePort>(width, height);
    // The number is taken while port still holds the object; moving the unique_ptr afterwards
    // leaves the object's address, which IdOf compares, unchanged.
    const txePlatformPort id = d->IdOf(*port);
    d->offscreen[id] = std::move(port);
    return id;
}

// Only ports made by NewOffscreenPort are destroyed here; for an application's port it does
// nothing.
void OMTextEngineGraphics::DisposePort(txePlatformPort port)
{
    const auto found = d->offscreen.find(port);
    if (found == d->offscreen.end())
        return;
    // Comes before the erase, which destroys the port. ForgetPort leaves offscreen alone, so found
    // stays valid.
    ForgetPort(*found->second);
    d->offscreen.erase(found);
}

txePlatformRegion OMTextEngineGraphics::NewRegion()
{
    d->regions[d->nextRegion] = {};
    return d->nextRegion++;
}

void OMTextEngineGraphics::DisposeRegion(txePlatformRegion region)
{
    d->regions.erase(region);
}

// The region must exist: at throws std::out_of_range for a number not made by NewRegion or already
// disposed.
void OMTextEngineGraphics::SetRegion(txePlatformRegion region, const txeRegionRects& rects)
{
    d->regions.at(region) = rects;
}

txeRegionRects OMTextEngineGraphics::RegionRects(txePlatformRegion region) const
{
    return d->regions.at(region);
}

txeRegionRects OMTextEngineGraphics::Clip() const
{
    return FromRegion(Current().GetClip());
}

void OMTextEngineGraphics::SetClip(const txeRegionRects& clip)
{
    Current().SetClip(ToRegion(clip));
}

txePoint OMTextEngineGraphics::Origin() const
{
    const Drawing::Point origin = Current().GetOrigin();
    // The engine's point lists v before h, the ports' point h before v.
    return txePoint{origin.v, origin.h};
}

void OMTextEngineGraphics::SetOrigin(txePoint origin)
{
    Current().SetOrigin(Drawing::Point{origin.h, origin.v});
}

txePenState OMTextEngineGraphics::PenState() const
{
    const Drawing::PenState& pen = Current().GetState().pen;
    return txePenState{static_cast<std::int32_t>(pen.v), static_cast<std::int32_t>(pen.h), pen.width, pen.height,
                       EngineMode(kPenModes, pen.mode),
                       pen.pattern == Drawing::PenPattern::Solid ? kTxePatternSolid : kTxePatternGray};
}

void OMTextEngineGraphics::SetPenState(const txePenState& pen)
{
    Drawing::Port& port = Current();
    port.SetPenSize(pen.width, pen.height);
    port.SetPenMode(PlatformMode(kPenModes, pen.mode));
    port.SetPenPattern(PatternOf(pen.pattern));
    port.MoveTo(Drawing::Point{pen.h, pen.v});
}

// Finds the family number through the pair named last, looking it up only when the name changed or
// the pair isn't known. The second installed family gives 2, and 2 gives its name back, so the
// pair is known. A name that is neither installed nor the interface font's gives -1, which names
// the interface font instead, so known stays false and the name is looked up again next time.
txeTextSettings OMTextEngineGraphics::TextSettings() const
{
    const Drawing::TextState& text = Current().GetState().text;
    const Private::Extras& extras = d->ExtrasOf(Current());
    Private::NamedFamily& named = d->named;
    std::int16_t family = named.number;
    if (!named.known || named.name != text.family) {
        family = FamilyFromName(text.family);
        // Only a name its number gives back stands for the number both ways.
        named = {text.family, family, FamilyName(family) == text.family};
    }
    return txeTextSettings{family, static_cast<std::int16_t>(text.face),
                           static_cast<std::int16_t>(text.size), static_cast<std::int16_t>(EngineMode(kTextModes, text.mode)), extras.spaceExtra,
                           extras.charExtra};
}

void OMTextEngineGraphics::SetTextSettings(const txeTextSettings& settings)
{
    Drawing::Port& port = Current();
    const Private::NamedFamily& named = d->named;
    // Setting the font is skipped when the cached number matches and the port already has that
    // family. The check on the port matters, since the cache may come from another port.
    if (!named.known || named.number != settings.font || port.GetState().text.family != named.name)
        port.SetTextFont(FamilyName(settings.font));
    port.SetTextFace(settings.face);
    port.SetTextSize(settings.size);
    port.SetTextMode(PlatformMode(kTextModes, settings.mode));
    d->ExtrasOf(port) = Private::Extras{settings.spaceExtra, settings.charExtra};
}

bool OMTextEngineGraphics::IsColorPort() const
{
    return true;
}

txeColor OMTextEngineGraphics::ForeColor() const
{
    return FromColor(Current().GetState().fore);
}

void OMTextEngineGraphics::SetForeColor(const txeColor& color)
{
    Current().SetForeColor(ToColor(color));
}

txeColor OMTextEngineGraphics::BackColor() const
{
    return FromColor(Current().GetState().back);
}

void OMTextEngineGraphics::SetBackColor(const txeColor& color)
{
    Current().SetBackColor(ToColor(color));
}

txeFontMetrics OMTextEngineGraphics::FontMetrics() const
{
    const Drawing::FontInfo info = Current().GetFontInfo();
    return txeFontMetrics{static_cast<std::int16_t>(info.ascent), static_cast<std::int16_t>(info.descent),
                          static_cast<std::int16_t>(info.widMax), static_cast<std::int16_t>(info.leading)};
}

std::vector<double> OMTextEngineGraphics::MeasureText(const std::uint8_t* text, std::int32_t count) const
{
    const Drawing::TextState& state = Current().GetState().text;
    const std::string_view roman(reinterpret_cast<const char*>(text), static_cast<std::size_t>(count));
    return d->FaceOf(state).Positions(roman, state.size);
}

bool OMTextEngineGraphics::FixedPitchPlaces(const std::uint8_t* text, std::int32_t count, std::int32_t* places) const
{
    const Drawing::TextState& state = Current().GetState().text;
    const std::string_view roman(reinterpret_cast<const char*>(text), static_cast<std::size_t>(count));
    return d->FaceOf(state).FixedPitchPlaces(roman, state.size, 0, places);
}

// Gives the current face and size a lasting number, so CountedPlaces can measure later whichever
// port is current. If a face at 12 gets 1, the same face at 14 gets 2, and asking at 12 again
// gives 1. Entries must not be removed or reordered, as that would change numbers already handed
// out.
txeCountingFace OMTextEngineGraphics::CountingFace() const
{
    const Drawing::TextState& state = Current().GetState().text;
    const std::pair<const Drawing::Font*, double> named{&d->FaceOf(state), state.size};
    auto found = std::find(d->counting.begin(), d->counting.end(), named);
    if (found == d->counting.end())
        found = d->counting.insert(found, named);
    return static_cast<txeCountingFace>(found - d->counting.begin() + 1);
}

bool OMTextEngineGraphics::CountedPlaces(txeCountingFace face, const std::uint8_t* text, std::int32_t count,
                                         std::int32_t origin, std::int32_t* places) const
{
    // The number 0, or one never handed out, throws std::out_of_range.
    const auto& [font, size] = d->counting.at(face - 1);
    const std::string_view roman(reinterpret_cast<const char*>(text), static_cast<std::size_t>(count));
    return font->FixedPitchPlaces(roman, size, origin, places);
}

// Each glyph stands exactly where measuring put it, all of them in one drawing call: a PDF holds one text object
// per run rather than one per glyph.
void OMTextEngineGraphics::DrawCharacters(const std::uint8_t* text, std::int32_t count, const std::int32_t* lefts,
                                          std::int32_t baseline)
{
    if (count <= 0)
        return;
    std::vector<double>& offsets = d->offsets;
    offsets.resize(static_cast<std::size_t>(count));
    // Lefts of 10, 16 and 23 become offsets 0, 6 and 13 from a pen moved to 10.
    std::transform(lefts, lefts + count, offsets.begin(), [&](std::int32_t left) { return left - lefts[0]; });
    Drawing::Port& port = Current();
    port.MoveTo(Drawing::Point{lefts[0], baseline});
    port.DrawTextAt(std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(count)), offsets);
}

void OMTextEngineGraphics::FillRect(const txeShortRect& rect, const txeColor& color)
{
    Drawing::Port& port = Current();
    // A copy of the whole state, put back at the end so that the engine finds its pen and colour
    // as it left them.
    const Drawing::PortState saved = port.GetState();
    port.PenNormal();
    port.SetForeColor(ToColor(color));
    port.PaintRect(ToRect(rect));
    port.SetState(saved);
}

// Xor undoes itself: inverting the same rectangle again in the same colour brings the old pixels
// back.
void OMTextEngineGraphics::InvertRect(const txeShortRect& rect)
{
    Drawing::Port& port = Current();
    const Drawing::PortState saved = port.GetState();
    port.PenNormal();
    port.SetPenMode(Drawing::TransferMode::Xor);
    port.PaintRect(ToRect(rect));
    port.SetState(saved);
}

void OMTextEngineGraphics::PaintHighlight(const txeShortRect& rect)
{
    Drawing::Port& port = Current();
    port.HiliteRegion(Drawing::Region(ToRect(rect)), kHighlight, port.GetState().back);
}

// Through a copy, so that overlapping source and destination never read pixels already moved. Only the pixels that
// land inside the rectangle and the clip are copied: a scroll further than the rectangle is high moves none.
void OMTextEngineGraphics::MovePixels(const txeShortRect& rect, std::int16_t horizontal, std::int16_t vertical)
{
    Drawing::Port& port = Current();
    const Drawing::Rect source = ToRect(rect);
    if (source.IsEmpty())
        return;
    const Drawing::PortState saved = port.GetState();
    Drawing::Region clip(source);
    clip.Intersect(saved.clip);
    // For a rectangle 100 high and 50 wide at 0, 0, moved by vertical -30 with nothing clipped,
    // the landing area is rows 0 to 70, the source rows 30 to 100, and the copy 50 by 70. Moved by
    // 100 it has no landing area and nothing is drawn.
    Drawing::Region landing(source);
    landing.Offset(horizontal, vertical);
    landing.Intersect(clip);
    if (landing.IsEmpty())
        return;
    // The bounds may take in pixels outside an irregular clip; the clip set below keeps those from
    // being drawn.
    const Drawing::Rect to = landing.Bounds();
    const Drawing::Rect from{to.top - vertical, to.left - horizontal, to.bottom - vertical, to.right - horizontal};
    Drawing::ImagePort copy(from.Width(), from.Height());
    const Drawing::Rect whole{0, 0, from.Height(), from.Width()};
    copy.CopyBits(port, from, whole);
    port.SetClip(clip);
    port.CopyBits(copy, whole, to);
    port.SetState(saved);
}

void OMTextEngineGraphics::LineTo(txePoint point)
{
    Current().LineTo(Drawing::Point{point.h, point.v});
}

// Numbers are positions in the installed list plus one, so the first family is 1. The match is
// exact, letter case included; a name neither installed nor the interface font's gives -1.
std::int16_t OMTextEngineGraphics::FamilyFromName(const std::string& name) const
{
    const std::vector<std::string>& families = Drawing::Font::InstalledFamilies();
    const auto found = std::find(families.begin(), families.end(), name);
    if (found != families.end())
        return static_cast<std::int16_t>(found - families.begin() + 1);
    return name == Drawing::Font::InterfaceFamily() ? kSystemFamily : -1;
}

// The bounds check makes 0, negative numbers and numbers past the list all name the interface
// font, so the -1 from FamilyFromName still leads to a family.
std::string OMTextEngineGraphics::FamilyName(std::int16_t family) const
{
    const std::vector<std::string>& families = Drawing::Font::InstalledFamilies();
    if (family >= 1 && static_cast<std::size_t>(family) <= families.size())
        return families[static_cast<std::size_t>(family) - 1];
    return Drawing::Font::InterfaceFamily();
}

std::int16_t OMTextEngineGraphics::ApplicationFont() const
{
    return FamilyFromName(std::string(Drawing::Font::kScriptFamily));
}

std::uint32_t OMTextEngineGraphics::TickCount() const
{
    return OBClock::Ticks();
}

std::uint32_t OMTextEngineGraphics::CaretTime() const
{
    return kCaretTicks;
}
