// Undo entries of the scene properties kept beside the text: title, summary, colour and scene number. An entry
// remembers the edited scenes by their place in the scene list, which survives edits that move paragraphs, and their
// values before the edit; undoing it restores them and answers the entry that redoes the edit.
#pragma once

#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBScenePropertyUndoObject : public OBUndoObject {
public:
    static constexpr std::int32_t kTitleAction = 1013;
    static constexpr std::int32_t kSummaryAction = 1014;
    static constexpr std::int32_t kColorAction = 1015;
    static constexpr std::int32_t kSceneNumberAction = 1016;

    explicit OBScenePropertyUndoObject(OBScript& script) : mScript(script) {}

    std::unique_ptr<OBUndoObject> Execute() override;
    bool IsEmpty() const override { return false; }
    // Remembers the scenes of the list and their values before the edit; scenes no longer listed are left out.
    virtual void Capture(std::int32_t action, const OBScript::SceneList& scenes);
    // The remembered scenes as the list names them now; an index past its end gives no scene.
    OBScript::SceneList SceneRefs() const;

protected:
    virtual std::int32_t Action() const = 0;
    virtual std::unique_ptr<OBScenePropertyUndoObject> MakeOpposite() const = 0;
    virtual void Restore(const OBScript::SceneList& scenes) = 0;
    OBScript& GetScript() const { return mScript; }

private:
    OBScript& mScript;
    std::vector<std::int32_t> mScenes;
};

class OBSceneTitleUndoObject : public OBScenePropertyUndoObject {
public:
    using OBScenePropertyUndoObject::OBScenePropertyUndoObject;
    std::string GetName() const override;
    void Capture(std::int32_t action, const OBScript::SceneList& scenes) override;

protected:
    std::int32_t Action() const override { return kTitleAction; }
    std::unique_ptr<OBScenePropertyUndoObject> MakeOpposite() const override;
    void Restore(const OBScript::SceneList& scenes) override;

private:
    std::string mPreviousTitle;
};

class OBSceneSummaryUndoObject : public OBScenePropertyUndoObject {
public:
    using OBScenePropertyUndoObject::OBScenePropertyUndoObject;
    std::string GetName() const override;
    void Capture(std::int32_t action, const OBScript::SceneList& scenes) override;

protected:
    std::int32_t Action() const override { return kSummaryAction; }
    std::unique_ptr<OBScenePropertyUndoObject> MakeOpposite() const override;
    void Restore(const OBScript::SceneList& scenes) override;

private:
    std::string mPreviousSummary;
};

class OBSceneColorUndoObject : public OBScenePropertyUndoObject {
public:
    using OBScenePropertyUndoObject::OBScenePropertyUndoObject;
    std::string GetName() const override;
    void Capture(std::int32_t action, const OBScript::SceneList& scenes) override;

protected:
    std::int32_t Action() const override { return kColorAction; }
    std::unique_ptr<OBScenePropertyUndoObject> MakeOpposite() const override;
    void Restore(const OBScript::SceneList& scenes) override;

private:
    std::vector<std::int32_t> mPreviousColors;
};

// The entry for a scene-property action, bound to the script; null for any other action.
std::unique_ptr<OBScenePropertyUndoObject> MakeScenePropertyUndoObject(std::int32_t action, OBScript& script);
