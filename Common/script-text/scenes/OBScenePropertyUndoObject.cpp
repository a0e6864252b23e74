/*
 * Takes edits of scene properties back and forth. The factory makes an empty entry, Capture fills
 * it before the edit, and Execute has the derived class build and fill an opposite entry before
 * Restore writes the old values. The base class keeps only indices into the script's scene list,
 * and SceneRefs turns them into references when needed. The derived classes here keep the old
 * values: one text from the first scene for title and summary, one colour per scene for colours.
 */
#include "Common/script-text/scenes/OBScenePropertyUndoObject.h"

#include "Common/script-text/scenes/OBSceneNumberUndoObject.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBOmbrelString.h"

namespace {

constexpr std::int32_t kTitleUndoName = 528;
constexpr std::int32_t kSummaryUndoName = 529;
constexpr std::int32_t kColorUndoName = 530;

bool IsScenePropertyAction(std::int32_t action)
{
    // Holds only while the four action codes stay consecutive, 1013 to 1016, with title first and
    // scene number last.
    return action >= OBScenePropertyUndoObject::kTitleAction && action <= OBScenePropertyUndoObject::kSceneNumberAction;
}

} // namespace

std::unique_ptr<OBUndoObject> OBScenePropertyUndoObject::Execute()
{
    // Edits since the entry was made may have moved headings; the indices name the scenes of today's list.
    mScript.UpdateSceneListNow();
    const OBScript::SceneList scenes = SceneRefs();
    std::unique_ptr<OBScenePropertyUndoObject> opposite = MakeOpposite();
    // The opposite must read the current values before Restore overwrites them, or redo would
    // bring back the undone state.
    opposite->Capture(Action(), scenes);
    Restore(scenes);
    OBNotificationCenter::Instance().Post(kScriptChanged, &mScript);
    return opposite;
}

void OBScenePropertyUndoObject::Capture(std::int32_t action, const OBScript::SceneList& scenes)
{
    if (!IsScenePropertyAction(action))
        return;
    for (const OBParagraphRef& scene : scenes) {
        // FindScene answers the scene count for a scene it does not find, so the comparison below
        // drops it.
        const std::int32_t index = mScript.FindScene(scene);
        if (scene.IsValid() && index < mScript.GetSceneCount())
            mScenes.push_back(index);
    }
}

OBScript::SceneList OBScenePropertyUndoObject::SceneRefs() const
{
    OBScript::SceneList scenes;
    for (const std::int32_t index : mScenes)
        scenes.push_back(mScript.GetScene(index));
    return scenes;
}

std::string OBSceneTitleUndoObject::GetName() const
{
    return OBOmbrelString(kTitleUndoName);
}

void OBSceneTitleUndoObject::Capture(std::int32_t action, const OBScript::SceneList& scenes)
{
    // The base call fills the indices first; the title is then read from the first scene that
    // passed the base's check, which need not be the first one handed in.
    OBScenePropertyUndoObject::Capture(action, scenes);
    const OBScript::SceneList remembered = SceneRefs();
    if (action == kTitleAction && !remembered.empty())
        mPreviousTitle = remembered.front().SceneTitle();
}

std::unique_ptr<OBScenePropertyUndoObject> OBSceneTitleUndoObject::MakeOpposite() const
{
    return std::make_unique<OBSceneTitleUndoObject>(GetScript());
}

void OBSceneTitleUndoObject::Restore(const OBScript::SceneList& scenes)
{
    // The list is const, so the setter runs on a copy of the reference.
    if (!scenes.empty())
        OBParagraphRef(scenes.front()).SetSceneTitle(mPreviousTitle);
}

std::string OBSceneSummaryUndoObject::GetName() const
{
    return OBOmbrelString(kSummaryUndoName);
}

void OBSceneSummaryUndoObject::Capture(std::int32_t action, const OBScript::SceneList& scenes)
{
    OBScenePropertyUndoObject::Capture(action, scenes);
    const OBScript::SceneList remembered = SceneRefs();
    if (action == kSummaryAction && !remembered.empty())
        mPreviousSummary = remembered.front().SceneSummary();
}

std::unique_ptr<OBScenePropertyUndoObject> OBSceneSummaryUndoObject::MakeOpposite() const
{
    return std::make_unique<OBSceneSummaryUndoObject>(GetScript());
}

void OBSceneSummaryUndoObject::Restore(const OBScript::SceneList& scenes)
{
    if (!scenes.empty())
        OBParagraphRef(scenes.front()).SetSceneSummary(mPreviousSummary);
}

std::string OBSceneColorUndoObject::GetName() const
{
    return OBOmbrelString(kColorUndoName);
}

void OBSceneColorUndoObject::Capture(std::int32_t action, const OBScript::SceneList& scenes)
{
    OBScenePropertyUndoObject::Capture(action, scenes);
    if (action != kColorAction)
        return;
    // Colours are read from the remembered scenes, not from the argument, so that entry n belongs
    // to remembered scene n; a dropped scene would otherwise shift the rest.
    mPreviousColors.clear();
    for (const OBParagraphRef& scene : SceneRefs())
        mPreviousColors.push_back(scene.ColorIndex());
}

std::unique_ptr<OBScenePropertyUndoObject> OBSceneColorUndoObject::MakeOpposite() const
{
    return std::make_unique<OBSceneColorUndoObject>(GetScript());
}

void OBSceneColorUndoObject::Restore(const OBScript::SceneList& scenes)
{
    // Pairs by position and stops at the shorter list, so a scene without a remembered colour is
    // left alone.
    for (std::size_t index = 0; index < scenes.size() && index < mPreviousColors.size(); ++index)
        OBParagraphRef(scenes[index]).SetColorIndex(mPreviousColors[index]);
}

std::unique_ptr<OBScenePropertyUndoObject> MakeScenePropertyUndoObject(std::int32_t action, OBScript& script)
{
    // The null answer makes OBScript::MakeUndoGroup turn to the text for the entry.
    switch (action) {
    case OBScenePropertyUndoObject::kTitleAction:
        return std::make_unique<OBSceneTitleUndoObject>(script);
    case OBScenePropertyUndoObject::kSummaryAction:
        return std::make_unique<OBSceneSummaryUndoObject>(script);
    case OBScenePropertyUndoObject::kColorAction:
        return std::make_unique<OBSceneColorUndoObject>(script);
    case OBScenePropertyUndoObject::kSceneNumberAction:
        return std::make_unique<OBSceneNumberUndoObject>(script);
    default:
        return nullptr;
    }
}
