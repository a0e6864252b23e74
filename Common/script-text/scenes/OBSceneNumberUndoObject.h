// The undo entry of a scene heading's number: it remembers the number the scene had before the edit, and undoing
// puts it back where the writer sees it at once.
#pragma once

#include "Common/script-text/scenes/OBScenePropertyUndoObject.h"

#include <string>

class OBSceneNumberUndoObject : public OBScenePropertyUndoObject {
public:
    using OBScenePropertyUndoObject::OBScenePropertyUndoObject;
    std::string GetName() const override;
    void Capture(std::int32_t action, const OBScript::SceneList& scenes) override;

protected:
    std::int32_t Action() const override { return kSceneNumberAction; }
    std::unique_ptr<OBScenePropertyUndoObject> MakeOpposite() const override;
    void Restore(const OBScript::SceneList& scenes) override;

private:
    std::string mPreviousNumber;
};
