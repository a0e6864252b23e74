/*
 * Lets an embedded object stand in the text as a run of characters, through style procedures that
 * measure, place, classify, draw and click it. txeBuildEmbedStyle stores the object's handle in a
 * reference word of the style and installs the procedures; each of them later finds the object
 * again through that word. Objects that are text go on to the document's default procedures, the
 * others get a box from their stored size and insets. Events reach the object's callback through
 * txeTellEmbed, and the strip procedures turn the style back into a plain one.
 */
#include "text-engine/internal/txeEmbedProcs.h"

#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeStyleRunSearch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kTextLike = 1u << 16;
constexpr std::uint32_t kLabelledObject = 1u << 27;
constexpr std::uint32_t kClosingClass = 4150;
constexpr std::uint32_t kObjectClass = 2054;
constexpr std::uint8_t kClosingCharacter = ']';
constexpr std::int32_t kRulePen = 2;
constexpr txeColor kPlaceholderFill{0xC000, 0xC000, 0xC000, 0};
constexpr std::uint32_t kNonTextFlagsBit = 1u << 20;
constexpr std::uint32_t kActivationBit = 1u << 25;
constexpr std::uint32_t kTextFlagsBit = 1u << 26;
constexpr std::uint32_t kNonTextStyleFlags = 0x2004;
// Holds kTxeStyleBreakPassOver (0x2) and kTxeStyleUnbreakable (0x8), beside the 0x2000 that
// non-text objects get too.
constexpr std::uint32_t kTextStyleFlags = 0x200A;
constexpr int kCallbackReferenceWord = 4;
constexpr int kApplicationReferenceWord = 5;

enum class Drawing { Nothing, Frame, FramedLabel, FilledLabel, Erased };

struct KindDrawing {
    Drawing drawing;
    const char* label;
};

// Kinds not listed still show, as a filled box labelled "Unkn". Those with Drawing::Nothing get
// only the rules that txeDrawEmbed adds at its end.
KindDrawing DrawingOf(const txeEmbedObject& object)
{
    switch (txeEmbedKind(object)) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
    case 14:
        return {Drawing::Frame, nullptr};
    case 7:
    case 36:
        return {Drawing::FramedLabel, "Obj"};
    case 9:
        return {Drawing::FramedLabel, object.typeWord & kLabelledObject ? "Obj" : "Meta"};
    case 15:
        return {Drawing::FramedLabel, "Meta"};
    case 16:
        return {Drawing::FilledLabel, "bmp"};
    case 17:
        return {Drawing::FilledLabel, "ddbmp"};
    case 20:
        return {Drawing::Erased, nullptr};
    case 11:
    case 12:
    case 13:
    case 32:
    case 35:
    case 1024:
        return {Drawing::Nothing, nullptr};
    default:
        return {Drawing::FilledLabel, "Unkn"};
    }
}

txeShortRect Short(const txeRect& rect)
{
    return txeShortRect{static_cast<std::int16_t>(txeClampCoordinate(rect.top)),
                        static_cast<std::int16_t>(txeClampCoordinate(rect.left)),
                        static_cast<std::int16_t>(txeClampCoordinate(rect.bottom)),
                        static_cast<std::int16_t>(txeClampCoordinate(rect.right))};
}

// Changes only the place and size in the pen state it read, so the pen's other settings stay in
// force; the old place and size are not put back. A size below 1 is drawn as 1.
void Line(txePoint from, txePoint to, std::int32_t penSize)
{
    txePlatformGraphics& graphics = txeGraphics();
    txePenState pen = graphics.PenState();
    pen.v = from.v;
    pen.h = from.h;
    pen.width = pen.height = std::max(penSize, 1);
    graphics.SetPenState(pen);
    graphics.LineTo(to);
}

void Frame(const txeRect& rect, std::int32_t penSize)
{
    // The right and bottom edges lie just outside the rectangle: one from 0 to 10 gets its far
    // sides at 9.
    const std::int32_t bottom = rect.bottom - 1;
    const std::int32_t right = rect.right - 1;
    Line({rect.top, rect.left}, {rect.top, right}, penSize);
    Line({rect.top, right}, {bottom, right}, penSize);
    Line({bottom, right}, {bottom, rect.left}, penSize);
    Line({bottom, rect.left}, {rect.top, rect.left}, penSize);
}

