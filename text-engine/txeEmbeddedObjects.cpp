/*
 * Keeps embedded objects as counted memory records that style records refer to, and carries them
 * to and from files. Creating, copying and deleting a style adjusts its object's count, and the
 * object is freed with its chain when the count reaches zero. Work that depends on the kind goes
 * through a callback: the object's own, else the one in the globals, else the default here. In a
 * file an object is named by a number that its styles hold too; reading turns those numbers back
 * into handles, and numbers left without an object are cleared last.
 */
#include "text-engine/txeEmbeddedObjects.h"

#include "text-engine/internal/txeEmbedProcs.h"
#include "text-engine/internal/txeEmbedShapes.h"
#include "text-engine/internal/txeFileRecords.h"
#include "text-engine/internal/txeStdFileHandlers.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The longest data that kinds 11 and 13 keep inside the record instead of in an array of their
// own.
constexpr std::int32_t kInlineTextBytes = 42;
// Written in place of a style number for an object that hangs on the one written just before it.
constexpr std::int32_t kChainIdentity = -1;
// Assumed for files too old to store a record version; it is low enough that no extra fields are
// looked for.
constexpr std::int32_t kAbsentVersion = 1;
constexpr std::int32_t kVersionSecondDataWord = 0x1FFFF;
constexpr std::int32_t kExtraGroup2Version = 3;
constexpr std::int32_t kExtraGroup3Version = 4;
constexpr std::int32_t kNoExtrasVersion = 2;

using Object = txeMemoryUse<txeEmbedObject>;

enum class Part { None, Control, Bitmap, Polygon, Value, Picture, DrawingList, Meta, Extras, Arrays, ExtrasArrays,
                  Word2, Values35 };

// Groups the kinds by the layout of the part that follows an object's common fields. Writing and
// reading both switch on it, so a kind moved to another group can no longer be read from files
// already written.
Part PartOf(std::int32_t kind)
{
    switch (kind) {
    case 4:
        return Part::Control;
    case 5:
        return Part::Bitmap;
    case 6:
        return Part::Polygon;
    case 7:
        return Part::Value;
    case 8:
        return Part::Picture;
    case 10:
        return Part::DrawingList;
    case 9:
        return Part::Meta;
    case 11:
    case 12:
    case 13:
    case 28:
    case 29:
    case 36:
        return Part::Arrays;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
        return Part::ExtrasArrays;
    case 21:
    case 22:
        return Part::Extras;
    case 23:
    case 24:
        return Part::Word2;
    case 35:
        return Part::Values35;
    default:
        return Part::None;
    }
}

bool HasBytes(txeMemory array)
{
    // No array and an empty array count alike as no data; the size is asked only of a real handle.
    return array != kTxeNoMemory && txeGetMemorySize(array) > 0;
}

// A plain mouse down selects the object, except for kinds that take their clicks themselves; every mouse command is
// answered with the object's number.
std::int32_t ClickObject(txeDocument* document, const txeEmbedObject& object, std::int32_t kind,
                         std::int16_t command, const txeEmbedClick& click)
{
    // The number is kept in the style, so an object no style has been linked to answers 0.
    if (!object.styleLink)
        return 0;
    // Read first: selecting lays lines out, which may move the memory the object lies in.
    const auto number = static_cast<std::int32_t>(object.styleLink->refWords[kTxeEmbedNumberWord]);
    if (command == kTxeEmbedMouseDown && kind != 4 && kind != 28 && kind != 29)
        txeSelectOffsets(document->self, click.offset, click.offset + 2, kTxeClickCharacters, txeDraw::Yes);
    return number;
}

// Kinds whose part is fields alone always write it.
std::uint32_t DataWordToWrite(const txeEmbedObject& object)
{
    // A zero here makes PackObject leave the part out, and ReadObject then expects none. Kind 7
    // has no part, so its word is free to be the value itself, zero included.
    switch (PartOf(txeEmbedKind(object))) {
    case Part::Value:
        return object.dataWord;
    case Part::Extras:
    case Part::Word2:
    case Part::Values35:
    case Part::Control:
        return 1;
    default:
        return HasBytes(object.data) ? 1 : 0;
    }
}

