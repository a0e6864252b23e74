/*
 * Undoes an edit of a scene number by keeping the number of the first remembered scene at capture
 * and writing it back through the same manager call that OBScript::EditSceneNumber makes.
 */
#include "Common/script-text/scenes/OBSceneNumberUndoObject.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBTextPosition.h"

namespace {

constexpr std::int32_t kSceneNumberUndoName = 132;

} // namespace

std::string OBSceneNumberUndoObject::GetName() const
{
    return OBStringResource(kSceneNumberUndoName).GetString();
}

void OBSceneNumberUndoObject::Capture(std::int32_t action, const OBScript::SceneList& scenes)
{
    // The base call comes first, since it fills the list that SceneRefs reads; a scene no longer
    // listed leaves the number empty and gives Restore no scene to change.
    OBScenePropertyUndoObject::Capture(action, scenes);
    const OBScript::SceneList remembered = SceneRefs();
    if (action == kSceneNumberAction && !remembered.empty())
        mPreviousNumber = remembered.front().SceneNumberText();
}

std::unique_ptr<OBScenePropertyUndoObject> OBSceneNumberUndoObject::MakeOpposite() const
{
    return std::make_unique<OBSceneNumberUndoObject>(GetScript());
}

void OBSceneNumberUndoObject::Restore(const OBScript::SceneList& scenes)
{
    if (!scenes.empty())
        GetScript().GetText()->Data().Data().mSceneNumberMgr.ChangeSceneNumberAt(
            mPreviousNumber, OBTextPosition(scenes.front().Offset()));
}
