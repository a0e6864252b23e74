// The field of a scene pane being edited in place: which scene and field, where it lies and how a changed text goes
// back into the script. A pane always holds one; this base, as the inactive area, edits nothing.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>
#include <string>

class OBScenePane;

// The field kinds an area reports.
enum class OBSceneField : std::int32_t { Heading = 0, Summary = 1, None = 2, Title = 3 };

class OBScenePaneArea {
public:
    // The inactive area: no pane and scene -1.
    OBScenePaneArea() = default;
    OBScenePaneArea(OBScenePane* pane, std::int32_t scene) : mPane(pane), mScene(scene) {}
    virtual ~OBScenePaneArea() = default;

    // Sets up the pane's editor for the field and starts editing.
    virtual void Begin() {}
    // Starts editing one double-click interval later.
    virtual void BeginAfterDelay() {}
    // None unless the pane's editor is showing this field.
    virtual OBSceneField GetKind() { return OBSceneField::None; }
    // Moves the editor onto the field's frame as it is now.
    virtual void UpdateFrame() {}
    // Commits a changed text and hides the editor.
    virtual void Finish() {}
    // Writes the editor's text into the script when it differs from the stored one.
    virtual void CommitIfChanged() {}
    virtual OBGenericRect<int> GetFieldFrame() { return {}; }
    // The field's text as stored in the script.
    virtual std::string GetText() { return {}; }

    std::int32_t GetScene() const { return mScene; }

protected:
    OBScenePane* GetPane() const { return mPane; }

private:
    OBScenePane* mPane = nullptr;
    std::int32_t mScene = -1;
};

// What a pane holds while nothing is edited.
class OBInactiveEditableArea : public OBScenePaneArea {};
