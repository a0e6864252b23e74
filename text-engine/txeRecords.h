// Every record the text engine keeps, declared in one place so that each subsystem of the engine can refer to the others.
//
// Records live in memory arrays and are copied byte by byte, so every record here is trivially copyable. Tables are
// reached through 32-bit handles (txeMemory), never through pointers, and nothing read from a file becomes a pointer:
// the pointers below are in-memory links (to the globals, to procedures) that the file format never writes.
#pragma once

#include "text-engine/txeModes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// ---------------------------------------------------------------------------------------------------------------
// Handles and scalar kinds

// A memory array, named by a 32-bit id; 0 is no array. A document is named by the handle of its record's array.
using txeMemory = std::uint32_t;
inline constexpr txeMemory kTxeNoMemory = 0;

// The owner tag that arrays of one document bear.
using txeMemoryTag = std::int32_t;

// Platform drawing objects are named by ids that the graphics layer hands out; 0 is none.
using txePlatformPort = std::uint32_t;
using txePlatformRegion = std::uint32_t;
// A face at one size, named so that text can be measured in it without a port.
using txeCountingFace = std::uint32_t;

// An engine error code raised to a try frame (-108 out of memory, 257 purge freed too little, 258 no scratch file,
// 522 no try frame, the mapped file codes, and the file codes of the file drivers).
using txeErrorCode = std::int16_t;

inline constexpr txeErrorCode kTxeOutOfMemory = -108;
inline constexpr txeErrorCode kTxePurgeTooLittle = 257;
inline constexpr txeErrorCode kTxeNoScratchFile = 258;
inline constexpr txeErrorCode kTxeNoTryFrame = 522;
inline constexpr txeErrorCode kTxeNoHandler = 768;

// ---------------------------------------------------------------------------------------------------------------
// Geometry

struct txePoint {
    std::int32_t v = 0;
    std::int32_t h = 0;
    friend bool operator==(const txePoint&, const txePoint&) = default;
};

// Top, left, bottom, right; empty when it has no height or no width.
struct txeRect {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    friend bool operator==(const txeRect&, const txeRect&) = default;
};

// The platform's 16-bit rectangle, as the drawing layer takes it.
struct txeShortRect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
    friend bool operator==(const txeShortRect&, const txeShortRect&) = default;
};

// A display scale: origin, and a factor whose high 16 bits are a numerator and low 16 bits a denominator; 0 is no
// scaling and a negative factor the inverse scaling of its negation.
struct txeScaling {
    std::int32_t originV = 0;
    std::int32_t originH = 0;
    std::int32_t factor = 0;
    friend bool operator==(const txeScaling&, const txeScaling&) = default;
};

struct txeColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t spare = 0;
    friend bool operator==(const txeColor&, const txeColor&) = default;
};

// Which coordinates a point or rectangle is in: the document's, or the view's.
enum class txeCoordinates { Document, View };

// A start and end offset, the end exclusive.
struct txeOffsetPair {
    std::int32_t start = 0;
    std::int32_t end = 0;
    friend bool operator==(const txeOffsetPair&, const txeOffsetPair&) = default;
};

// ---------------------------------------------------------------------------------------------------------------
// Forward declarations of records and of working records that later parts of the engine define.

struct txeMemoryGlobals;
struct txeGlobals;
struct txeDocument;
struct txeTextBlock;
struct txeStyleRecord;
struct txeParRecord;
struct txeFontRecord;
struct txeLineRecord;
struct txeMarkRecord;
struct txeSelectionPoint;
struct txeRunWalker;
struct txeLayoutState;     // line layout's working record
struct txeDrawInfo;        // one drawn segment's drawing information
struct txeChangedRange;    // the changed range that block layout reports
struct txeFileWalker;
struct txeTab;
struct txeGraphicDevice;

// ---------------------------------------------------------------------------------------------------------------
// Character class bits: what the character-class procedures and the CharClassHook answer about a character.

inline constexpr std::uint32_t kTxeClassBlank = 0x1;
inline constexpr std::uint32_t kTxeClassBreakAfter = 0x2;  // a line may break after it
inline constexpr std::uint32_t kTxeClassDelimiter = 0x4;   // ends a word
inline constexpr std::uint32_t kTxeClassOptionalBreak = 0x8;
inline constexpr std::uint32_t kTxeClassPrintable = 0x10;  // and not blank
inline constexpr std::uint32_t kTxeClassWord = 0x20;
inline constexpr std::uint32_t kTxeClassControl = 0x40;
inline constexpr std::uint32_t kTxeClassParagraphEnd = 0x100;
inline constexpr std::uint32_t kTxeClassLineEnd = 0x200;  // without a paragraph end
inline constexpr std::uint32_t kTxeClassTab = 0x400;
inline constexpr std::uint32_t kTxeClassFirstByte = 0x800;  // of a double-byte character
inline constexpr std::uint32_t kTxeClassLaterByte = 0x1000;
inline constexpr std::uint32_t kTxeClassInCluster = 0x2000;  // not a cluster's first byte
inline constexpr std::uint32_t kTxeClassContinuation = kTxeClassLaterByte | kTxeClassInCluster;
inline constexpr std::uint32_t kTxeClassColumnBreak = 0x4000;
inline constexpr std::uint32_t kTxeClassPageBreak = 0x8000;
inline constexpr std::uint32_t kTxeClassNoLineEnd = 0x10000;
inline constexpr std::uint32_t kTxeClassNoLineStart = 0x20000;
inline constexpr std::uint32_t kTxeClassDecimalPoint = 0x80000;
inline constexpr std::uint32_t kTxeClassUpperCase = 0x100000;
// Quotes that typing may replace by typographic ones: the straight quote, single quote, left and right quote bits.
inline constexpr std::uint32_t kTxeClassQuotes = 0x3C000000;
inline constexpr std::uint32_t kTxeClassSingleQuote = 0x8000000;
// What a selection of words drops at its end: blanks, and the parts of a character that follow them.
inline constexpr std::uint32_t kTxeTrailingBlankClasses = kTxeClassBlank | kTxeClassControl | kTxeClassContinuation;

// ---------------------------------------------------------------------------------------------------------------
// Procedure slots. Hooks take the document record in use first.

