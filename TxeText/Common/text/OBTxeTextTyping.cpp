// The editing side of OBTxeText: keys, strings and other texts put into it, deletions, and copies out of it. Every
// edit records its undo step before the engine changes the document, and reports the change within the same event.
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/undo/OBTxeUndo.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "TxeText/Common/text/StTxeProgressScope.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeTransfer.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kTypingGroup = 1;
constexpr std::int32_t kDeleteGroup = 2;
constexpr std::int32_t kForwardDeleteGroup = 3;
constexpr std::int32_t kArrowGroup = 6;
constexpr std::int32_t kWordDeletionGroup = 11;
constexpr std::uint32_t kChangedAtSelection = 65;
constexpr std::uint32_t kChanged = 1;
constexpr std::uint32_t kSelectionMoved = 2;

std::int32_t GroupOf(std::int32_t key, bool arrow)
{
    return arrow ? kArrowGroup : key == OBKey::kDelete ? kDeleteGroup : key == OBKey::kForwardDelete ? kForwardDeleteGroup
                                                                                            : kTypingGroup;
}

const std::uint8_t* Bytes(const std::string& text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// A long copy shows progress; its window goes with the copy, also when the copy fails.
txeMemory CopiedRange(txeMemory document, txeOffsetPair range)
{
    StTxeProgressScope progress;
    return txeCopyRangeOut(document, &range);
}

} // namespace

std::unique_ptr<OBUndoObject> OBTxeText::MakeUndoGroup(std::int32_t action)
{
    return NewUndoObject(action);
}

std::unique_ptr<OBTxeUndo> OBTxeText::NewUndoObject(std::int32_t kind)
{
    return std::make_unique<OBTxeUndo>(kind, *this);
}

// Navigation gets the key first. What it leaves unhandled is typed, except function keys and
// Command combinations other than arrows: Command-B is not typed, Command-Left goes on to TypeKey.
// AfterKey and the caret call run whether or not the key was handled.
void OBTxeText::HandleKey(OBKeyEvent& event)
{
    NotifyWillChange();
    HandleNavigationKey(event);
    const OBKey key = event.GetKey();
    const bool arrow = key.IsArrowKey();
    if (!event.IsHandled() && !key.IsFunctionKey() && (!event.IsCommandDown() || arrow))
        TypeKey(event);
    AfterKey(event);
    txeDrawCaretMode(EngineDocument(), kTxeCaretShow);
}

void OBTxeText::TypeKey(OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    const bool arrow = key.IsArrowKey();
    const auto character = static_cast<std::uint8_t>(key.GetCharacter());
    std::uint32_t modifiers = kTxeKeyPlain;
    // Shift-Command-arrow sets both flags; a character key stays plain even with Shift down.
    if (arrow)
        modifiers = (event.IsShiftDown() ? kTxeKeyExtend : 0) | (event.IsCommandDown() ? kTxeKeyWords : 0);
    StUndoGroup group(*this, GroupOf(key.GetKeyID(), arrow));
    // Read before the engine call, which replaces the selection. The one flag derived from it
    // decides both BeforeKeyInsert and AfterKeyInsert, so the two stay paired.
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    const bool replacing = !selection.IsEmpty() && !arrow;
    if (replacing)
        BeforeKeyInsert();
    if (!arrow)
        AddUndoCommand(OBTxeUndo::kTyping, key.GetKeyID(), character);
    const std::int32_t result = txeInsertTyped(EngineDocument(), &character, 1, -1, kTxeInputTyped, modifiers,
                                               EffectiveDrawMode(kTxeDrawDefault));
    if (replacing)
        AfterKeyInsert();
    RevealAnchor();
    // Bit 0 of the result alone decides: 3 goes on, while 2 or 0 returns with the event unhandled
    // and no change reported.
    if ((result & 1) == 0)
        return;
    if (arrow) {
        OBNotificationCenter::Instance().Post(kSelectionChanged, nullptr);
        NotifyChanged(kSelectionMoved, false);
    } else {
        NotifyChanged(kChangedAtSelection, false);
        PostFromText(kTextChanged);
    }
    event.SetHandled();
}

void OBTxeText::TypeText(const std::string& text)
{
    NotifyWillChange();
    StUndoGroup group(*this, kTypingGroup, UndoJoin::No);
    AddUndoCommand(OBTxeUndo::kTyping, 0, static_cast<std::int32_t>(text.size()));
    const std::int32_t result = txeInsertTyped(EngineDocument(), Bytes(text), static_cast<std::int32_t>(text.size()),
                                               -1, kTxeInputString, kTxeKeyPlain, EffectiveDrawMode(kTxeDrawDefault));
    if (result & 1) {
        NotifyChanged(kChangedAtSelection, false);
        PostFromText(kTextChanged);
    }
}

