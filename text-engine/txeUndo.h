// Undo records of the engine: what an action is about to change is kept (a copied-out document, deleted characters
// with their formats, formats, shapes or the layout), and performing the record puts it back and makes the record
// that redoes the action.
#pragma once

#include "text-engine/txeRecords.h"

// Kinds of undo records; a negative kind records the opposite action.
inline constexpr std::int16_t kTxeUndoTyping = 1;
inline constexpr std::int16_t kTxeUndoBackspace = 2;
inline constexpr std::int16_t kTxeUndoRanges = 3;
inline constexpr std::int16_t kTxeUndoForwardDelete = 4;
inline constexpr std::int16_t kTxeUndoInsertDocument = 5;
inline constexpr std::int16_t kTxeUndoFormats = 6;
inline constexpr std::int16_t kTxeUndoInsertCharacters = 7;
inline constexpr std::int16_t kTxeUndoPageArea = 8;
inline constexpr std::int16_t kTxeUndoVisibleArea = 9;
inline constexpr std::int16_t kTxeUndoExclusionArea = 10;
inline constexpr std::int16_t kTxeUndoLayout = 11;
inline constexpr std::int16_t kTxeUndoInsertObject = 12;
inline constexpr std::int16_t kTxeUndoInsertAt = 13;


// One saved character of a typing delete: its byte and its formats' places in the record's lists. A deleted
// paragraph break also keeps the format of the paragraph after it, which the join of the two paragraphs loses.
struct txeSavedCharacter {
    std::uint8_t byte;
    std::uint16_t style;
    std::uint16_t paragraph;
    std::uint16_t following;  // none unless a paragraph break
};

struct txeUndoRecord {
    std::int16_t kind;       // what txeUndoKind reports
    std::int16_t firstKind;  // what performing does
    txeMemory savedDocument;
    txeGlobals* globals;
    txeMemory characters;  // txeSavedCharacter
    txeMemory styles;
    txeMemory paragraphs;
    txeMemory ranges;  // the selection when prepared
    txeMemory savedShape;
    txeMemory savedValues;
    txeMemory savedLayout;
    std::int32_t firstOffset;
    std::int32_t endOffset;
    txeOffsetPair secondRange;  // text to remove before restoring
};

// What an action to record is about: the typing record to continue (kinds 1, 2, 4), the ranges about to change
// (kind 3, none: the selection), the document about to be inserted (kind 5), the number of characters and, for
// kind 13, the offset.
struct txeUndoArgument {
    txeMemory previous = kTxeNoMemory;
    txeMemory ranges = kTxeNoMemory;
    txeMemory document = kTxeNoMemory;
    std::int32_t offset = -1;
    std::int32_t count = 0;
};

// The record for an action about to happen (for typing, the previous record continued when it can be), or none on
// failure.
txeMemory txePrepareUndo(txeMemory document, std::int16_t kind, const txeUndoArgument& argument);
// Puts back what the record kept and, when asked, returns the record that redoes the action. The record itself stays
// the caller's to dispose.
txeMemory txePerformUndo(txeMemory document, txeMemory record, bool makeRedo, txeDrawMode drawMode);
std::int16_t txeUndoKind(txeMemory record);
// Nothing for none.
void txeDisposeUndo(txeMemory record);

// The document's style and paragraph runs, styles, paragraphs and fonts kept in a scratch document, and put back.
txeMemory txeSaveFormats(txeDocument* document);
void txeRestoreFormats(txeDocument* document, txeMemory saved);
