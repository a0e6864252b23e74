/*
 * Lets the general find and replace work on a styled text by answering its questions about
 * characters and ranges and carrying out its replacements. The target is looked up afresh in each
 * call and may be missing or of another kind; then queries give neutral answers and actions do
 * nothing. A replace-all is the exception: it holds on to one text from its beginning to its end.
 */
#include "TxeText/Common/text/OBTxeFindReplace.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

// The start lies beyond the end, so no offset falls inside this range.
const OBGenericRange<int> kNoRange{0x7FFFFFFF, 0};

} // namespace

OBTxeText* OBTxeFindReplace::TargetText()
{
    return dynamic_cast<OBTxeText*>(GetTarget());
}

bool OBTxeFindReplace::IsAcceptableMatch(OBWholeWord wholeWord, const OBGenericRange<int>& candidate)
{
    OBTxeText* text = TargetText();
    if (text == nullptr)
        return false;
    if (wholeWord == OBWholeWord::No)
        return true;
    // The ends of the text count as word boundaries. For "cat" at 4 to 7 in "the cat sat", the
    // characters at 3 and 7 are tested; the end offset is already the one after the match.
    if (candidate.mStart > 0 && !OBStringUtil::IsWordSeparator(CharAt(candidate.mStart - 1)))
        return false;
    return candidate.mEnd >= text->TextLength() || OBStringUtil::IsWordSeparator(CharAt(candidate.mEnd));
}

OBGenericRange<int> OBTxeFindReplace::GetWholeRange()
{
    OBTxeText* text = TargetText();
    return text != nullptr ? text->RangeOf(gDocumentRangeSpec) : kNoRange;
}

char OBTxeFindReplace::CharAt(int offset)
{
    OBTxeText* text = TargetText();
    return text != nullptr ? static_cast<char>(text->CharacterAt(OBTextPosition(offset))) : ' ';
}

OBGenericRange<int> OBTxeFindReplace::GetSelectionRange()
{
    OBTxeText* text = TargetText();
    return text != nullptr ? text->RangeOf(gSelectionRangeSpec) : kNoRange;
}

void OBTxeFindReplace::SetSelection(const OBRangeSpec& spec)
{
    if (OBTxeText* text = TargetText())
        text->SetSelection(spec, 1);
}

void OBTxeFindReplace::ReplaceSelection(const std::string& replacement, const std::string& pattern)
{
    OBTxeText* text = TargetText();
    if (text == nullptr || pattern.empty())
        return;
    const std::string selected = text->GetText(gSelectionRangeSpec, false, false);
    // Replaces only while the selection still holds the pattern. Case and the style of quotes are
    // ignored here, even if the search itself respected case.
    if (!OBStringUtil::EqualNoCaseUpper(OBStringUtil::StraightenQuotes(selected), OBStringUtil::StraightenQuotes(pattern)))
        return;
    const StUndoGroup group(*text, kReplaceUndoKind);
    text->InsertText(replacement, gSelectionRangeSpec, true, true);
}

void OBTxeFindReplace::ShowMatch()
{
    OBTxeText* text = TargetText();
    // During a replace-all drawing is suppressed, so the view does not jump from match to match.
    if (text != nullptr && !text->IsDrawingSuppressed())
        text->ScrollToSelectionStart();
}

void OBTxeFindReplace::BeginReplaceAll(const std::string&, const std::string&, OBMatchCase, OBWholeWord)
{
    // Kept so that EndReplaceAll closes the undo group and resumes drawing on this same text, even
    // if the target changes meanwhile.
    mBatchText = TargetText();
    if (mBatchText == nullptr)
        return;
    mBatchText->SuppressDrawing();
    if (OBUndoMgr* undo = mBatchText->GetUndoMgr())
        undo->BeginGroup(kReplaceAllUndoKind, UndoJoin::No, *mBatchText);
}

void OBTxeFindReplace::EndReplaceAll()
{
    if (mBatchText == nullptr)
        return;
    // Undone in reverse order of the beginning: the group is closed before drawing resumes.
    if (OBUndoMgr* undo = mBatchText->GetUndoMgr())
        undo->EndGroup(*mBatchText);
    mBatchText->ResumeDrawing(true);
    mBatchText = nullptr;
}