// The extra fields live in the inline bytes, big-endian, at these offsets and widths.
struct ExtraField {
    std::int32_t offset;
    std::int32_t width;  // 2 or 4
};
constexpr ExtraField kExtraGroup1[] = {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 4}};
constexpr ExtraField kExtraGroup2[] = {{28, 4}, {32, 2}, {34, 2}, {36, 2}, {38, 2}};
constexpr ExtraField kExtraGroup3[] = {{40, 2}, {42, 2}};

std::int32_t GetBigEndian(const std::uint8_t* bytes, std::int32_t width)
{
    std::uint32_t value = 0;
    for (std::int32_t index = 0; index < width; ++index)
        value = value << 8 | bytes[index];
    // Two-byte fields are signed: FF FE gives 0xFFFE, which is returned as -2. PutBigEndian stores
    // -2 in two bytes as FF FE again.
    return width == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

void PutBigEndian(std::uint8_t* bytes, std::int32_t width, std::int32_t value)
{
    // Fills from the last byte back, taking the low eight bits each time; bits beyond the width
    // are dropped.
    for (std::int32_t index = width - 1; index >= 0; --index, value >>= 8)
        bytes[index] = static_cast<std::uint8_t>(value & 0xFF);
}

template <std::size_t N>
void PackExtraGroup(txeFileWalker* walker, const txeEmbedObject& object, const ExtraField (&group)[N])
{
    for (const ExtraField& field : group)
        txePackNumber(walker, field.width == 2 ? kTxeShort : kTxeLong,
                      GetBigEndian(object.inlineData + field.offset, field.width));
}

template <std::size_t N>
void UnpackExtraGroup(txeFileWalker* walker, txeEmbedObject* object, const ExtraField (&group)[N])
{
    // Values are stored back in big-endian form, so the inline bytes look the same on a machine of
    // either byte order.
    for (const ExtraField& field : group)
        PutBigEndian(object->inlineData + field.offset, field.width, txeUnpackNumber(walker));
}

void PackExtras(txeFileWalker* walker, const txeEmbedObject& object)
{
    // All three groups are written in this order. The reader judges by the record version how many
    // to expect, so a further group needs a higher version as well.
    PackExtraGroup(walker, object, kExtraGroup1);
    PackExtraGroup(walker, object, kExtraGroup2);
    PackExtraGroup(walker, object, kExtraGroup3);
}

void UnpackExtras(txeFileWalker* walker, txeEmbedObject* object, std::int32_t recordVersion)
{
    // Versions 1 and 2 have no extra fields, 3 has the first group, 4 adds the second and 5 the
    // third. Groups that are not read keep what the inline bytes, unpacked earlier, already hold.
    if (recordVersion <= kNoExtrasVersion)
        return;
    UnpackExtraGroup(walker, object, kExtraGroup1);
    if (recordVersion > kExtraGroup2Version)
        UnpackExtraGroup(walker, object, kExtraGroup2);
    if (recordVersion > kExtraGroup3Version)
        UnpackExtraGroup(walker, object, kExtraGroup3);
}

void PackDataArrays(txeFileWalker* walker, const txeEmbedObject& object)
{
    // An empty array is written as none, so it comes back as no array at all.
    txePackArray(walker, HasBytes(object.data) ? object.data : kTxeNoMemory);
    txePackArray(walker, HasBytes(object.secondData) ? object.secondData : kTxeNoMemory);
}

void PackPart(txeFileWalker* walker, const txeEmbedObject& object)
{
    // The order of the tokens in each case is the file's layout; nothing in the stream names them,
    // so UnpackPart has to take them in the same order.
    switch (PartOf(txeEmbedKind(object))) {
    case Part::Control:
        // A control's reference is this session's; the reader makes its own.
        txePackNumber(walker, kTxeLong, 0);
        break;
    case Part::Bitmap:
        PackExtras(walker, object);
        // The reader throws this count away. It uses the second one, below, only to learn whether
        // a second array follows.
        txePackNumber(walker, kTxeLong, txeGetRecordCount(object.data));
        txePackArray(walker, object.data);
        txePackNumber(walker, kTxeLong, HasBytes(object.secondData) ? txeGetRecordCount(object.secondData) : 0);
        txePackArray(walker, HasBytes(object.secondData) ? object.secondData : kTxeNoMemory);
        break;
    case Part::Polygon:
        txePackPolygon(walker, object.data);
        break;
    case Part::Picture:
        PackExtras(walker, object);
        txePackArray(walker, object.data);
        break;
    case Part::DrawingList:
        PackExtras(walker, object);
        txePackDrawingList(walker, object.data);
        break;
    case Part::Meta:
        txePackArray(walker, object.data);
        break;
    case Part::Arrays:
        PackDataArrays(walker, object);
        break;
    case Part::ExtrasArrays:
        PackExtras(walker, object);
        PackDataArrays(walker, object);
        break;
    case Part::Extras:
        PackExtras(walker, object);
        break;
    case Part::Word2:
        txePackNumber(walker, kTxeLong, static_cast<std::int32_t>(object.objectWord2));
        txePackValues(walker, object.kindValues, 2);
        break;
    case Part::Values35:
        txePackValues(walker, object.kindValues, 4);
        txePackNumber(walker, kTxeLong, static_cast<std::int32_t>(object.objectWord3));
        break;
    case Part::Value:
    case Part::None:
        break;
    }
}

txeMemory NewDataArray(txeMemoryGlobals* memory, const txeEmbedObject& object)
{
    // The array carries the object's tag, not the current one, so the object's memory is grouped
    // together.
    return txeAllocMemoryWithTag(memory, 1, 0, 0, txeClearRecords::Yes, object.tag);
}

// The next bytes token into a new array of the object's; none when the token is absent.
txeMemory UnpackDataArray(txeFileWalker* walker, txeMemoryGlobals* memory, const txeEmbedObject& object)
{
    std::int32_t length = 0;
    // The token is looked at before anything is allocated, so an absent one costs no array.
    if (!txePeekBytes(walker, &length))
        return kTxeNoMemory;
    const txeMemory array = NewDataArray(memory, object);
    txeUnpackMemory(walker, array);
    return array;
}

void UnpackPart(txeFileWalker* walker, txeMemoryGlobals* memory, txeEmbedObject* object,
                std::uint32_t secondDataWord, std::int32_t recordVersion)
{
    // Used by the kinds with two plain arrays. A bitmap has a count of its own in the stream for
    // the same question.
    const bool second = secondDataWord != 0;
    switch (PartOf(txeEmbedKind(*object))) {
    case Part::Control:
        // The number is read only to move past it.
        static_cast<void>(txeUnpackNumber(walker));
        break;
    case Part::Bitmap:
        UnpackExtras(walker, object, recordVersion);
        static_cast<void>(txeUnpackNumber(walker));
        object->data = UnpackDataArray(walker, memory, *object);
        if (txeUnpackNumber(walker) != 0)
            object->secondData = UnpackDataArray(walker, memory, *object);
        break;
    case Part::Polygon:
        object->data = txeUnpackPolygon(walker, memory, object->tag);
        break;
    case Part::Picture:
    case Part::Meta:
        UnpackExtras(walker, object, recordVersion);
        object->data = UnpackDataArray(walker, memory, *object);
        break;
    case Part::DrawingList:
        UnpackExtras(walker, object, recordVersion);
        object->data = txeUnpackDrawingList(walker, memory, object->tag);
        break;
    case Part::Arrays:
        object->data = UnpackDataArray(walker, memory, *object);
        object->secondData = second ? UnpackDataArray(walker, memory, *object) : kTxeNoMemory;
        break;
    case Part::ExtrasArrays:
        UnpackExtras(walker, object, recordVersion);
        object->data = UnpackDataArray(walker, memory, *object);
        object->secondData = second ? UnpackDataArray(walker, memory, *object) : kTxeNoMemory;
        break;
    case Part::Extras:
        UnpackExtras(walker, object, recordVersion);
        break;
    case Part::Word2:
        object->objectWord2 = static_cast<std::uint32_t>(txeUnpackNumber(walker));
        txeUnpackValues(walker, object->kindValues, 2);
        break;
    case Part::Values35:
        txeUnpackValues(walker, object->kindValues, 4);
        object->objectWord3 = static_cast<std::uint32_t>(txeUnpackNumber(walker));
        break;
    case Part::Value:
    case Part::None:
        break;
    }
}

} // namespace