// Replaces the range by deleting it and inserting at its start, each with its own undo command.
// With "ab" over 5 to 8, three characters go, two come in at 5, and a kept format is put back on 5
// to 7.
void OBTxeText::InsertText(const std::string& text, const OBRangeSpec& spec, bool draw, bool keepFormat)
{
    NotifyWillChange();
    OBTextUpdateGuard guard(*this, draw ? 1 : 0);
    // Both ranges are fixed as numbers before the deletion, since a spec such as the selection's
    // could resolve differently afterwards.
    const OBGenericRange<int> range = RangeOf(spec);
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    const bool wasSelection = range == selection;
    OBFontDesc format;
    if (!range.IsEmpty()) {
        // Taken while the old text still stands; after the deletion there is nothing left to read
        // it from.
        if (keepFormat)
            format = GetFontDesc(OBRangeSpec(range));
        DeleteText(OBRangeSpec(range));
    }
    if (text.empty())
        return;
    const auto length = static_cast<std::int32_t>(text.size());
    AddUndoCommand(OBTxeUndo::kInsertion, length, range.mStart);
    txeInsertTyped(EngineDocument(), Bytes(text), length, range.mStart, kTxeInputString, kTxeKeyPlain,
                   EffectiveDrawMode(kTxeDrawDefault));
    NotifyChanged(wasSelection ? kChangedAtSelection : kChanged, false);
    PostFromText(kTextChanged);
    // With an empty range no format was read, so the default-made one must not be applied.
    if (keepFormat && !range.IsEmpty())
        SetFontDesc(format, OBRangeSpec(range.mStart, range.mStart + length), true);
}

