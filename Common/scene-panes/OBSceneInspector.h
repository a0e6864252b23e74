// What the scene colour items of a scene pane ask of the scene inspector: to take a colour as its current one and to
// put it on a pane's selected scenes. The inspector window installs itself; until then this base does the work.
#pragma once

#include <cstdint>

class OBScriptPaneInterface;

class OBSceneInspector {
public:
    virtual ~OBSceneInspector() = default;

    // The installed inspector, or this base.
    static OBSceneInspector& Instance();
    // Null puts the base back; the caller keeps ownership.
    static void Install(OBSceneInspector* inspector);

    // An index of the script's scene colours, 0 for none.
    virtual void SetCurrentColor(std::int32_t color) { mColor = color; }
    // One undo step for the selected scenes, each set only when its colour differs; the document is marked
    // modified and the change announced only when a scene changed.
    virtual void ApplyColor(OBScriptPaneInterface& pane);

protected:
    std::int32_t CurrentColor() const { return mColor; }

private:
    std::int32_t mColor = 0;
};