std::int32_t txeDefaultEmbedCallback(txeDocument* document, txeEmbedObject* object, std::int32_t kind,
                                     std::int16_t command, std::uint32_t, void* first, void*)
{
    if (command >= kTxeEmbedMouseDown && command <= kTxeEmbedShiftMouseDown)
        return ClickObject(document, *object, kind, command, *static_cast<const txeEmbedClick*>(first));
    if (command == kTxeEmbedDraw) {
        txeDrawEmbed(*object, *static_cast<const txeRect*>(first));
    } else if (command == kTxeEmbedDispose) {
        // Both handles are set to none after the release, so a second dispose command finds
        // nothing to free.
        txeDisposeMemoryIfAny(object->data);
        txeDisposeMemoryIfAny(object->secondData);
        object->data = object->secondData = kTxeNoMemory;
    } else if (command == kTxeEmbedDuplicate) {
        // On entry the record still holds the original's handles, which are replaced one by one.
        // If the second copy fails, the first is already this object's own and the second still
        // equals the original's; Duplicate tells them apart that way.
        object->data = HasBytes(object->data) ? txeDuplicateMemory(object->data) : kTxeNoMemory;
        object->secondData = HasBytes(object->secondData) ? txeDuplicateMemory(object->secondData) : kTxeNoMemory;
    }
    return 0;
}