void Label(const txeRect& rect, const char* label)
{
    txePlatformGraphics& graphics = txeGraphics();
    const auto* text = reinterpret_cast<const std::uint8_t*>(label);
    const auto count = static_cast<std::int32_t>(std::strlen(label));
    const std::vector<double> places = graphics.MeasureText(text, count);
    const std::int32_t left = (rect.left + rect.right - static_cast<std::int32_t>(places.back())) / 2;
    std::vector<std::int32_t> lefts;
    for (std::int32_t index = 0; index < count; ++index)
        lefts.push_back(left + static_cast<std::int32_t>(places[static_cast<std::size_t>(index)]));
    const txeFontMetrics metrics = graphics.FontMetrics();
    // Centres the ascent and descent together: a box 0 to 40 with ascent 12 and descent 4 gives
    // baseline 24, so the text fills 12 to 28.
    const std::int32_t baseline = (rect.top + rect.bottom + metrics.ascent - metrics.descent) / 2;
    graphics.DrawCharacters(text, count, lefts.data(), baseline);
}

// Returns a copy, so changes to it do not reach the stored object. A style without a handle gives
// a zeroed object.
txeEmbedObject ObjectOf(const txeStyleRecord* style)
{
    txeEmbedObject object{};
    const txeMemory handle = style->refWords[kTxeEmbedReferenceWord];
    if (handle != kTxeNoMemory)
        txeGetRecord(handle, 0, &object);
    return object;
}

txeStyleProcs DefaultsOf(const txeDocument* document)
{
    return document->globals->defaultStyleProcs;
}

// The object's text: inline up to its terminator, else its data array.
std::string TextOf(const txeEmbedObject& object)
{
    // The data array wins over the inline bytes. Both searches stop at the end of their storage,
    // so text without a terminator is taken whole.
    if (object.data != kTxeNoMemory) {
        txeMemoryUse<char> bytes(object.data);
        const std::int32_t size = txeGetMemorySize(object.data);
        return std::string(bytes.get(), static_cast<std::size_t>(std::find(bytes.get(), bytes.get() + size, '\0') -
                                                                 bytes.get()));
    }
    const auto* end = std::find(object.inlineData, object.inlineData + kTxeInlineDataBytes, 0);
    return std::string(object.inlineData, end);
}

std::int32_t TextWidth(txeDocument* document, txeRunWalker* walker, const txeEmbedObject& object)
{
    const std::string text = TextOf(object);
    if (text.empty())
        return object.textMinimumWidth;
    std::vector<std::int32_t> places(text.size() + 1, 0);
    // Goes to the document's defaults because the run's own style has CharPositions installed,
    // which would lead back here.
    DefaultsOf(document).charPositions(document, walker, reinterpret_cast<const std::uint8_t*>(text.data()),
                                       static_cast<std::int32_t>(text.size()), 0, places.data(), nullptr, 0, 0, 0, 0);
    return places.back() - places.front();
}

std::int32_t ObjectWidth(txeDocument* document, txeRunWalker* walker, const txeEmbedObject& object)
{
    const std::int32_t own = txeIsTextEmbed(object) ? TextWidth(document, walker, object)
                                                    : std::max(object.width, object.minimumWidth);
    return own + object.insets[2] + object.insets[3];
}

void Measure(txeDocument* document, txeStyleRecord* style, txeFontRecord* font)
{
    const txeEmbedObject object = ObjectOf(style);
    const bool textObject = txeIsTextEmbed(object);
    // Runs first because it may fill the same fields: for an object that is not text, the lines
    // below then replace ascent and descent, using the leading as it stands after this call.
    if (DefaultsOf(document).measure)
        DefaultsOf(document).measure(document, style, font);
    if (textObject)
        return;
    style->ascent = static_cast<std::int16_t>(object.height - object.descent + object.insets[0]);
    // Leading is taken off so that descent and leading together cover what lies below the
    // baseline: object descent 10, bottom inset 3 and leading 4 give 9, and 9 + 4 is 13 again.
    style->descent = static_cast<std::int16_t>(object.descent + object.insets[1] - style->leading);
}