using txeFailureProc = void (*)(txeErrorCode code, std::int32_t argument);
using txeNoFrameHandler = void (*)(txeMemoryGlobals* globals, txeErrorCode code, std::int32_t argument);
using txePurgeProc = txeErrorCode (*)(txeMemory array, txeMemoryGlobals* globals, std::int16_t operation);
using txeFreeMemoryProc = std::int32_t (*)(txeMemoryGlobals* globals, txeMemory spare, std::int32_t bytesNeeded);
// Told of each document after it is created (1) and before it is disposed (2), and of the globals (0).
using txeDocumentEventProc = void (*)(txeGlobals* globals, txeMemory document, std::int16_t event);
// Readies the style that text inserted at the offset will bear; 1 when it changed the style.
using txeStylePrepareProc = std::int32_t (*)(txeDocument* document, txeStyleRecord* style, std::int32_t offset);

// An io procedure of the file drivers; its operations are the kTxeIo values.
using txeIoProc = txeErrorCode (*)(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                                   txeMemory fileReference);
using txeFileHandlerProc = std::int32_t (*)(txeDocument* document, std::int16_t key, void* data, void* parameters,
                                            std::int32_t value, std::int32_t* counter);

struct txeHookTable {
    void (*LayoutNoticeHook)(txeDocument*, txeLayoutState*, std::int16_t phase);
    void (*BuildLineHook)(txeDocument*, txeLayoutState*);
    void (*LineBuiltHook)(txeDocument*, txeLayoutState*, txeLineRecord* first, std::int32_t count, txeRect* line,
                          txeParRecord* paragraph);
    std::int32_t (*AcceptLineHook)(txeDocument*, txeLayoutState*);
    std::int32_t (*RunLengthHook)(txeDocument*, txeLayoutState*, const std::uint8_t* text, txeStyleRecord* style,
                                  std::int32_t runStart, std::int32_t proposedLength);
    std::int32_t (*WordBreakHook)(txeDocument*, txeTextBlock* block, txeRunWalker* walker, const std::uint8_t* text,
                                  std::int32_t lineStart, std::int32_t* breakAt, const std::int32_t* positions,
                                  const std::uint16_t* classes, std::int32_t* breakWidth, std::int16_t noForcedBreak);
    void (*MultiRangeHook)(txeDocument*, txeSelectionPoint* points, std::int32_t rangeCount, txeMemory shape);
    void (*HighlightHook)(txeDocument*, txeMemory shape);
    void (*LoadBlockTextHook)(txeDocument*, txeTextBlock* block);
    std::int32_t (*BlockSplitHook)(txeDocument*, txeTextBlock* block);
    void (*CaretHook)(txeDocument*, txeSelectionPoint* point, std::int16_t mode);
    void (*IdleHook)(txeDocument*, std::int16_t phase);
    void (*PointToOffsetHook)(txeDocument*, const txePoint* point, std::int32_t flags, txeSelectionPoint* result);
    void (*FontHook)(txeDocument*, txeFontRecord* font);
    void (*DrawExtrasHook)(txeDocument*, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                           std::int32_t length, txeDrawInfo* info);
    void (*AutoScrollHook)(txeDocument*, std::int32_t horizontalUnits, std::int32_t verticalUnits,
                           const txePoint* point, txeDrawMode drawMode);
    void (*ScrollNoticeHook)(txeDocument*, std::int32_t verticalDelta, std::int32_t horizontalDelta,
                             txeDrawMode drawMode);
    void (*ClipHook)(txeDocument*, std::int16_t phase, const txePoint* scrollPosition, std::int32_t unused);
    void (*DrawPageAreaHook)(txeDocument*, txeMemory pageAreas, std::int32_t count, std::int32_t pageIndex,
                             const txePoint* origin, txeDrawMode drawMode, std::int32_t lastPage);
    void (*OffscreenHook)(txeDocument*, std::int32_t value, std::int16_t phase, void* first, void* second,
                          std::int32_t other);
    void (*ProgressHook)(txeDocument*, std::int16_t operation, std::int32_t done, std::int32_t total);
    void (*UndoNoticeHook)(txeDocument*, void* record, std::int32_t argument, std::int16_t phase);
    std::int32_t (*ParagraphBoundsHook)(txeDocument*, txeOffsetPair* range);
    void (*DrawPageHook)(txeDocument*, std::int32_t pageNumber, const txeRect* page, const txeScaling* scaling,
                         const txePoint* origin, std::int16_t phase, void* clip);
    void (*SubstituteCharHook)(txeDocument*, std::int32_t offset, std::uint32_t classBits, std::uint8_t* buffer,
                               std::int32_t* length);
    void (*BlockLaidOutHook)(txeDocument*, txeTextBlock* block, txeChangedRange* changed, std::int32_t changedStart,
                             std::int32_t changedEnd, std::int16_t kind);
    void (*OffsetsShiftedHook)(txeDocument*, std::int32_t offset, std::int32_t delta);
    void (*ClickLoopHook)(txeDocument*, std::int16_t phase, std::int32_t modifiers, std::int32_t resultSoFar,
                          const txeSelectionPoint* first, const txeSelectionPoint* second);
    void (*DrawingBracketHook)(txeDocument*, std::int16_t phase, txeGraphicDevice* device,
                               const txeColor* background);
    void (*PageInsetsHook)(txeDocument*, std::int32_t pageNumber, txeRect* insets, std::int32_t flag);
    std::uint32_t (*CharClassHook)(txeDocument*, const std::uint8_t* character, std::int32_t byteCount,
                                   const txeStyleRecord* style, const txeFontRecord* font, std::uint32_t classSoFar);
    std::int32_t (*SpareHook)(txeDocument*);
    std::int32_t (*KeyBufferHook)(txeDocument*, const std::uint8_t* characters, std::int32_t count);
};
static_assert(sizeof(txeHookTable) == 33 * sizeof(void*));