namespace {

// A 16.16 number to the nearest whole unit, halves up.
std::int32_t RoundedFixed(std::int64_t fixed)
{
    // 0x18000, which is 1.5, becomes 0x20000 and gives 2; -1.5 gives -1.
    return static_cast<std::int32_t>((fixed + 0x8000) >> 16);
}

std::int32_t Tell(txeDocument* document, txeEmbedObject* object, std::int16_t command, void* first, void* second)
{
    // Every command sent through here uses the object's present kind and its application
    // reference, so a callback shared by several objects can tell them apart.
    return txeEmbedCallbackOf(document->globals, *object)(document, object, txeEmbedKind(*object), command,
                                                  object->applicationReference, first, second);
}

txeMemory MakeObject(txeMemoryGlobals* memory, std::uint32_t typeWord)
{
    // The current tag is put back after the new one is made, so later allocations are not filed
    // under this object.
    const txeMemoryTag current = memory->currentTag;
    const txeMemoryTag tag = txeNewMemoryTag(memory);
    memory->currentTag = current;
    const txeMemory handle = txeAllocMemoryWithTag(memory, sizeof(txeEmbedObject), 1, 0, txeClearRecords::Yes, tag);
    Object object(handle);
    object->recordVersion = kTxeEmbedVersion;
    object->typeWord = typeWord;
    object->tag = tag;
    // A held object starts with a reference no style owns, so it survives the release of its last
    // style. Others start at zero and wait for a style to count itself.
    object->referenceCount = typeWord & kTxeEmbedHeld ? 1 : 0;
    return handle;
}

void Release(txeMemory handle, std::int32_t references)
{
    std::int32_t left = 0;
    {
        // The use of the record ends with this block, before the object may be disposed.
        Object object(handle);
        object->referenceCount -= references;
        left = object->referenceCount;
    }
    if (left <= 0)
        txeDisposeEmbed(handle);
}

// A copy of the object and its chain that nothing refers to yet; the callback copies the data (command 13).
txeMemory Duplicate(txeDocument* document, txeMemory handle, std::int32_t reason)
{
    txeMemoryGlobals* memory = document->globals->memory;
    const txeEmbedObject original = Object(handle)[0];
    const txeMemory copy = MakeObject(memory, original.typeWord);
    txeTryOrRelease(
        memory,
        [&] {
            Object object(copy);
            const txeMemoryTag tag = object->tag;
            *object.get() = original;
            object->tag = tag;
            object->referenceCount = 0;
            object->chainLink = kTxeNoMemory;
            Tell(document, object.get(), kTxeEmbedDuplicate, &reason, nullptr);
            // The chain is copied link by link through recursion, so the two chains share no
            // object.
            if (original.chainLink != kTxeNoMemory)
                object->chainLink = Duplicate(document, original.chainLink, reason);
        },
        [&] {
            // Data the callback has not copied yet are still the original's.
            {
                Object object(copy);
                // Without this the disposal below would free arrays the original still uses.
                // Handles that already differ are the copy's own and are freed with it.
                if (object->data == original.data)
                    object->data = kTxeNoMemory;
                if (object->secondData == original.secondData)
                    object->secondData = kTxeNoMemory;
            }
            txeDisposeEmbed(copy);
        });
    return copy;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

void PackObject(txeFileWalker* walker, const txeEmbedObject& object, std::int32_t identity)
{
    // The identity comes first, then the version the reader needs before it can interpret the
    // rest.
    txePackNumber(walker, kTxeLong, identity);
    txePackNumber(walker, kTxeLong, kTxeEmbedVersion);
    txePackNumber(walker, kTxeLong, static_cast<std::int32_t>(object.typeWord));
    for (const std::int32_t value : {object.width, object.height, object.descent,
                                     static_cast<std::int32_t>(object.objectWord),
                                     static_cast<std::int32_t>(object.userWord),
                                     static_cast<std::int32_t>(object.applicationReference)})
        txePackNumber(walker, kTxeLong, value);
    const std::uint32_t dataWord = DataWordToWrite(object);
    txePackNumber(walker, kTxeLong, static_cast<std::int32_t>(dataWord));
    // A flag only: it tells the reader whether the second array is there.
    txePackNumber(walker, kTxeLong, HasBytes(object.secondData) ? 1 : 0);
    txePackValues(walker, object.insets, 4);
    // Inline and block bytes are written for every kind, even when no part follows, so short text
    // kept inline needs no array in the file.
    txePackBytes(walker, object.inlineData, kTxeInlineDataBytes);
    txePackBytes(walker, object.block, kTxeEmbedBlockBytes);
    if (dataWord != 0)
        PackPart(walker, object);
}

txeErrorCode WriteObject(txeDocument* document, txeMemory handle, std::int32_t identity, txeIoProc headerIo,
                         txeIoProc dataIo, std::int32_t* position, txeMemory reference)
{
    txeMemoryGlobals* memory = document->globals->memory;
    const txeMemory buffer = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
    const txeMemory appData = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
    txeErrorCode code = 0;
    // A raised failure is turned into the returned code, so the two buffers below are released on
    // either path.
    txeTry(
        memory,
        [&] {
            txeFileWalker walker;
            txeInitFileWalker(&walker, 0, buffer);
            {
                Object object(handle);
                PackObject(&walker, *object.get(), identity);
                // The callback gets the address of a copy of the handle: it can fill the array but
                // cannot change which one is disposed at the end.
                txeMemory target = appData;
                Tell(document, object.get(), kTxeEmbedSave, &target, nullptr);
            }
            // The callback's own data go last, after all fields and the part, where ReadObject
            // looks for them.
            txePackArray(&walker, HasBytes(appData) ? appData : kTxeNoMemory);
            txeFinishItemData(&walker);
            txeEndFileWalker(&walker);
            txeMemoryUse<std::uint8_t> bytes(buffer);
            code = txeWriteItem(document, kTxeEmbedKey, bytes.get(), txeGetRecordCount(buffer), 0, headerIo,
                                dataIo, reference, position);
        },
        [&](txeErrorCode failure) { code = failure; });
    txeDisposeMemory(appData);
    txeDisposeMemory(buffer);
    return code;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

txeMemory ReadObject(txeDocument* document, txeFileWalker* walker, std::int32_t* identity)
{
    txeMemoryGlobals* memory = document->globals->memory;
    const std::int32_t version = document->formatVersion;
    *identity = txeUnpackNumber(walker);
    // Which fields exist depends on the document's format version, while the record version
    // decides only about the extra fields.
    const std::int32_t recordVersion = version > kTxeVersionBytesWords ? txeUnpackNumber(walker) : kAbsentVersion;
    // The type word is needed to make the record, since it decides whether the count starts at
    // one. From here a failure while reading disposes the object.
    const txeMemory handle = MakeObject(memory, static_cast<std::uint32_t>(txeUnpackNumber(walker)));
    txeTryOrRelease(
        memory,
        [&] {
            Object object(handle);
            object->width = txeUnpackNumber(walker);
            object->height = txeUnpackNumber(walker);
            object->descent = txeUnpackNumber(walker);
            object->objectWord = static_cast<std::uint32_t>(txeUnpackNumber(walker));
            object->userWord = static_cast<std::uint32_t>(txeUnpackNumber(walker));
            object->applicationReference = static_cast<std::uint32_t>(txeUnpackNumber(walker));
            const std::uint32_t dataWord = static_cast<std::uint32_t>(txeUnpackNumber(walker));
            // Older files have no such word. Assuming 1 makes the reader look for a second array,
            // and an absent token still gives none.
            const std::uint32_t secondDataWord =
                version > kVersionSecondDataWord ? static_cast<std::uint32_t>(txeUnpackNumber(walker)) : 1;
            // For kind 7 the word is the value and is kept; for the others it only says whether a
            // part follows.
            object->dataWord = txeEmbedKind(*object.get()) == 7 ? dataWord : 0;
            txeUnpackValues(walker, object->insets, 4);
            txeUnpackBytes(walker, object->inlineData, kTxeInlineDataBytes);
            if (version > kTxeVersionBytesWords)
                txeUnpackBytes(walker, object->block, kTxeEmbedBlockBytes);
            if (dataWord != 0)
                UnpackPart(walker, memory, object.get(), secondDataWord, recordVersion);
            std::int32_t length = 0;
            const std::uint8_t* appData = txePeekBytes(walker, &length);
            // Told last, when the fields and arrays are in place, so the callback can rely on them
            // while it takes in its own data.
            Tell(document, object.get(), kTxeEmbedRead, const_cast<std::uint8_t*>(appData), &length);
            // The record now has the present layout, whatever version it was read from.
            object->recordVersion = kTxeEmbedVersion;
        },
        [&] { txeDisposeEmbed(handle); });
    return handle;
}

// The number of styles that now refer to the object.
std::int32_t LinkStyles(txeDocument* document, txeMemory handle, std::int32_t identity)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    std::int32_t linked = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        txeStyleRecord style;
        txeGetRecord(document->styles, index, &style);
        // Before linking, the style's word is a file number; afterwards it is a handle. The linked
        // flag separates the two, so a handle that happens to equal a later object's number is not
        // taken for it. Number 0 means no object.
        if (identity == 0 || style.refWords[kTxeEmbedReferenceWord] != static_cast<std::uint32_t>(identity) ||
            (style.styleFlags & kTxeStyleEmbedLinked))
            continue;
        txeAttachEmbed(document, &style, handle);
        style.styleFlags |= kTxeStyleEmbedLinked;
        style.clusterExtra = 1;
        {
            Object object(handle);
            Tell(document, object.get(), kTxeEmbedLinked, &index, &style);
        }
        // The local copy is stored back only after the callback has seen it, so changes the
        // callback makes to the style are kept.
        txeMemoryUse<txeStyleRecord>(document->styles)[index] = style;
        ++linked;
    }
    return linked;
}

} // namespace