// The object's width and insets spread evenly over the characters of its run.
void CharPositions(txeDocument* document, txeRunWalker* walker, const std::uint8_t*, std::int32_t count,
                   std::int32_t, std::int32_t* positions, std::uint16_t* types, std::int16_t, std::int32_t,
                   std::int16_t, std::int16_t)
{
    // positions[0] is the caller's starting place and the array needs count + 1 entries; with no
    // characters nothing is written and the callback is not told.
    if (count <= 0)
        return;
    const txeEmbedObject object = ObjectOf(walker->walkStyle);
    const std::int32_t width = ObjectWidth(document, walker, object);
    // Multiplying before dividing, in 64 bits, spreads the rounding and makes the last place
    // exact: width 100 over 3 characters gives 33, 66 and 100.
    for (std::int32_t index = 1; index <= count; ++index)
        positions[index] = positions[0] + static_cast<std::int32_t>(std::int64_t{width} * index / count);
    if (types)
        std::fill(types, types + count, 0);
    // Only left and right carry a value here, and what the callback does to the rectangle is not
    // read back. DrawText comes through here too, so a run with characters is told it is measured
    // before it is told to draw.
    txeRect measured{0, positions[0], 0, positions[count]};
    txeTellEmbed(document, walker->walkStyle, kTxeEmbedMeasured, &measured, nullptr);
}

// A style with this procedure is refused by txeClassIsByteOnly, which accepts only txeCharClass,
// so the class may depend on the object and not just on the byte.
std::uint32_t CharClass(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                        std::int32_t textOffset, std::int32_t ignored, std::int32_t length, std::int32_t index,
                        std::uint32_t mask)
{
    if (txeIsTextEmbed(ObjectOf(walker->walkStyle)))
        return DefaultsOf(document).charClass(document, walker, text, textOffset, ignored, length, index, mask);
    return (text[index] == kClosingCharacter ? kClosingClass : kObjectClass) & mask;
}

void DrawText(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
              std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode)
{
    txeStyleRecord* style = walker->walkStyle;
    const txeEmbedObject object = ObjectOf(style);
    // Filled with startX because CharPositions reads the first entry as its starting place and
    // writes only the others.
    std::vector<std::int32_t> positions(static_cast<std::size_t>(count) + 1, info->startX);
    CharPositions(document, walker, text + start, count, extraWidth, positions.data(), nullptr, 0, 0, 0, 0);
    const std::int32_t bottom = info->baseline + (txeIsTextEmbed(object) ? style->descent : object.descent);
    // The height counts up from the bottom: baseline 100, descent 10 and height 50 give 60 to 110,
    // before the insets are taken off.
    txeRect rect{bottom - object.height, positions.front(), bottom, positions.back()};
    rect.top += object.insets[0];
    rect.bottom -= object.insets[1];
    rect.left += object.insets[2];
    rect.right -= object.insets[3];
    if (txeIsTextEmbed(object)) {
        const std::string own = TextOf(object);
        // A copy, so that the moved start and whatever the default procedure writes stay out of
        // the caller's info, whose end fields are set below from the run's whole width.
        txeDrawInfo textInfo = *info;
        textInfo.startX = rect.left;
        DefaultsOf(document).drawText(document, walker, reinterpret_cast<const std::uint8_t*>(own.data()), 0,
                                      static_cast<std::int32_t>(own.size()), &textInfo, 0, drawMode);
    }
    txeTellEmbed(document, style, kTxeEmbedDraw, &rect, info);
    info->endBaseline = info->baseline;
    info->endX = positions.back();
}

std::int16_t MouseCommand(std::int16_t phase, std::uint32_t modifiers)
{
    // Extending counts only at the press; a phase that is neither down nor still down is taken as
    // the release.
    if (phase == kTxeMouseDown)
        return (modifiers & kTxeClickExtend) ? kTxeEmbedShiftMouseDown : kTxeEmbedMouseDown;
    return phase == kTxeMouseStillDown ? kTxeEmbedMouseStillDown : kTxeEmbedMouseUp;
}