// The 17 procedures of a style record, in slot order.
struct txeStyleProcs {
    void (*measure)(txeDocument*, txeStyleRecord*, txeFontRecord*);
    void (*setPort)(txeDocument*, txeStyleRecord*, txeFontRecord*, txeStyleRecord* scratch, std::int16_t sheet,
                    std::int16_t measuringPort);
    void (*charPositions)(txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t count,
                          std::int32_t extraWidth, std::int32_t* positions, std::uint16_t* types,
                          std::int16_t justification, std::int32_t reference, std::int16_t scalingMode,
                          std::int16_t swap);
    std::int32_t (*slot4)(txeDocument*, txeStyleRecord*);
    std::uint32_t (*charClass)(txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t textOffset,
                               std::int32_t ignored, std::int32_t length, std::int32_t index, std::uint32_t mask);
    void (*drawText)(txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t start, std::int32_t count,
                     txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode);
    txeDocument* (*recordCreated)(txeDocument*, txeStyleRecord*, std::int32_t notice);
    txeDocument* (*recordDeleted)(txeDocument*, txeStyleRecord*, std::int32_t notice);
    txeDocument* (*recordChanged)(txeDocument*, txeStyleRecord*, std::int32_t notice);
    txeDocument* (*beforeSave)(txeDocument*, txeStyleRecord*, std::int32_t notice);
    txeDocument* (*rangeNotice)(txeDocument*, txeStyleRecord*, std::int32_t notice, std::int32_t start,
                                std::int32_t end);
    txeDocument* (*rangeNotice2)(txeDocument*, txeStyleRecord*, std::int32_t notice, std::int32_t start,
                                 std::int32_t end);
    std::int32_t (*insertionRefresh)(txeDocument*, txeStyleRecord*);
    // phase as in click tracking (0 down, 1 still down, 2 up); the offset is the one hit.
    std::int32_t (*click)(txeDocument*, txeStyleRecord*, std::int16_t phase, std::uint32_t modifiers,
                          const txePoint* point, std::int32_t offset);
    txeDocument* (*activate)(txeDocument*, txeStyleRecord*, std::int32_t notice, std::int32_t start,
                             std::int32_t end);
    std::int32_t (*widen)(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord* font,
                          std::int32_t count);
    std::int32_t (*narrow)(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord* font,
                           std::int32_t count);
};
static_assert(sizeof(txeStyleProcs) == 17 * sizeof(void*));

// The 6 procedures of a paragraph record, in slot order.
struct txeParProcs {
    void (*lineDrawn)(txeDocument*, txeRunWalker*, txeLineRecord*, txeDrawInfo*);
    std::int32_t (*tabPosition)(txeDocument*, txeRunWalker*, std::int32_t x, std::int32_t offset,
                                std::int32_t lineLeft, const std::uint8_t* text, std::int32_t count,
                                const std::int32_t* positions, std::int32_t* tabInfo);
    void (*drawTab)(txeDocument*, txeRunWalker*, const txeTab* tab, txeDrawInfo*);
    txeDocument* (*recordCreated)(txeDocument*, txeParRecord*, std::int32_t notice);
    txeDocument* (*recordDeleted)(txeDocument*, txeParRecord*, std::int32_t notice);
    txeDocument* (*recordChanged)(txeDocument*, txeParRecord*, std::int32_t notice);
};
static_assert(sizeof(txeParProcs) == 6 * sizeof(void*));

// ---------------------------------------------------------------------------------------------------------------
// Style, paragraph and font records

// A record index where one is optional: no record.
inline constexpr std::uint16_t kTxeNoRecord = 65535;

// The named words of the style record's refWords and the font record's fontWords.
inline constexpr int kTxeEmbedReferenceWord = 7;  // nonzero for a character that stands for an object
inline constexpr int kTxeFontAltValue = 4;

struct txeStyleRecord {
    std::int16_t fontIndex;
    std::int16_t styleValues[32];
    // Cluster size less one: the run's characters form units that the caret, word bounds and line breaks keep
    // whole; a drawn segment's last character is then drawn even when it is a control character.
    std::int16_t clusterExtra;
    // The custom style of a font; a screenplay keeps the revision stamp of the run in it (0: unrevised).
    std::int16_t styleClass;
    std::int16_t ascent;
    std::int16_t descent;
    std::int16_t leading;
    std::int16_t shiftUnit;
    std::int16_t adornmentStyle;  // -1: marked by the spelling check as one types
    std::int16_t zigzagMark;
    std::int16_t changeFlag;      // set when the run's style changed; taken by whoever reports it
    std::int16_t styleAux6;
    txeColor textColor;
    txeColor backColor;
    std::uint32_t styleFlags;
    std::int32_t styleSheetId;
    std::int32_t styleAux7;
    std::int32_t smallCapsIndex;
    std::uint32_t faceBits;
    std::uint32_t styleAux8;
    std::int32_t styleAux9;
    std::int32_t pointSize;   // 16.16
    std::int32_t scaledWidth;
    std::int32_t faceExtraWidth;
    std::int32_t scaledValue1;
    std::int32_t scaledValue2;
    std::int32_t spaceExtra;  // 16.16
    std::int32_t charExtra;   // 16.16
    std::int32_t styleAux10;
    std::int32_t styleAux11;
    std::int32_t styleAux12;
    std::int32_t styleAux13;
    std::int32_t styleAux14;
    std::uint32_t refWords[8];  // application words; refWords[kTxeEmbedReferenceWord] is the embedded-object reference
    std::int32_t styleAux15;
    txeStyleProcs styleProcs;
    std::uint32_t recordFlags;
    std::int32_t useCount;
};

// Style flags.
inline constexpr std::uint32_t kTxeStyleRangeNotices = 0x200;  // the style's range-notice procedures are called
inline constexpr std::uint32_t kTxeStyleScript = 0x400;        // set by measuring: the font has a script class
inline constexpr std::uint32_t kTxeStyleActivation = 0x800;    // the style's activate procedure is called
inline constexpr std::uint32_t kTxeStyleDoubleByte = 0x1000;   // set by measuring: a double-byte script
inline constexpr std::uint32_t kTxeStyleRightToLeft = 0x4000;  // set by measuring: the run is written right to left
inline constexpr std::uint32_t kTxeStyleNotSaved = 0x80000;    // unless a run uses it

struct txeTab {
    std::int32_t tabKind;  // 0 no tab, 1 left, 2 centre, 3 right, 4 decimal (low 12 bits)
    std::int32_t tabLeader;
    std::int32_t tabPosition;
    std::int32_t tabRefCon;
};

inline constexpr int kTxeMaximumTabs = 32;

