// Embedded objects: non-text things that sit in the text as two characters whose style refers to an object record,
// shared by reference count between the style records, and their key-20 file items.
//
// An object is a memory array of one txeEmbedObject; its handle is what a style's embedded-object reference holds.
// Handles and procedure words read from a file are never used as such: objects are made anew and linked to the
// styles that named them by the identity written with them.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr int kTxeEmbedCallbackWord = 3;
inline constexpr int kTxeEmbedNumberWord = 6;
inline constexpr int kTxeInlineDataBytes = 44;
inline constexpr int kTxeEmbedBlockBytes = 14;
inline constexpr std::int16_t kTxeEmbedVersion = 5;

// Callback commands the engine issues.
inline constexpr std::int16_t kTxeEmbedLinked = 0;
inline constexpr std::int16_t kTxeEmbedDraw = 1;
inline constexpr std::int16_t kTxeEmbedMeasured = 2;
inline constexpr std::int16_t kTxeEmbedPutIntoStyle = 3;
inline constexpr std::int16_t kTxeEmbedHit = 5;
inline constexpr std::int16_t kTxeEmbedActivated = 6;
inline constexpr std::int16_t kTxeEmbedDeactivated = 7;
inline constexpr std::int16_t kTxeEmbedMouseDown = 8;
inline constexpr std::int16_t kTxeEmbedMouseStillDown = 9;
inline constexpr std::int16_t kTxeEmbedMouseUp = 10;
inline constexpr std::int16_t kTxeEmbedShiftMouseDown = 11;
inline constexpr std::int16_t kTxeEmbedDispose = 12;
inline constexpr std::int16_t kTxeEmbedDuplicate = 13;
inline constexpr std::int16_t kTxeEmbedSave = 14;
inline constexpr std::int16_t kTxeEmbedRead = 15;

// Type-word flags.
inline constexpr std::uint32_t kTxeEmbedHeld = 1u << 18;
inline constexpr std::uint32_t kTxeEmbedCopyOnWrite = 1u << 19;
inline constexpr std::uint32_t kTxeEmbedShared = 1u << 28;

// Style flag: linked to an object during this read.
inline constexpr std::uint32_t kTxeStyleEmbedLinked = 0x200000;

struct txeEmbedObject {
    std::int16_t recordVersion;
    std::uint32_t typeWord;  // the kind in the low 16 bits
    std::int32_t width;
    std::int32_t minimumWidth;
    std::int32_t height;
    std::int32_t descent;
    std::uint32_t objectWord;
    std::uint32_t userWord;
    std::int32_t textMinimumWidth;
    std::int16_t insets[4];  // top, bottom, left, right
    std::uint32_t dataWord;  // kind 7: the data itself
    txeMemory data;
    txeMemory chainLink;
    txeMemory secondData;
    // Short texts, or the extra fields of the kinds that have them, stored big-endian so the bytes are the file's.
    std::uint8_t inlineData[kTxeInlineDataBytes];
    std::uint8_t block[kTxeEmbedBlockBytes];
    txeStyleRecord* styleLink;
    std::uint32_t applicationReference;
    std::uint32_t callbackReference;
    std::int32_t referenceCount;
    std::uint32_t objectWord2;
    std::uint32_t objectWord3;
    std::int16_t kindValues[4];
    txeEmbedCallback callback;  // null: the globals' default
    txeMemoryTag tag;           // the object's data arrays bear it
};

// What the mouse commands (8 to 11) hand the callback first: the point, the offset of the object's first character,
// the click phase and its modifiers.
struct txeEmbedClick {
    txePoint point;
    std::int32_t offset;
    std::int16_t phase;
    std::uint32_t modifiers;
};

std::int32_t txeEmbedKind(const txeEmbedObject& object);
// The object's own callback, else the globals' default, else the engine's.
txeEmbedCallback txeEmbedCallbackOf(const txeGlobals* globals, const txeEmbedObject& object);

// A new object of the kind with a copy of the data (text kinds of up to 42 bytes inline). A negative descent
// percentage (16.16) gives its magnitude as the descent.
txeMemory txeNewEmbed(txeGlobals* globals, std::int32_t kind, const void* data, std::int32_t length,
                      std::uint32_t typeFlags, std::int32_t descentPercentage, std::uint32_t applicationReference,
                      bool held);
// The engine's callback: draws the kind (1); on a mouse down (8) selects the object's two characters; answers the
// mouse commands (8 to 11) with the object's number; frees (12) and duplicates (13) the data; nothing on the others.
std::int32_t txeDefaultEmbedCallback(txeDocument* document, txeEmbedObject* object, std::int32_t kind,
                                     std::int16_t command, std::uint32_t applicationReference, void* first,
                                     void* second);
// Frees the object's data (command 12), its chain and its record.
void txeDisposeEmbed(txeMemory object);
// Style procedures of a style that refers to an object: one reference per record. A record stored for a change to a
// copy-on-write object that others already refer to gets a duplicate of the object.
txeDocument* txeEmbedRecordCreated(txeDocument* document, txeStyleRecord* style, std::int32_t notice);
txeDocument* txeEmbedRecordDeleted(txeDocument* document, txeStyleRecord* style, std::int32_t notice);
// Makes the style refer to the object, counting one reference.
void txeAttachEmbed(txeDocument* document, txeStyleRecord* style, txeMemory object);

// Installs the key-20 reader, the callback for objects read from files and the procedure told of each object read.
void txeInstallEmbedHandler(txeGlobals* globals, txeEmbedCallback callback, txeEmbedNotifyProc notify);
// The number a file names an object by, the same in its styles and its item on every write: one more than the index
// of the first style that refers to it. A handle lives one session, so it cannot serve.
std::uint32_t txeEmbedFileIdentity(const txeDocument* document, txeMemory handle);
// One key-20 item per distinct object of the style table, each chain after its first object.
txeErrorCode txeWriteEmbeds(txeMemory document, txeIoProc headerIo, txeIoProc dataIo, std::int32_t* position,
                            txeMemory reference);
std::int32_t txeReadEmbedItem(txeDocument* document, std::int16_t key, void* data, void* parameters,
                              std::int32_t value, std::int32_t* counter);
// Styles that still name an object no item of the read supplied refer to none.
void txeUnlinkUnreadEmbeds(txeDocument* document);
