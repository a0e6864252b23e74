/*
 * Holds one engine undo record until its disposal. Records are prepared before the edit changes
 * the text: PrepareTyping reads the present selection and works out in mEnd where the caret will
 * stand afterwards. CanExtend accepts later typing only at that position. Execute performs the
 * record and wraps the engine's answer in a new atom, while this atom still disposes of its own
 * record.
 */
#include "TxeText/Common/undo/OBTxeUndoAtom.h"

#include "Core/Common/base/OBKey.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeContentStamp.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeUndo.h"

#include <cctype>

namespace {

constexpr std::int32_t kLastControlCharacter = 127;

txeMemory NewRanges(txeOffsetPair range)
{
    return txeNewMemoryFromBuffer(OBTxeEngineGlobals()->memory, &range, sizeof range, 1);
}

} // namespace

OBTxeUndoAtom::OBTxeUndoAtom(std::int32_t kind, std::int32_t first, std::int32_t second, OBTxeText& text)
    : mText(text)
{
    switch (kind) {
    case 0:
        if (first != 0) {
            AddKey(first, second);
        } else if (second > 0) {
            // The engine records one typed character; the rest of the string widens the record.
            PrepareTyping(kTxeUndoTyping);
            // For 5 characters typed at offset 10, PrepareTyping brings mEnd to 11 and this call
            // to 15.
            Extend(second - 1);
        }
        break;
    case 1: {
        txeUndoArgument argument;
        argument.document = static_cast<txeMemory>(first);
        mRecord = txePrepareUndo(mText.EngineDocument(), kTxeUndoInsertDocument, argument);
        break;
    }
    case 2:
        Prepare(kTxeUndoFormats, -1, 0, kTxeNoMemory);
        break;
    case 3: {
        // An explicit range is wrapped in engine memory just for the call below and disposed of
        // after it; a negative start passes no ranges.
        const txeMemory ranges = first < 0 ? kTxeNoMemory : NewRanges({first, second});
        Prepare(kTxeUndoRanges, -1, 0, ranges);
        txeDisposeMemoryIfAny(ranges);
        break;
    }
    case 4:
        if (second < 0)
            Prepare(kTxeUndoInsertCharacters, -1, first, kTxeNoMemory);
        else
            Prepare(kTxeUndoInsertAt, second, first, kTxeNoMemory);
        break;
    case 5:
        Prepare(kTxeUndoInsertObject, -1, first, kTxeNoMemory);
        break;
    default:
        break;
    }
}

// mEnd stays -1, which no text offset equals, so an atom made from a finished record does not grow
// with new typing.
OBTxeUndoAtom::OBTxeUndoAtom(txeMemory record, OBTxeText& text) : mText(text), mRecord(record)
{
}

OBTxeUndoAtom::~OBTxeUndoAtom()
{
    txeDisposeUndo(mRecord);
}

void OBTxeUndoAtom::Prepare(std::int16_t kind, std::int32_t offset, std::int32_t count, txeMemory ranges)
{
    txeUndoArgument argument;
    argument.offset = offset;
    argument.count = count;
    argument.ranges = ranges;
    mRecord = txePrepareUndo(mText.EngineDocument(), kind, argument);
}

std::unique_ptr<OBUndoObject> OBTxeUndoAtom::Execute()
{
    if (!HasRecord())
        return nullptr;
    const txeMemory redo = txePerformUndo(mText.EngineDocument(), mRecord, true, kTxeDrawNone);
    OBTxeNoteUndoPerformed();
    mText.NotifyChanged(1, false);
    return std::make_unique<OBTxeUndoAtom>(redo, mText);
}

std::int32_t OBTxeUndoAtom::SelectionStart() const
{
    return mText.RangeOf(gSelectionRangeSpec).mStart;
}

bool OBTxeUndoAtom::CanExtend(std::int32_t offset) const
{
    const std::int16_t kind = txeUndoKind(mRecord);
    if (kind != kTxeUndoTyping && kind != -kTxeUndoTyping)
        return false;
    return (offset < 0 ? SelectionStart() : offset) == mEnd;
}

void OBTxeUndoAtom::Extend(std::int32_t count)
{
    if (HasRecord()) {
        txeMemoryUse<txeUndoRecord> record(mRecord);
        // The record's end moves only while it agrees with mEnd; mEnd itself moves in either case.
        if (record->endOffset == mEnd)
            record->endOffset += count;
    }
    mEnd += count;
}

bool OBTxeUndoAtom::TakesKey(std::int32_t keyID) const
{
    if (!CanExtend(-1))
        return false;
    switch (txeUndoKind(mRecord)) {
    case kTxeUndoTyping:
        return true;
    case kTxeUndoBackspace:
    case kTxeUndoForwardDelete:
        return keyID == OBKey::kDelete || keyID == OBKey::kForwardDelete;
    default:
        return false;
    }
}

void OBTxeUndoAtom::AddKey(std::int32_t keyID, std::int32_t character)
{
    const bool deleting = keyID == OBKey::kDelete || keyID == OBKey::kForwardDelete;
    // std::isprint and std::isspace are defined only for unsigned char values and EOF, hence the
    // cast. In the control range, 13 counts as a blank and is recorded, while 7 is dropped; a new
    // atom then has no record.
    const auto byte = static_cast<unsigned char>(character);
    // Control characters other than blanks type nothing.
    if (!deleting && character >= 0 && character <= kLastControlCharacter && !std::isprint(byte) &&
        !std::isspace(byte))
        return;
    PrepareTyping(keyID == OBKey::kDelete          ? kTxeUndoBackspace
                  : keyID == OBKey::kForwardDelete ? kTxeUndoForwardDelete
                                               : kTxeUndoTyping);
}

// With a caret at 5, a typed character gives an mEnd of 6 and Backspace 4; with 5 to 9 selected,
// Backspace gives 5. An atom that already has an end counts on from it, not from the selection.
void OBTxeUndoAtom::PrepareTyping(std::int16_t kind)
{
    const OBGenericRange<int> selection = mText.RangeOf(gSelectionRangeSpec);
    if (mEnd < 0)
        mEnd = selection.mStart;
    txeUndoArgument argument;
    // The present record goes in with the request and the answer replaces the handle, with no
    // disposal here.
    argument.previous = mRecord;
    mRecord = txePrepareUndo(mText.EngineDocument(), kind, argument);
    // Deleting a selected range leaves the caret at its start.
    if (kind == kTxeUndoTyping)
        ++mEnd;
    else if (kind == kTxeUndoBackspace && selection.IsEmpty())
        --mEnd;
}