struct txeParRecord {
    std::int16_t alignment;
    std::int16_t writingDirection;  // 1 left to right, -1 right to left, 0 the system direction
    std::uint16_t parFlags;
    std::int16_t parAux2;
    std::int16_t parAux3;
    std::int16_t parAux4;
    std::int16_t parAux5;
    std::uint16_t tabCount;
    txeTab tabs[kTxeMaximumTabs];
    std::int32_t parStyleSheetId;
    std::int32_t parAux6;
    std::int32_t defaultTabSpacing;  // distance between default tab stops
    std::int32_t leftIndent;
    std::int32_t rightIndent;
    std::int32_t firstIndent;
    std::int32_t lineSpacing;  // 16.16 multiplier
    std::int32_t leading;
    std::int32_t minimumLineHeight;
    std::int32_t exactLineHeight;
    std::int32_t spaceBefore;
    std::int32_t spaceAfter;
    std::int32_t extraLeftIndent;  // added to the indents by line layout
    std::int32_t extraRightIndent;
    std::int32_t parAux13;
    std::int32_t parAux14;
    std::int32_t parAux15;
    std::int32_t parAux16;
    std::int32_t parAux17;
    std::int32_t parWords[8];
    std::int32_t parAux18;
    txeParProcs parProcs;
    std::uint32_t recordFlags;
    std::int32_t useCount;
};

// Paragraph flags.
inline constexpr std::uint16_t kTxeParPageBreakBefore = 0x4;

// Writing directions of a paragraph (writingDirection) and of the system.
inline constexpr std::int16_t kTxeLeftToRight = 1;
inline constexpr std::int16_t kTxeRightToLeft = -1;
inline constexpr std::int16_t kTxeSystemDirection = 0;  // a paragraph that follows the system's

inline constexpr int kTxeFontNameBytes = 64;

struct txeFontRecord {
    std::uint8_t fontName[kTxeFontNameBytes];     // length-prefixed, or zero-terminated with fontFlags 0x1
    std::uint8_t altFontName[kTxeFontNameBytes];  // likewise, zero-terminated with fontFlags 0x40
    std::uint16_t fontFlags;
    std::int16_t fontAux1;
    std::int16_t fontFamily;
    std::int16_t fontFamilyAlt;
    std::int16_t scriptClass;
    std::int16_t fontAux2;
    std::int32_t fontCode;
    std::int32_t fontValue;
    std::int32_t fontWords[8];  // fontWords[kTxeFontAltValue] is the value saved in place of fontValue
    std::int32_t fontAux3;
};

// The bits of a font's scriptClass that name its script; scripts below 4 write double-byte characters.
inline constexpr std::int16_t kTxeScriptBits = 0x0FFF;

// Font flags.
inline constexpr std::uint16_t kTxeFontNameTerminated = 0x1;  // fontName is zero-terminated, not length-prefixed
inline constexpr std::uint16_t kTxeFontDefaultFamily = 0x2;
inline constexpr std::uint16_t kTxeFontUseFamily = 0x4;  // draw with fontFamily, not fontFamilyAlt
inline constexpr std::uint16_t kTxeFontKeptFamily = 0x8;
inline constexpr std::uint16_t kTxeFontSecondName = 0x20;  // the font drawn is the one altFontName names
inline constexpr std::uint16_t kTxeFontAltNameTerminated = 0x40;

// ---------------------------------------------------------------------------------------------------------------
// Runs, marks, lines, blocks, selection

struct txeRun {
    std::int32_t runStart;
    std::uint16_t runIndex;
    std::uint16_t runSpare;
};

using txeMarkProc = txeDocument* (*)(txeDocument*, txeMarkRecord* copy, std::int16_t operation,
                                     std::int32_t start, const std::uint8_t* data);

struct txeMarkRecord {
    std::int32_t start;
    std::int32_t end;
    std::uint8_t inlineData[64];
    txeMemory longData;
    txeMarkProc procedure;
    std::int16_t currentValue;
    std::int16_t stateValues[3];
};

struct txeLineRecord {
    std::uint16_t start;  // relative to the block start
    std::uint16_t tabValue;
    std::int16_t baseline;
    std::uint16_t flags;
    std::uint32_t shapeIndex;
    txeRect bounds;
};

// Line record flags. A record is one segment; a visual line runs from a record with kTxeLineFirst to one with
// kTxeLineLast.
inline constexpr std::uint16_t kTxeLineContinues = 0x1;  // the block's last line goes on in the next block
inline constexpr std::uint16_t kTxeLineHidden = 0x2;
inline constexpr std::uint16_t kTxeLinePageBreak = 0x4;
inline constexpr std::uint16_t kTxeLineColumnBreak = 0x8;
inline constexpr std::uint16_t kTxeLineJoinedSegment = 0x10;  // ends at a stop character kept on the line
inline constexpr std::uint16_t kTxeLineInnerBlank = 0x40;     // justified: holds a blank after a non-blank
inline constexpr std::uint16_t kTxeLineTabSegment = 0x80;
inline constexpr std::uint16_t kTxeLineOptionalBreak = 0x100;  // the line ends at an optional break, drawn as a hyphen
inline constexpr std::uint16_t kTxeLineBeginsParagraph = 0x200;
inline constexpr std::uint16_t kTxeLineFirst = 0x400;
inline constexpr std::uint16_t kTxeLineValid = 0x800;
inline constexpr std::uint16_t kTxeLineRightToLeft = 0x1000;
inline constexpr std::uint16_t kTxeLineEnd = 0x2000;  // a new line in the same paragraph
inline constexpr std::uint16_t kTxeLineEndsParagraph = 0x4000;
inline constexpr std::uint16_t kTxeLineLast = 0x8000;
// The line ends with a character that ends a line whatever its width.
inline constexpr std::uint16_t kTxeLineBroken =
    kTxeLineEndsParagraph | kTxeLineEnd | kTxeLinePageBreak | kTxeLineColumnBreak;
// What the set-up gives the first line record, and the end record after a block's last line.
inline constexpr std::uint16_t kTxeFirstLineFlags = 0x8400;
inline constexpr std::uint16_t kTxeEndRecordFlags = 0xFFFF;

struct txeTextBlock {
    std::int32_t start;
    std::int32_t end;
    txeRect bounds;
    txeMemory text;
    txeMemory lineRecords;
    std::uint16_t flags;
    std::uint16_t lineCount;
    std::uint16_t paragraphCount;
    std::uint16_t textState;
    std::int32_t filePosition;
    std::int32_t textKind;
    std::int32_t linesBefore;
    std::int32_t paragraphsBefore;
    txeLineRecord lastLineCopy;
    txeMemory attachedArray;
    std::int32_t blockWord3;
};