txeEmbedCallback txeEmbedCallbackOf(const txeGlobals* globals, const txeEmbedObject& object)
{
    if (object.callback)
        return object.callback;
    // The globals may be null, in which case the default answers.
    return globals && globals->embedCallback ? globals->embedCallback : txeDefaultEmbedCallback;
}

std::int32_t txeEmbedKind(const txeEmbedObject& object)
{
    return static_cast<std::int32_t>(object.typeWord & 0xFFFF);
}

txeMemory txeNewEmbed(txeGlobals* globals, std::int32_t kind, const void* data, std::int32_t length,
                      std::uint32_t typeFlags, std::int32_t descentPercentage, std::uint32_t applicationReference,
                      bool held)
{
    txeMemoryGlobals* memory = globals->memory;
    // The low half of the type word is the kind and the high half the flags: flags 0x20000 with
    // kind 5 give 0x20005. Low bits in the caller's flags are dropped so they cannot alter the
    // kind.
    const txeMemory handle =
        MakeObject(memory, (typeFlags & 0xFFFF0000u) | static_cast<std::uint32_t>(kind & 0xFFFF) |
                               (held ? kTxeEmbedHeld : 0));
    txeTryOrRelease(
        memory,
        [&] {
            Object object(handle);
            object->applicationReference = applicationReference;
            if (descentPercentage < 0)
                object->descent = RoundedFixed(-static_cast<std::int64_t>(descentPercentage));
            if (kind == 7) {
                // For kind 7 the length argument is the value to keep, and the data pointer is not
                // looked at.
                object->dataWord = static_cast<std::uint32_t>(length);
                return;
            }
            if (!data || length <= 0)
                return;
            // For these two kinds 42 bytes still fit inline, while 43 go to an array.
            if ((kind == 11 || kind == 13) && length <= kInlineTextBytes) {
                std::memcpy(object->inlineData, data, static_cast<std::size_t>(length));
                return;
            }
            object->data = txeAllocMemoryWithTag(memory, 1, length, 0, txeClearRecords::No, object->tag);
            std::memcpy(txeMemoryUse<std::uint8_t>(object->data).get(), data, static_cast<std::size_t>(length));
            object->userWord = static_cast<std::uint32_t>(length);
        },
        [&] { txeDisposeEmbed(handle); });
    return handle;
}

