/*
 * Switches a script's revision marking off for a guard's lifetime and back on afterwards.
 */
#include "Common/script-text/revisions/StSuspendRevisionMarking.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"

namespace {

OBRevisionMgr& RevisionsOf(const OBScript& script)
{
    return script.GetText()->Data().Data().mRevisionMgr;
}

} // namespace

StSuspendRevisionMarking::StSuspendRevisionMarking(OBScript& script) : mScript(script)
{
    OBRevisionMgr& revisions = RevisionsOf(mScript);
    if (!revisions.GetRevisionMode())
        return;
    revisions.SetRevisionMode(false);
    // Set only by the guard that did the switching, so a nested guard leaves marking off until the
    // outer one ends.
    mWasMarking = true;
}

StSuspendRevisionMarking::~StSuspendRevisionMarking()
{
    if (!mWasMarking)
        return;
    RevisionsOf(mScript).SetRevisionMode(true);
    mScript.GetText()->ReapplyCaret();
}