std::int32_t Click(txeDocument* document, txeStyleRecord* style, std::int16_t phase, std::uint32_t modifiers,
                   const txePoint* point, std::int32_t offset)
{
    txeOffsetPair run{};
    txeStyleFlagsAt(document->self, offset, &run);
    txeEmbedClick click{*point, run.start, phase, modifiers};
    return txeTellEmbed(document, style, MouseCommand(phase, modifiers), &click, nullptr);
}

txeDocument* Activate(txeDocument* document, txeStyleRecord* style, std::int32_t, std::int32_t, std::int32_t)
{
    // Reads the state from the document, so the caret attribute must be up to date before this
    // procedure is called.
    const bool inactive = document->attributes & kTxeCaretOff;
    txeTellEmbed(document, style, inactive ? kTxeEmbedDeactivated : kTxeEmbedActivated, nullptr, nullptr);
    return document;
}

} // namespace

bool txeIsTextEmbed(const txeEmbedObject& object)
{
    // Kinds 11 and 13 are text even without the bit in the type word.
    return (object.typeWord & kTextLike) || txeEmbedKind(object) == 11 || txeEmbedKind(object) == 13;
}

void txeInstallEmbedProcs(txeStyleProcs* procs)
{
    procs->measure = Measure;
    procs->charPositions = CharPositions;
    procs->charClass = CharClass;
    procs->drawText = DrawText;
    procs->recordCreated = txeEmbedRecordCreated;
    procs->recordDeleted = txeEmbedRecordDeleted;
    procs->insertionRefresh = txeEmbedStripStyle;
    procs->click = Click;
    procs->activate = Activate;
}

void txeDrawEmbed(const txeEmbedObject& object, const txeRect& rect)
{
    const KindDrawing drawing = DrawingOf(object);
    switch (drawing.drawing) {
    case Drawing::Frame:
        // The low 16 bits of userWord are read as a signed pen size: 3 gives 3, while 0 and 0xFFFF
        // (-1) give 1.
        Frame(rect, std::max<std::int32_t>(static_cast<std::int16_t>(object.userWord & 0xFFFF), 1));
        break;
    case Drawing::FramedLabel:
        Frame(rect, 1);
        Label(rect, drawing.label);
        break;
    case Drawing::FilledLabel:
        txeGraphics().FillRect(Short(rect), kPlaceholderFill);
        Label(rect, drawing.label);
        break;
    case Drawing::Erased:
        txeGraphics().FillRect(Short(rect), txeGraphics().BackColor());
        Frame(rect, 1);
        break;
    case Drawing::Nothing:
        break;
    }
    // Drawn last so that the rules lie on top of the fills, and also for kinds without a drawing
    // of their own.
    txeDrawEmbedRules(object, rect);
}

void txeDrawEmbedRules(const txeEmbedObject& object, const txeRect& rect)
{
    const std::uint8_t mode = object.block[0];
    const std::uint8_t subMode = object.block[1];
    // The pen size is stored big-endian, as in the file.
    const auto pen = static_cast<std::int16_t>(object.block[2] << 8 | object.block[3]);
    switch (mode) {
    case 1:
        Frame(rect, pen);
        if (subMode == 4) {
            Line({rect.top - 2, rect.left + 1}, {rect.bottom, rect.left + 1}, kRulePen);
            Line({rect.bottom + 1, rect.left - 2}, {rect.bottom + 1, rect.right}, kRulePen);
        }
        break;
    case 2:
        Line({rect.top, rect.left}, {rect.top, rect.right}, pen);
        break;
    case 3:
        Line({rect.bottom, rect.left}, {rect.bottom, rect.right}, pen);
        break;
    case 4:
        Line({rect.top, rect.left}, {rect.bottom, rect.left}, pen);
        break;
    default:
        break;
    }
}