void txeDisposeEmbed(txeMemory handle)
{
    txeMemory chain = kTxeNoMemory;
    {
        Object object(handle);
        // The default is called directly, so an application's callback is not told. The null
        // document is allowed because the dispose command touches only the object's fields.
        txeDefaultEmbedCallback(nullptr, object.get(), txeEmbedKind(*object.get()), kTxeEmbedDispose, 0, nullptr,
                                nullptr);
        // The link is taken while the record still exists; the rest of the chain follows once this
        // record is gone. The reference count is not looked at, so the caller must know that
        // nothing refers to the object.
        chain = object->chainLink;
    }
    txeDisposeMemory(handle);
    if (chain != kTxeNoMemory)
        txeDisposeEmbed(chain);
}

void txeAttachEmbed(txeDocument*, txeStyleRecord* style, txeMemory handle)
{
    // The word is overwritten without releasing anything. LinkStyles relies on that, as the old
    // content there is a file number and not a handle.
    style->refWords[kTxeEmbedReferenceWord] = handle;
    txeInstallEmbedProcs(&style->styleProcs);
    ++Object(handle)->referenceCount;
}

txeDocument* txeEmbedRecordCreated(txeDocument* document, txeStyleRecord* style, std::int32_t notice)
{
    txeMemory handle = style->refWords[kTxeEmbedReferenceWord];
    if (handle == kTxeNoMemory)
        return document;
    // A copy-on-write object that something already refers to is duplicated when a record is set,
    // so the new style gets its own. The copy starts at zero references and the line below makes
    // it one; in all other cases the style joins the existing object's count.
    if (notice == kTxeSetRecordNotice && (Object(handle)->typeWord & kTxeEmbedCopyOnWrite) &&
        Object(handle)->referenceCount > 0) {
        handle = Duplicate(document, handle, notice);
        style->refWords[kTxeEmbedReferenceWord] = handle;
    }
    ++Object(handle)->referenceCount;
    return document;
}

