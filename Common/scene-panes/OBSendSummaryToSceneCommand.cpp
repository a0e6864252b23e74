/*
 * Writes the summaries of selected cards into the script text as Action paragraphs. UpdateStatus
 * and Execute both rest on CanSend. Execute then walks the scenes from last to first inside one
 * undo group, and SendSummary inserts each scene's lines below its heading. The scene list is
 * updated once, after all the insertions.
 */
#include "Common/scene-panes/OBSendSummaryToSceneCommand.h"

#include "Common/elements/OBElementList.h"
#include "Common/scene-panes/OBIndexCardPane.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSendToScriptGroup = 16;

// Splits at carriage returns and drops empty lines, so "A\r\rB" gives "A" and "B".
std::vector<std::string> SummaryLines(const std::string& summary)
{
    std::vector<std::string> lines;
    std::istringstream stream(summary);
    for (std::string line; std::getline(stream, line, '\r');) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

} // namespace

bool OBSendSummaryToSceneCommand::CanSend()
{
    if (mPane == nullptr || !mPane->ShowsSceneSummary())
        return false;
    const OBSPText* text = mPane->GetSPText();
    if (text == nullptr || text->IsLocked())
        return false;
    // One selected scene with a line to send is enough; a summary of nothing but returns does not
    // count.
    const std::vector<OBParagraphRef> scenes = mPane->GetSelectedSceneRefs();
    return std::any_of(scenes.begin(), scenes.end(),
                       [](const OBParagraphRef& scene) { return !SummaryLines(scene.SceneSummary()).empty(); });
}

bool OBSendSummaryToSceneCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(CanSend());
    return true;
}

bool OBSendSummaryToSceneCommand::Execute()
{
    if (!CanSend())
        return false;
    OBScript* script = mPane->GetScript();
    std::vector<OBParagraphRef> scenes = mPane->GetSelectedSceneRefs();
    // The pane gives the scenes in the order they were selected, but the backward walk needs them
    // in text order.
    std::sort(scenes.begin(), scenes.end());
    {
        const StUndoGroup group(*script->GetText(), kSendToScriptGroup);
        // From the last scene, so that the earlier scenes' offsets still hold.
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
            SendSummary(*scene);
    }
    script->UpdateSceneListNow();
    return true;
}

void OBSendSummaryToSceneCommand::SendSummary(const OBParagraphRef& scene)
{
    OBScript& script = *mPane->GetScript();
    OBSPText& text = *script.GetText();
    const OBElement* action = text.Elements().GetAction();
    if (action == nullptr)
        return;
    std::int32_t at = text.ParagraphRangeAt(scene.Offset()).mEnd;
    for (const std::string& line : SummaryLines(scene.SceneSummary())) {
        if (at < text.TextLength()) {
            text.InsertText(line + "\r", OBRangeSpec(at), false, false);
            // The insertion pushed the following text down, so the new paragraph starts at the
            // insertion point itself.
            script.SetElementOfRange(*action, OBRangeSpec(at), true);
        } else {
            // The heading ends the text: the line becomes a paragraph after it.
            text.InsertText("\r" + line, OBRangeSpec(at), false, false);
            script.SetElementOfRange(*action, OBRangeSpec(at + 1), true);
        }
        // Counts the line and its return: five characters inserted at 40 move the next line to 46.
        // Text and position grow alike, so all lines of a scene take the same branch.
        at += static_cast<std::int32_t>(line.size()) + 1;
    }
}