// Text block flags.
inline constexpr std::uint16_t kTxeBlockTextChanged = 0x1;  // lines must be rebuilt
inline constexpr std::uint16_t kTxeBlockMoved = 0x2;        // lines must be re-placed
inline constexpr std::uint16_t kTxeBlockLinesValid = 0x4;   // up to the first record without kTxeLineValid
inline constexpr std::uint16_t kTxeBlockMergeNext = 0x10;
inline constexpr std::uint16_t kTxeBlockAllHidden = 0x20;
inline constexpr std::uint16_t kTxeBlockRebuildAll = 0x80;
inline constexpr std::uint16_t kTxeBlockPlaceholder = 0x100;  // one placeholder line, not laid out
inline constexpr std::uint16_t kTxeBlockContinues = 0x400;
inline constexpr std::uint16_t kTxeBlockRemirror = 0x800;  // the system direction changed: mirror the lines again
// Each segment of a visual line keeps its own rectangle for drawing and highlighting.
inline constexpr std::uint16_t kTxeBlockSeparateRecords = 0x1000;
inline constexpr std::uint16_t kTxeBlockWraps = 0x2000;     // some line flows around an exclusion area
inline constexpr std::uint16_t kTxeBlockEstimated = 0x4000;  // its height is only estimated (fixed-height mode)
inline constexpr std::uint16_t kTxeBlockNeedsLayout = kTxeBlockEstimated | kTxeBlockTextChanged;
inline constexpr std::uint16_t kTxeBlockKeptOnInvalidate = kTxeBlockRebuildAll | kTxeBlockPlaceholder;

struct txeSelectionPoint {
    std::int32_t offset;
    std::int32_t unitStart;
    std::int32_t unitEnd;
    txePoint savedPoint;
    std::uint16_t lineIndex;
    std::uint16_t flags;
    std::int32_t segmentOffset;
    std::int32_t primaryX;
    std::int32_t secondaryX;
};

// Selection point flags.
inline constexpr std::uint16_t kTxePointRecompute = 0x1;  // the line index and places must be computed again
inline constexpr std::uint16_t kTxePointAtLineEnd = 0x2;  // the point sits at the end of the previous visual line
inline constexpr std::uint16_t kTxePointRectangular = 0x4;
inline constexpr std::uint16_t kTxePointRectangularFields = 0x8;
inline constexpr std::uint16_t kTxePointInUnits = 0x10;
inline constexpr std::uint16_t kTxePointTakesClicks = 0x20;

// The cursor with which layout, drawing and editing step through text and formatting together; while it is active
// the tables it points into are in use.
struct txeRunWalker {
    std::int32_t walkOffset;
    txeStyleRecord* walkStyle;
    txeParRecord* walkPar;
    txeFontRecord* walkFont;
    txeRun* walkNextStyleRun;
    txeRun* walkNextParRun;
    txeRun* walkStyleRun;
    txeRun* walkParRun;
    txeStyleRecord* walkStyleTable;
    txeParRecord* walkParTable;
    txeFontRecord* walkFontTable;
    txeMarkRecord* walkMarksA;
    txeMarkRecord* walkMarkA;
    txeMarkRecord* walkMarksB;
    txeMarkRecord* walkMarkB;
    txeStyleRecord walkScratchStyle;
    std::int32_t walkFontIndex;  // -3 before the first sync
    std::int32_t walkLimit;
    std::uint32_t walkFlags;
    std::uint16_t walkClass;
    // A move to an offset in [walkQuietFrom, walkQuietTo) leaves the runs, marks and class as they are.
    std::int32_t walkQuietFrom;
    std::int32_t walkQuietTo;
};

// One drawn segment: where its baseline and pen start, where the pen ended, and what it belongs to. Redisplay fills
// the fields after these for its own use.
struct txeDrawInfo {
    std::int32_t baseline;
    std::int32_t startX;
    std::int32_t endBaseline;
    std::int32_t endX;
    std::int32_t segmentOffset;
    std::int32_t boxAscent;
    txeLineRecord* line;
    txeTextBlock* block;
    txePoint viewOffset;  // device origin less drawing origin
    txeRect rect;         // the segment's rectangle in the view
};

// The cursor that packs into or unpacks from one file item's bytes; the array stays in use until the walk ends.
struct txeFileWalker {
    std::uint16_t lastCode;
    std::uint16_t repeatsLeft;
    std::int32_t lastValue;
    txeMemory buffer;
    std::uint8_t* cursor;
    std::int32_t bytesLeft;
    std::int32_t position;
    std::int32_t start;
    std::int32_t sizeLimit;
    std::int32_t sizeConsumed;
};

// ---------------------------------------------------------------------------------------------------------------
// Graphic device

struct txePortState {
    txePlatformPort savedPort;
    txeGraphicDevice* previousDevice;
    txePlatformRegion savedClipRegion;
    txeShortRect savedClipRect;
    std::int16_t savedOriginTop;
    std::int16_t savedOriginLeft;
    std::int32_t penState[6];
    std::int16_t textMode;
    std::int16_t textFont;
    std::int16_t textFace;
    std::int16_t textSize;
    std::uint16_t foreground[3];
    std::uint16_t background[3];
};

struct txeGraphicDevice {
    txePlatformPort port;
    txeColor backgroundColor;
    txePoint origin;
    txePlatformRegion clipRegion;
    txePlatformRegion updateRegion;
    std::uint32_t changeFlags;
    txePlatformRegion savedClipRegion;
    txePlatformPort portOfRecord;
    txeMemory stateStack;
    std::int16_t resolutionV;
    std::int16_t resolutionH;
    txeScaling scaleCopy;
    std::int32_t drawIntoCount;
    std::int32_t clipValue;
    std::int32_t workingClipValue;
    // The view as last drawn, against which a redraw is judged necessary.
    txePoint rememberedScroll;
    txePoint rememberedDrawingOrigin;
    txeScaling rememberedScaling;
    txeRect rememberedPageBounds;
    txeRect rememberedVisibleBounds;
};

// Device change flags.
inline constexpr std::uint32_t kTxeDeviceLayoutChanged = 0x1;
inline constexpr std::uint32_t kTxeDeviceVisibleChanged = 0x2;
inline constexpr std::uint32_t kTxeDeviceExclusionChanged = 0x4;
inline constexpr std::uint32_t kTxeDeviceScaleChanged = 0x8;
inline constexpr std::uint32_t kTxeDeviceScrolled = 0x10;

// ---------------------------------------------------------------------------------------------------------------
// Document

