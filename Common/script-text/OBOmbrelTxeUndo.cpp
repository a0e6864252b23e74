/*
 * Copies a script's paragraph, locked-page and deletion runs when an undo entry is made, and puts
 * all three back when it is restored. The entry must therefore be made before the change it is to
 * undo. Names are looked up by the entry's kind.
 */
#include "Common/script-text/OBOmbrelTxeUndo.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <map>

namespace {

// Page breaks (19) and space before (22) are the format commands' steps in a script too, so they keep the
// names those commands give them.
const std::map<std::int32_t, OBStringResID> kUndoNames = {
    {12, {"Core", 31}},     {13, {"Core", 30}},     {14, {"Core", 32}},     {17, {"Core", 26}},
    {18, {"Core", 34}},     {1000, {"Ombrel", 27}},
    {1002, {"Ombrel", 28}}, {1003, {"Ombrel", 29}}, {1004, {"Ombrel", 47}}, {1005, {"Ombrel", 48}},
    {1006, {"Ombrel", 30}}, {1008, {"Ombrel", 24}}, {1009, {"Ombrel", 26}}, {1011, {"Ombrel", 25}},
    {1012, {"Ombrel", 23}}};

// Returning by value gives the entry its own copy, which later edits of the live runs cannot
// change.
std::vector<OBSPParagraphRun> ParagraphRunsOf(OBSPText& text)
{
    return text.Data().Data().mParagraphDataMgr.GetRuns();
}

} // namespace

OBOmbrelTxeUndo::OBOmbrelTxeUndo(std::int32_t kind, OBSPText& text)
    : OBTxeUndo(kind, text), mScriptText(text), mParagraphRuns(ParagraphRunsOf(text)),
      mLockedPageRuns(text.Data().Data().mLockedPageMgr.GetRuns()), mDeletionRuns(text.DeletionMgr().GetRuns())
{
}

std::string OBOmbrelTxeUndo::GetName() const
{
    // Kind 1002 is in the table and gets "Ombrel" string 28; kind 19 is not, so the base class
    // names it.
    const auto name = kUndoNames.find(Kind());
    return name == kUndoNames.end() ? OBTxeUndo::GetName() : OBGetResString(name->second);
}

void OBOmbrelTxeUndo::RestoreAttachedState()
{
    OBSPTextData::Stored& stored = mScriptText.Data().Data();
    // The assignment goes through the reference GetRuns returns, so it replaces the live runs; the
    // other two managers take theirs through setters.
    stored.mParagraphDataMgr.GetRuns() = mParagraphRuns;
    stored.mLockedPageMgr.SetRuns(mLockedPageRuns);
    mScriptText.DeletionMgr().AssignRuns(mDeletionRuns);
}
