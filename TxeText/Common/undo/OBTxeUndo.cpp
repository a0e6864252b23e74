/*
 * Collects the undo records of one user action and plays them back. Add widens the last atom when
 * the edit continues it, and otherwise appends a new one; Append drops an atom that got no engine
 * record. CanMerge decides whether a further action may join the entry. Execute gathers the atoms'
 * answers into an inverse entry, which undoes the undo.
 */
#include "TxeText/Common/undo/OBTxeUndo.h"

#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <map>

namespace {

constexpr std::int32_t kTypingKind = 1;
constexpr std::int32_t kBackspaceKind = 2;
constexpr std::int32_t kForwardDeleteKind = 3;

// Menu names of the actions, entries of the "Core" list.
const std::map<std::int32_t, std::int32_t> kNameEntries = {
    {1, 17}, {2, 17}, {3, 17}, {16, 18}, {11, 19}, {4, 20}, {5, 21}, {6, 22}, {7, 23},
    {15, 24}, {8, 25}, {17, 26}, {9, 27}, {10, 29}, {22, 30}, {23, 35}, {24, 36}, {25, 37}, {18, 34}, {19, 111}, {20, 33}, {21, 112}};

} // namespace

OBTxeUndo::OBTxeUndo(std::int32_t kind, OBTxeText& text) : mKind(kind), mText(text)
{
}

std::string OBTxeUndo::GetName() const
{
    const auto entry = kNameEntries.find(mKind);
    return entry == kNameEntries.end() ? OBUndoObject::GetName() : OBGetResString({"Core", entry->second});
}

void OBTxeUndo::Add(std::int32_t edit, std::int32_t first, std::int32_t second)
{
    // A format change that opens the entry does not set the flag, so one more is still recorded
    // after it; once the flag is set, further ones are skipped.
    if (edit == kFormat && !mAtoms.empty()) {
        if (mFormatRecorded)
            return;
        mFormatRecorded = true;
    }
    // Return itself is still recorded; closing only makes CanMerge refuse later typing and
    // deletion keys.
    if (edit == kTyping && first == OBKey::kEnter)
        mClosed = true;
    if (!mAtoms.empty() && ExtendsLastAtom(edit, first, second))
        return;
    Append(std::make_unique<OBTxeUndoAtom>(edit, first, second, mText));
}

bool OBTxeUndo::ExtendsLastAtom(std::int32_t edit, std::int32_t first, std::int32_t second)
{
    OBTxeUndoAtom& last = *mAtoms.back();
    if (edit == kTyping && first != 0) {
        if (!last.TakesKey(first))
            return false;
        last.AddKey(first, second);
        return true;
    }
    // A typed string carries its length in second, an insertion its count in first and its offset
    // in second, hence the differing arguments.
    const bool extends = (edit == kTyping && last.CanExtend(-1)) || (edit == kInsertion && last.CanExtend(second));
    if (extends)
        last.Extend(edit == kTyping ? second : first);
    return extends;
}

void OBTxeUndo::Append(std::unique_ptr<OBTxeUndoAtom> atom)
{
    if (atom->HasRecord())
        mAtoms.push_back(std::move(atom));
}

bool OBTxeUndo::CanMerge(std::int32_t kind) const
{
    if (kind == 0)
        return true;
    if (kind != kTypingKind && kind != kBackspaceKind && kind != kForwardDeleteKind)
        return false;
    // Typing may follow a deletion in the same entry. Clearing mSameKindOpen below then lets more
    // typing in but refuses further deletion keys.
    const bool continuesDeletion =
        kind == kTypingKind && (mKind == kBackspaceKind || mKind == kForwardDeleteKind);
    if (!(mKind == kind && mSameKindOpen) && !continuesDeletion)
        return false;
    if (mClosed || mAtoms.empty())
        return false;
    const OBGenericRange<int> selection = mText.RangeOf(gSelectionRangeSpec);
    // Merging needs a bare caret exactly where the last atom ended.
    if (!(selection.mEnd <= selection.mStart && selection.mStart == mAtoms.back()->End()))
        return false;
    if (continuesDeletion)
        mSameKindOpen = false;
    return true;
}

std::unique_ptr<OBUndoObject> OBTxeUndo::Execute()
{
    std::unique_ptr<OBTxeUndo> inverse = mText.NewUndoObject(mKind);
    {
        OBTextUpdateGuard guard(mText, 1);
        mText.HideSelection();
        // The latest edit is undone first, because earlier records describe the text before it.
        // Edits A, B are undone as B, A; the inverse stores them in that order and, itself run
        // backwards, redoes A, then B.
        for (auto atom = mAtoms.rbegin(); atom != mAtoms.rend(); ++atom) {
            std::unique_ptr<OBUndoObject> reverse = (*atom)->Execute();
            if (reverse)
                inverse->Append(std::unique_ptr<OBTxeUndoAtom>(static_cast<OBTxeUndoAtom*>(reverse.release())));
        }
        RestoreAttachedState();
        inverse->mFormatRecorded = mFormatRecorded;
        OBNotificationCenter& centre = OBNotificationCenter::Instance();
        const OBTextInterface* sender = &mText;
        centre.Post(kSelectionChanged, sender);
        centre.Post(kTextChanged, sender);
        mText.ScrollToRange(1, mText.RangeOf(gSelectionRangeSpec));
        mText.NotifyChanged(1, false);
        centre.Post(kUndoOccurred, sender);
        centre.Post(kCheckMaxScrollChanged, sender);
    }
    return inverse;
}