txeDocument* txeEmbedRecordDeleted(txeDocument* document, txeStyleRecord* style, std::int32_t)
{
    const txeMemory handle = style->refWords[kTxeEmbedReferenceWord];
    // The style lets go before the release, so it holds no handle to an object that the release
    // may free.
    style->refWords[kTxeEmbedReferenceWord] = 0;
    if (handle != kTxeNoMemory)
        Release(handle, 1);
    return document;
}

void txeInstallEmbedHandler(txeGlobals* globals, txeEmbedCallback callback, txeEmbedNotifyProc notify)
{
    // Only reading is registered under the key; txeWriteEmbeds does the writing. Either procedure
    // may be null, as the callback then falls back to the default and the notice is left out.
    txeInstallFileHandler(globals, kTxeEmbedKey, txeReadEmbedItem, nullptr, nullptr, nullptr);
    globals->embedCallback = callback;
    globals->embedNotify = notify;
}

std::uint32_t txeEmbedFileIdentity(const txeDocument* document, txeMemory handle)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        // The first style with the object decides, counted from one: styles at 4 and 9 sharing an
        // object both get 5. txeWriteEmbeds walks the table in the same order, so the object is
        // written under that number too, provided the table does not change in between.
        if (styles[index].refWords[kTxeEmbedReferenceWord] == handle)
            return static_cast<std::uint32_t>(index + 1);
    }
    return 0;
}