struct txeLayoutRecord {
    std::uint32_t layoutFlags;  // field 1
    std::int32_t word2;
    std::int16_t short3;
    std::int16_t viewInset;  // field 4
    std::int16_t short5;
    std::uint16_t short6;
    std::int32_t word7;
    std::int16_t orphanMinimum;  // field 8
    std::int16_t widowMinimum;   // field 9
    txePoint pageGap;            // field 10: vertical and horizontal gap between pages
    txeRect rects11to13[3];
    std::int32_t word14;
    std::int16_t shorts15to17[3];
    std::uint8_t byte18;
    std::uint8_t byte19;
    txePoint point20;
    std::int32_t word21;
    std::int16_t shorts22[4];
    std::int32_t word23;
    std::int32_t word24;
    std::uint8_t byte25;
    std::uint8_t byte26;
    std::int16_t short27;
    std::int32_t word28;
    std::int32_t word29;
    txePoint points30[10];
    txeMemory arrays31[6];
    std::int32_t word32;
    txeMemory array33;
    std::int32_t words34[7];
    std::int32_t words35[8];
    std::int32_t word36;
};

// Layout flags, the first word of the layout record.
inline constexpr std::uint32_t kTxePagesBelow = 0x1;
inline constexpr std::uint32_t kTxePagesSideBySide = 0x2;
inline constexpr std::uint32_t kTxePageAreaFixed = 0x4;            // the page area does not grow with the text
inline constexpr std::uint32_t kTxeLinesStay = 0x10;               // lines that do not fit stay where they are
inline constexpr std::uint32_t kTxeFixedPageExtent = 0x20;         // the scroll extent is whole fixed pages
inline constexpr std::uint32_t kTxeNoLazyPlaceholders = 0x40;      // and the page area is not clipped to
inline constexpr std::uint32_t kTxeHighlightToVisibleEdge = 0x80;  // a selection from a line's start reaches the edge
inline constexpr std::uint32_t kTxeCaretKeepsPlace = 0x400;        // the caret keeps its place in the view on scrolls
// One background for the whole view: every drawing bracket gives the port a background colour, and page decorations
// are given the visible bounds.
inline constexpr std::uint32_t kTxeOwnBackground = 0x10000000;
inline constexpr std::uint32_t kTxeNoDrawingClip = 0x20000000;

// Attribute flags.
inline constexpr std::uint32_t kTxeNoWrap = 0x1;
inline constexpr std::uint32_t kTxeLineEndsKept = 0x2;
inline constexpr std::uint32_t kTxeNoCaret = 0x8;  // caret drawing is suspended
inline constexpr std::uint32_t kTxeOriginFixed = 0x10;
inline constexpr std::uint32_t kTxeCountLines = 0x20;  // the lines of each laid-out block are counted
inline constexpr std::uint32_t kTxeHiddenText = 0x40;
inline constexpr std::uint32_t kTxeShowInvisibles = 0x80;
inline constexpr std::uint32_t kTxeExclusionInExtent = 0x100;  // the exclusion area's bounds belong to the extent
inline constexpr std::uint32_t kTxeClipIgnoresPort = 0x200;    // drawing clips to the given region alone
inline constexpr std::uint32_t kTxeChangedSinceDrawn = 0x400;
inline constexpr std::uint32_t kTxeSmartQuotes = 0x800;
inline constexpr std::uint32_t kTxeNoOptionalBreaks = 0x2000;  // optional breaks are no break opportunity
// The two caret-off flags that activation sets and clears; while either is set no caret is drawn.
inline constexpr std::uint32_t kTxeCaretOffFirst = 0x10000;
inline constexpr std::uint32_t kTxeCaretOffSecond = 0x20000;
inline constexpr std::uint32_t kTxeCaretOff = kTxeCaretOffFirst | kTxeCaretOffSecond;
inline constexpr std::uint32_t kTxeCaretVisible = 0x40000;
// The visible bounds are converted by the document scale, so scroll extents stay unscaled.
inline constexpr std::uint32_t kTxeVisibleScaled = 0x80000;
inline constexpr std::uint32_t kTxeRepaintWhenEmpty = 0x100000;
inline constexpr std::uint32_t kTxePrinting = 0x200000;
inline constexpr std::uint32_t kTxeDeviceNotOwned = 0x800000;
inline constexpr std::uint32_t kTxeEndsWithBreak = 0x1000000;  // so the empty paragraph after it has a run
inline constexpr std::uint32_t kTxePageGeometryChanged = 0x2000000;
inline constexpr std::uint32_t kTxeTabsFixedSpacing = 0x10000000;  // tab stops are ignored
inline constexpr std::uint32_t kTxeReading = 0x20000000;
inline constexpr std::uint32_t kTxeFixedHeight = 0x40000000;  // and underlines add no pixels to line heights
inline constexpr std::uint32_t kTxeChanged = 0x80000000;

// Not-saved flags: the tables the writer skips.
inline constexpr std::uint32_t kTxeNotSavedText = 0x1;
inline constexpr std::uint32_t kTxeNotSavedStyles = 0x2;
inline constexpr std::uint32_t kTxeNotSavedParagraphs = 0x4;
inline constexpr std::uint32_t kTxeNotSavedLayout = 0x8;
inline constexpr std::uint32_t kTxeNotSavedPageShapes = 0x10;
inline constexpr std::uint32_t kTxeNotSavedNames = 0x400;

// Sharing flags: what the document shares with another one.
inline constexpr std::uint32_t kTxeSharesTables = 0x1;
inline constexpr std::uint32_t kTxeSharesDevice = 0x2;
inline constexpr std::uint32_t kTxeSharesVisibleArea = 0x4;
inline constexpr std::uint32_t kTxeSharesPageArea = 0x8;
inline constexpr std::uint32_t kTxeSharesExclusionArea = 0x10;