std::int32_t txeBuildEmbedStyle(txeDocument* document, std::int32_t offset, txeMemory handle,
                                std::int16_t styleValue, txeEmbedCallback callback, std::uint32_t callbackReference,
                                txeStyleRecord* style, txeStyleRecord* styleMask, txeFontRecord* font,
                                txeFontRecord* fontMask, txeStripLater stripLater)
{
    *style = *txeStyleAt(document, offset);
    txeUnuseMemory(document->styles);
    *font = txeFontOfStyle(document, *style);
    *fontMask = txeFontRecord{};
    txeMemoryUse<txeEmbedObject> object(handle);
    object->callback = callback;
    object->callbackReference = callbackReference;
    const std::uint32_t type = object->typeWord;
    style->styleValues[kTxeSheetValue] = styleValue;
    style->refWords[kTxeEmbedCallbackWord] = 0;
    style->refWords[kCallbackReferenceWord] = callbackReference;
    style->refWords[kApplicationReferenceWord] = object->applicationReference;
    // Counted up before use: with 7 as the last number, this object gets 8 and the document
    // remembers 8.
    style->refWords[kTxeEmbedNumberWord] = static_cast<std::uint32_t>(++document->lastEmbeddedObject);
    style->refWords[kTxeEmbedReferenceWord] = handle;
    style->clusterExtra = 1;
    // Each of the two bits counts only for its own sort of object; the flags are added to those
    // the style at the offset already had.
    if (type & kNonTextFlagsBit && !txeIsTextEmbed(*object.get()))
        style->styleFlags |= kNonTextStyleFlags;
    if (type & kTextFlagsBit && txeIsTextEmbed(*object.get()))
        style->styleFlags |= kTextStyleFlags;
    if (type & kActivationBit)
        style->styleFlags |= kTxeStyleActivation;
    txeInstallEmbedProcs(&style->styleProcs);
    // Must follow txeInstallEmbedProcs, which sets the procedure that strips at the first request.
    if (stripLater == txeStripLater::Yes)
        style->styleProcs.insertionRefresh = txeEmbedStripLater;
    // The mask gets all bits set for the fields that tie the style to the object; the font mask
    // stays zeroed.
    txeInitStyleInfo(styleMask, 0);
    std::memset(&styleMask->styleProcs, 0xFF, sizeof styleMask->styleProcs);
    styleMask->styleValues[kTxeSheetValue] = -1;
    for (int word = kTxeEmbedCallbackWord; word <= kTxeEmbedReferenceWord; ++word)
        styleMask->refWords[word] = 0xFFFFFFFF;
    styleMask->styleFlags = 0xFFFFFFFF;
    styleMask->clusterExtra = -1;
    // Called last, with the style filled in, so the callback can still adjust it. The call is
    // direct and does not set styleLink as txeTellEmbed does. The kind is read again afterwards,
    // so a change the callback makes to it is returned.
    txeEmbedCallback told = callback ? callback : txeDefaultEmbedCallback;
    told(document, object.get(), txeEmbedKind(*object.get()), kTxeEmbedPutIntoStyle, object->applicationReference,
         style, nullptr);
    return txeEmbedKind(*object.get());
}

std::int32_t txeEmbedStripStyle(txeDocument* document, txeStyleRecord* style)
{
    style->styleValues[kTxeSheetValue] = 0;
    // Starts at the application reference; the callback reference in word 4 is left as it is.
    for (int word = 5; word <= kTxeEmbedReferenceWord; ++word)
        style->refWords[word] = 0;
    style->styleFlags = 0;
    style->clusterExtra = 0;
    style->styleProcs = document->globals->defaultStyleProcs;
    return 1;
}

std::int32_t txeEmbedStripLater(txeDocument*, txeStyleRecord* style)
{
    // The request that makes the style the insertion style keeps the object; the next one strips it.
    style->styleProcs.insertionRefresh = txeEmbedStripStyle;
    return 1;
}

std::int32_t txeTellEmbed(txeDocument* document, const txeStyleRecord* style, std::int16_t command, void* first,
                          void* second)
{
    const txeMemory handle = style->refWords[kTxeEmbedReferenceWord];
    if (handle == kTxeNoMemory)
        return 0;
    txeMemoryUse<txeEmbedObject> object(handle);
    // The link holds only during the callback. If the callback causes another call for the same
    // object, the inner call clears it, and it is null for the rest of the outer one.
    object->styleLink = const_cast<txeStyleRecord*>(style);
    const std::int32_t result = txeEmbedCallbackOf(document->globals, *object.get())(
        document, object.get(), txeEmbedKind(*object.get()), command, object->applicationReference, first, second);
    object->styleLink = nullptr;
    return result;
}
