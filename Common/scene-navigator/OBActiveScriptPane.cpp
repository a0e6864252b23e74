/*
 * Finds a scene interface for a display pane in two tries: the pane's own, or an adapter made here
 * around a script display that has a text. The resulting pointer leads either to the pane itself
 * or to the owned adapter, so it is good only while both the pane and this object last.
 */
#include "Common/scene-navigator/OBActiveScriptPane.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "TxeText/Common/editing/OBDisplayPane.h"

namespace {

// The scenes of a script's text pane, as a scene pane would tell them.
class ScriptTextScenes : public OBScriptPaneInterface {
public:
    explicit ScriptTextScenes(OBScriptDisplay& display) : mDisplay(display) {}

    std::vector<OBParagraphRef> GetSelectedSceneRefs() override { return mDisplay.GetSelectedScenes(); }
    OBParagraphRef GetCurrentSceneRef() override
    {
        const OBGenericRange<int> scene = mDisplay.GetCurrentScene();
        // An end of 0 stands for no scene and gives an empty reference; a scene from 120 to 180 is
        // referred to by its start, 120.
        return scene.mEnd == 0 ? OBParagraphRef() : OBParagraphRef(mDisplay.GetSPText(), scene.mStart);
    }
    OBScript* GetScript() override { return mDisplay.GetSPText() != nullptr ? &mDisplay.GetScript() : nullptr; }
    // The text pane redraws what its text changes.
    void RefreshScene(const OBParagraphRef&) override {}

private:
    OBScriptDisplay& mDisplay;
};

} // namespace

OBActiveScriptPane::OBActiveScriptPane()
    : OBActiveScriptPane(OBDisplayMgr::Instance() != nullptr ? OBDisplayMgr::Instance()->GetActiveDisplayPane()
                                                             : nullptr)
{
}

OBActiveScriptPane::OBActiveScriptPane(OBDisplayPane* pane) : mPane(pane)
{
    // A null pane passes through both casts as null and leaves the object empty.
    mScriptPane = dynamic_cast<OBScriptPaneInterface*>(pane);
    if (mScriptPane != nullptr)
        return;
    auto* display = dynamic_cast<OBScriptDisplay*>(pane);
    if (display == nullptr || display->GetSPText() == nullptr)
        return;
    mTextPane = std::make_unique<ScriptTextScenes>(*display);
    mScriptPane = mTextPane.get();
}

OBScript* OBActiveScriptPane::ActiveScript()
{
    const OBActiveScriptPane active;
    return active.Get() != nullptr ? active.Get()->GetScript() : nullptr;
}