// Second attribute flags.
// A style sheet is being applied, so embedded objects and local overrides are kept.
inline constexpr std::uint32_t kTxeApplyingSheet = 0x100;
// A read keeps the style, paragraph or font records already present.
inline constexpr std::uint32_t kTxeKeepStyleRecords = 0x200;
inline constexpr std::uint32_t kTxeKeepParRecords = 0x400;
inline constexpr std::uint32_t kTxeKeepFontRecords = 0x800;
// Things are left as they are: unused records survive the clean-up, blocks are not rebalanced after large
// insertions, and formatting a word selection takes its trailing blanks too.
inline constexpr std::uint32_t kTxeKeepAsIs = 0x1000;
// The whole text is laid out before drawing, and the overflow is computed.
inline constexpr std::uint32_t kTxeLayOutBeforeDrawing = 0x2000;
inline constexpr std::uint32_t kTxeWideNames = 0x4000;
inline constexpr std::uint32_t kTxeSavingWithoutLines = 0x8000;
inline constexpr std::uint32_t kTxeBlinksWhenCaretOff = 0x10000;
inline constexpr std::uint32_t kTxeInputRefused = 0x40000;  // while a click is tracked
inline constexpr std::uint32_t kTxeNoHorizontalToOffset = 0x80000;
inline constexpr std::uint32_t kTxeNoVerticalToOffset = 0x100000;
inline constexpr std::uint32_t kTxePageExtrasDue = 0x400000;
inline constexpr std::uint32_t kTxeWideText = 0x800000;
inline constexpr std::uint32_t kTxeSelectionHidden = 0x2000000;  // the program hides it while it redraws

inline constexpr int kTxeSubDocuments = 8;

struct txeDocument {
    txeGlobals* globals;
    std::int32_t formatVersion;
    std::uint32_t textEncoding;
    std::uint32_t documentWord6;
    std::uint32_t attributes;
    std::uint32_t attributes2;
    std::uint32_t sharingFlags;
    txeMemory ownerLink;
    std::uint32_t notSavedFlags;
    txeMemory self;
    std::int32_t textSize;
    txeOffsetPair firstClickUnit;
    txeOffsetPair lastClickUnit;
    std::int32_t tabBase;
    txePoint drawingOrigin;
    txePoint previousScrollPosition;
    txePoint scrollPosition;
    txePoint rememberedCaret;
    txePoint caretPlaceInView;
    txeRect extent;
    std::int32_t firstTextTop;
    std::int32_t lastBlockBottom;
    std::uint32_t documentWord8;
    std::int32_t anchorOffset;
    txeScaling scaling;  // its factor is the working factor
    txeColor backgroundColor;
    std::uint32_t resolutionWord;
    std::int32_t scaleFactor;  // as set
    std::int16_t scrollUnits[4];
    std::uint16_t scrollBarValues[4];
    std::uint16_t insertionStyle;
    std::uint16_t selectionRangeCount;
    txeDrawMode keyBufferDrawMode;  // kTxeDrawNone while the key buffer is empty
    txeDrawMode autoScrollDrawMode;
    std::uint32_t documentWord10;
    std::int32_t horizontalScrollMask;
    std::int32_t verticalScrollMask;
    std::int32_t rememberedExtent[4];
    txeGraphicDevice device;
    txeMemory selfAgain;
    txeMemory selectionPoints;
    txeMemory visibleArea;
    txeMemory exclusionArea;
    txeMemory pageArea;
    txeMemory highlight;
    txeMemory previousHighlight;
    std::int32_t forcedBreakOffset;
    txePoint visibleAreaOrigin;
    txeMemory blocks;
    txeMemory blocksAgain;
    txeMemory styles;
    txeMemory paragraphs;
    txeMemory fonts;
    txeMemory firstMarks;
    txeMemory secondMarks;
    txeMemory styleRuns;
    txeMemory paragraphRuns;
    txeMemory names;
    txeMemory thirdRuns;
    txeHookTable hooks;
    std::uint32_t lastBlinkTime;
    std::int32_t insertedSinceRebalance;
    std::int32_t overflow;
    txeMemory linkedDocument;
    std::int32_t changeCounter;
    txeMemoryTag memoryTag;
    txeMemory keyBuffer;
    txeMemory textRanges;
    txeMemory valueListA;
    txeLayoutRecord layout;
    txeMemory valueListB;
    txeMemory byteArray;
    txeMemory inputMethod;  // none in this system
    std::int32_t lastSystemDirection;
    std::int32_t lastEmbeddedObject;
    std::uint32_t applicationValues[2];
    txeMemory subDocuments[kTxeSubDocuments];
    std::uint32_t textSourceReference;
    txeIoProc textReadProc;
    const std::uint8_t* highCharacterTable;
    void* owner;
    // Auto-scrolling of the click being tracked: steps taken and the tick of the last one.
    std::int32_t autoScrollSteps;
    std::uint32_t lastAutoScrollTick;
    // Pages the text covered when the page extras were last drawn.
    std::int32_t pageCount;
    // The click being tracked went to the object whose segment starts at the offset.
    bool clickOnObject;
    std::int32_t objectClickOffset;
    // The block whose lines are being built, plus one; 0 while none is.
    std::int32_t blockInBuild;
    // While a block's lines are built, the break classes of byte values found so far (256 entries), for the word
    // break hook; null otherwise.
    std::uint32_t* breakClasses;
    // The rows of the device that redisplays painted since they were last taken; none while bottom <= top.
    std::int32_t redrawnTop;
    std::int32_t redrawnBottom;
    // The redisplay an edit asks for paints nothing and only notes its rows, for a caller that repaints them.
    bool editRowsOnly;
};

// Name list entries (file key 23).
struct txeNameEntry {
    std::uint8_t name[64];
    std::int16_t values[2];
};

// ---------------------------------------------------------------------------------------------------------------
// Shapes

// A shape walk: begun with a use of the shape, which the walker's owner ends.
struct txeShapeWalk {
    txeMemory shape;
    std::int16_t count;
    txeRect* rects;   // rectangle 1
    txeRect* bounds;  // record 0
};

// ---------------------------------------------------------------------------------------------------------------
// Embedded objects

struct txeEmbedObject;
// (document, object, kind, command, application reference, first argument, second argument) -> result.
using txeEmbedCallback = std::int32_t (*)(txeDocument*, txeEmbedObject*, std::int32_t kind, std::int16_t command,
                                          std::uint32_t applicationReference, void* first, void* second);
using txeEmbedNotifyProc = void (*)(txeDocument*, txeMemory object, std::int16_t event);

// ---------------------------------------------------------------------------------------------------------------
// Globals

struct txeFileHandler {
    std::int16_t key;
    std::uint16_t flags;  // 0x1 standard write handler, 0x2 standard read handler
    txeFileHandlerProc readHandler;
    txeFileHandlerProc writeHandler;
    txeIoProc readIo;
    txeIoProc writeIo;
};