// The bare engine call: no undo command, no notification, no drawing. Of the range just the start
// counts, so text within it stays, and the caller gets the engine's result as it is.
std::int32_t OBTxeText::InsertString(const std::string& text, const OBRangeSpec& spec)
{
    return txeInsertTyped(EngineDocument(), Bytes(text), static_cast<std::int32_t>(text.size()), RangeOf(spec).mStart,
                          kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
}

// The start is resolved before the edit moves anything. "abc" over 4 to 9 returns 4 to 7 and
// leaves the caret at 7; the selection is set before the scrolling, which goes by it.
OBGenericRange<int> OBTxeText::InsertAndNotify(const std::string& text, const OBRangeSpec& spec)
{
    const std::int32_t start = RangeOf(spec).mStart;
    const auto end = start + static_cast<std::int32_t>(text.size());
    InsertText(text, spec, true, true);
    SetSelectionRange(OBRangeSpec(end), 0);
    PostFromText(kSelectionChanged);
    ScrollToSelectionStart();
    PostFromText(kScrollPositionChanged);
    return {start, end};
}

void OBTxeText::DeleteText(const OBRangeSpec& spec)
{
    StDrawPreparation preparation(mDrawPrepMgr);
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    const OBGenericRange<int> range = RangeOf(spec);
    if (range.IsEmpty())
        return;
    AddUndoCommand(OBTxeUndo::kDeletion, range.mStart, range.mEnd);
    DeleteRange(OBRangeSpec(range));
    // Touching ends do not overlap: deleting 5 to 8 does not count for a selection of 3 to 5 or a
    // caret at 5, while a caret at 6 does count, as 6 < 8 and 5 < 6.
    const bool overlapped = selection.mStart < range.mEnd && range.mStart < selection.mEnd;
    if (overlapped)
        PostFromText(kSelectionChanged);
    PostFromText(kTextChanged);
    PostFromText(kCheckMaxScrollChanged);
    if (RangeOf(gSelectionRangeSpec).mStart == range.mStart)
        ReapplyCaret();
    NotifyChanged(overlapped ? kChangedAtSelection : kChanged, false);
}

void OBTxeText::DeleteRange(const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = RangeOf(spec);
    const txeOffsetPair pair{range.mStart, range.mEnd};
    txeDeleteRange(EngineDocument(), &pair, EffectiveDrawMode(kTxeDrawDefault));
}

// Replaces the range with the source's formatted content. A source of another kind throws before
// anything has changed.
OBGenericRange<int> OBTxeText::PasteText(OBTextInterface& source, const OBRangeSpec& spec)
{
    auto* text = dynamic_cast<OBTxeText*>(&source);
    if (text == nullptr)
        throw OBAssert(__LINE__, "TxeText/Common/OBTxeTextTyping", "Only a styled text can be pasted");
    NotifyWillChange();
    SuppressDrawing();
    struct Resume {
        // Resumes drawing on each way out, also when a later step throws.
        OBTxeText& text;
        ~Resume() { text.ResumeDrawing(true); }
    } resume{*this};
    const OBGenericRange<int> range = RangeOf(spec);
    const bool wasSelection = range == RangeOf(gSelectionRangeSpec);
    if (!range.IsEmpty())
        DeleteText(OBRangeSpec(range));
    SetSelectionRange(OBRangeSpec(range.mStart), 0);
    AddUndoCommand(OBTxeUndo::kPaste, static_cast<std::int32_t>(text->EngineDocument()), -1);
    InsertDocument(*text, OBRangeSpec(range.mStart));
    PostFromText(kSelectionChanged);
    PostFromText(kTextChanged);
    NotifyChanged(wasSelection ? kChangedAtSelection : kChanged, false);
    return {range.mStart, range.mStart + text->OBTxeWrapper::TextLength()};
}

// Inserts at the start of the range and removes nothing; PasteText deletes first and takes care of
// undo and notifications.
void OBTxeText::InsertDocument(const OBTxeText& source, const OBRangeSpec& spec)
{
    StTxeProgressScope progress;
    txeInsertDocument(EngineDocument(), source.EngineDocument(), RangeOf(spec).mStart, txeTransferContent::Formatted,
                      EffectiveDrawMode(kTxeDrawDefault), txeTransferParagraphs::AsCopied);
}

// The copy owns its engine document. An empty range takes the other constructor, since there is
// nothing to copy out, and still gets the source's leading below.
std::unique_ptr<OBTxeText> OBTxeText::CopyToNewText(const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = RangeOf(spec);
    std::unique_ptr<OBTxeText> copy;
    if (range.IsEmpty()) {
        copy = std::make_unique<OBTxeText>(nullptr, nullptr);
    } else {
        copy = std::make_unique<OBTxeText>(CopiedRange(EngineDocument(), {range.mStart, range.mEnd}),
                                           OBTxeOwnership::Owned, nullptr, nullptr);
    }
    // Adornments belong to where the text stood, not to its copies.
    copy->SetFontDesc(OBFontDescAdornmentStyle(0), OBRangeSpec(0, copy->TextLength()), true);
    copy->ReapplyCaret();
    copy->SetDocumentLeading(DocumentLeading());
    return copy;
}

// Scans back from the selection's start over non-blank characters, then deletes from that word's
// start to the selection's end, so selected text goes too. In "one two" with the caret at 6 the
// scan stops at 4, after the blank at 3.
void OBTxeText::DeleteWordBefore()
{
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    std::int32_t word = selection.mStart;
    // isspace does not accept negative values other than EOF, hence the cast to unsigned char.
    while (word > 0 && !std::isspace(static_cast<unsigned char>(CharacterAt(word - 1))))
        --word;
    StUndoGroup group(*this, kWordDeletionGroup);
    DeleteText(OBRangeSpec(WordRangeAt(word).mStart, selection.mEnd));
}

void OBTxeText::DeleteWordAfter()
{
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    OBGenericRange<int> word = WordRangeAt(selection.mEnd);
    // A word that starts before the selection's end is looked up again one character further on.
    // If that character is a return, the range stops just before it: with the selection ending at
    // 5 and the return at 6, the end becomes 6. The length test keeps the read inside the text.
    if (word.mStart < selection.mEnd && selection.mEnd + 1 < OBTxeWrapper::TextLength()) {
        if (CharacterAt(selection.mEnd + 1) == '\r')
            word.mEnd = selection.mEnd + 1;
        else
            word = WordRangeAt(selection.mEnd + 1);
    }
    const OBGenericRange<int> widened =
        RangeOf(OBSmartExtendRangeSpec(OBRangeSpec(word), OBSmartExtendRangeSpec::kKeepParagraphMark));
    // The selection is widened to what will go and is not cut short at its end, so DeleteText sees
    // the deletion as one at the selection.
    SetSelection(OBRangeSpec(selection.mStart, std::max(widened.mEnd, selection.mEnd)), 0);
    StUndoGroup group(*this, kWordDeletionGroup);
    DeleteText(gSelectionRangeSpec);
}