txeErrorCode txeWriteEmbeds(txeMemory handle, txeIoProc headerIo, txeIoProc dataIo, std::int32_t* position,
                            txeMemory reference)
{
    txeMemoryUse<txeDocument> document(handle);
    std::vector<txeMemory> written;
    const std::int32_t count = txeGetRecordCount(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        txeStyleRecord style;
        txeGetRecord(document->styles, index, &style);
        const txeMemory first = style.refWords[kTxeEmbedReferenceWord];
        // An object shared by several styles is written once, at the first of them.
        if (first == kTxeNoMemory || std::find(written.begin(), written.end(), first) != written.end())
            continue;
        written.push_back(first);
        std::int32_t identity = index + 1;
        // The head carries the style number and the objects behind it -1, so they must follow it
        // directly and in chain order.
        for (txeMemory object = first; object != kTxeNoMemory; object = Object(object)->chainLink) {
            const txeErrorCode code =
                WriteObject(document.get(), object, identity, headerIo, dataIo, position, reference);
            if (code != 0)
                return code;
            identity = kChainIdentity;
        }
    }
    return 0;
}

std::int32_t txeReadEmbedItem(txeDocument* document, std::int16_t key, void* data, void*, std::int32_t,
                              std::int32_t*)
{
    auto* arguments = static_cast<txeReadArguments*>(data);
    if (key != kTxeEmbedKey || !arguments || arguments->buffer == kTxeNoMemory)
        return 1;
    // Holds the object read last, kept by the caller from one item to the next; chained items need
    // it to find where they belong.
    auto* previous = static_cast<std::int32_t*>(arguments->extra);
    txeFileWalker walker;
    txeInitFileWalker(&walker, 0, arguments->buffer);
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            std::int32_t identity = 0;
            const txeMemory handle = ReadObject(document, &walker, &identity);
            txeEndFileWalker(&walker);
            bool kept = false;
            if (identity == kChainIdentity) {
                const txeMemory last = previous ? static_cast<txeMemory>(*previous) : kTxeNoMemory;
                // A chained object is hung on the one before it and then becomes the last itself,
                // so a row of -1 items builds the chain in file order. A place that is already
                // taken is not overwritten.
                if (last != kTxeNoMemory && Object(last)->chainLink == kTxeNoMemory) {
                    Object(last)->chainLink = handle;
                    kept = true;
                }
            } else {
                kept = LinkStyles(document, handle, identity) > 0;
            }
            // An object nothing refers to is freed at once rather than left to no owner.
            if (!kept) {
                txeDisposeEmbed(handle);
                // With the head gone, the chained items that follow have nothing to hang on and
                // are freed in turn, not attached to an earlier object.
                if (previous && identity != kChainIdentity)
                    *previous = 0;
                return;
            }
            if (previous)
                *previous = static_cast<std::int32_t>(handle);
            if (document->globals->embedNotify)
                document->globals->embedNotify(document, handle, 1);
        },
        [&] { txeEndFileWalker(&walker); });
    return 1;
}

void txeUnlinkUnreadEmbeds(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        txeStyleRecord& style = styles[index];
        // Meant for after the last object item: a word without the linked flag is still a file
        // number, and later code would take it for a handle. Run earlier, it would erase numbers
        // that items still to come need for their match.
        if (style.refWords[kTxeEmbedReferenceWord] != 0 && !(style.styleFlags & kTxeStyleEmbedLinked))
            style.refWords[kTxeEmbedReferenceWord] = 0;
    }
}