struct txeBlockCache {
    txeMemory positions;  // 32-bit values
    std::int32_t start;   // -1 when empty
    std::int32_t end;
    txeMemoryTag tag;
    std::int32_t uses;
    std::uint32_t lastClaim = 0;  // later claims have higher numbers
};

inline constexpr int kTxeCharacterCodes = 14;
inline constexpr int kTxeSpecialCharacters = 17;

// The globals' character codes, numbered from 1 as they are listed.
inline constexpr int kTxeParagraphEndCode = 1;
inline constexpr int kTxeLineEndCode = 2;
inline constexpr int kTxeTabCode = 3;
inline constexpr int kTxeOptionalBreakCode = 4;
inline constexpr int kTxeBackspaceCode = 5;
inline constexpr int kTxePageBreakCode = 6;
inline constexpr int kTxeColumnBreakCode = 7;
inline constexpr int kTxeLeftArrowCode = 8;
inline constexpr int kTxeRightArrowCode = 9;
inline constexpr int kTxeUpArrowCode = 10;
inline constexpr int kTxeDownArrowCode = 11;
inline constexpr int kTxeDeleteCode = 12;
inline constexpr int kTxeIgnoredCode = 14;  // typed input equal to it is not inserted

// The globals' special characters, numbered from 1 likewise.
inline constexpr int kTxeHyphenSpecial = 1;
inline constexpr int kTxeDecimalPointSpecial = 2;
inline constexpr int kTxeStraightSingleSpecial = 10;
inline constexpr int kTxeLeftSingleSpecial = 12;  // then the right single, left double and right double quotes
inline constexpr int kTxeLeftDoubleSpecial = 14;
inline constexpr int kTxeRightDoubleSpecial = 15;
inline constexpr int kTxeReplacementSpecial = 17;  // stands for a byte the high-character table maps to 0
inline constexpr int kTxeHookCount = 33;

// The classes of byte values that line building has learnt, in the styles where a byte's class is the same wherever
// it stands, with the character codes and special characters they were learnt under: those alone decide them.
struct txeLearntClasses {
    std::int16_t characterCodes[kTxeCharacterCodes];
    std::uint8_t specialCharacters[kTxeSpecialCharacters][4];
    std::uint32_t layout[256];  // under the mask layout asks, as the layout state's byte classes
    std::uint32_t breaks[256];  // under the break mask, as its break classes
};

struct txeGlobals {
    txeMemoryGlobals* memory;
    std::int32_t settingA;
    std::int32_t maximumBlockSize;
    std::int32_t minimumSpanWidth;
    std::int32_t defaultTabSpacing;
    std::int16_t characterCodes[kTxeCharacterCodes];
    std::uint8_t specialCharacters[kTxeSpecialCharacters][4];
    txeFontRecord defaultFont;
    txeStyleRecord defaultStyle;
    txeParRecord defaultParagraph;
    txeStyleProcs defaultStyleProcs;
    txeParProcs defaultParProcs;
    txeColor defaultBackground;
    txeColor defaultColor;
    std::uint8_t bulletCharacter[4];
    txeHookTable defaultHooks;
    txeMemory handlerList;
    txeMemory emptyShape;
    txeGraphicDevice device;
    std::int32_t platformVersion;
    txePlatformPort offscreen;
    txePlatformPort measuringPort;
    txePlatformPort measuringSavedPort;  // the port current when the outermost measuring scope began
    std::int32_t measuringDepth;
    std::int16_t colorText;  // 1: text colour and character extra reach the port
    std::int16_t forcedMode;  // 1: text is drawn as in draw mode 3 whatever the mode asked
    std::int16_t symbolFont;  // the family of invisible characters' symbols; 0 the system font
    txeBlockCache blockCaches[3];
    txeDocumentEventProc documentEvent;
    txeGraphicDevice* currentDevice;
    txeMemory scratchText;  // the case-converted text of the last drawn segment
    txeEmbedCallback embedCallback;  // for objects read from files; null: the engine's default
    txeEmbedNotifyProc embedNotify;
    txeStylePrepareProc prepareInsertedStyle;
    txeLearntClasses learntClasses;
};

// Records are moved as bytes between memory arrays and files.
static_assert(std::is_trivially_copyable_v<txeStyleRecord>);
static_assert(std::is_trivially_copyable_v<txeParRecord>);
static_assert(std::is_trivially_copyable_v<txeDocument>);
static_assert(std::is_trivially_copyable_v<txeTextBlock>);

// ---------------------------------------------------------------------------------------------------------------
// Memory arrays

// The header in front of the records of every memory array.
struct txeMemoryHeader {
    std::uint16_t recordSize;
    std::int16_t extraCount;
    std::int32_t recordCount;
    std::int32_t allocatedCount;
    std::int32_t slot;
    std::uint16_t useCount;
    std::uint16_t flags;
    txeMemoryTag tag;
    std::int32_t accessCount;
    txeMemoryGlobals* owner;
};

// Memory flag bits.
inline constexpr std::uint16_t kTxePriorityMask = 0x00FF;
inline constexpr std::uint16_t kTxeReloadNesting = 0x0F00;
inline constexpr std::uint16_t kTxeReloadStep = 0x0100;
inline constexpr std::uint16_t kTxeDiscardable = 0x2000;
inline constexpr std::uint16_t kTxePurged = 0x8000;

struct txeMemoryBlock;  // the memory arrays' own, seen only by their inline accessors
struct txeTryFrame;

// The one record per process that owns every memory array and the try-frame chain.
struct txeMemoryGlobals {
    std::uint16_t signature;
    std::uint16_t setting;
    txeMemoryBlock** arrayList;  // one slot per array, null when free
    std::int32_t arraySlots;
    bool hasReserve;
    std::int32_t freeSlot;
    std::int32_t byteTotal;
    std::int32_t maximum;
    std::int32_t margin;
    txeFailureProc failureProc;
    txePurgeProc purgeProc;
    txeFreeMemoryProc freeMemoryProc;
    std::uint32_t purgeReference;
    txeMemory scratchFreeMap;
    txeMemory documentList;
    txeMemoryTag lastTag;
    txeMemoryTag currentTag;
    std::int32_t throwArgument;
    txeTryFrame* topFrame;
    txeNoFrameHandler noFrameHandler;
    txeErrorCode lastError;
    std::uint16_t registryIndex;  // which process-wide entry names this record in handles
};
