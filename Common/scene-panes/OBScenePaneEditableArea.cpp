/*
 * Runs one field's edit in the editor that the pane lends it. An edit starts at once through
 * Begin, or through a timer whose ticks reach Perform. While the editor is shown the area reports
 * its field kind, and only then can its text be committed. Subclasses supply the frame, the stored
 * text and the way to write it back.
 */
#include "Common/scene-panes/OBScenePaneEditableArea.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Core/Common/values/OBFontDesc.h"
#include "TxeText/Common/text/OBTxeTextEdit.h"

#include <algorithm>

OBScenePaneEditableArea::OBScenePaneEditableArea(OBScenePane& pane, std::int32_t scene,
                                                 const OBGenericPoint<int>& click, const OBFontSpec& font)
    : OBScenePaneArea(&pane, scene), mClickPoint(click), mFont(font)
{
}

void OBScenePaneEditableArea::Begin()
{
    OBTxeTextEdit* editor = Pane().GetEditor();
    if (editor == nullptr)
        return;
    const OBGenericRect<int> frame = GetFieldFrame();
    // The editor is activated before it receives its text, font and click.
    PrepareEditor(frame);
    editor->SetTextAndMode(frame, GetText(), IsMultiLine());
    editor->SetFont(OBFontDescFromSpec(mFont));
    editor->ClickAt(Pane().MapPointToEditor(mClickPoint));
}

void OBScenePaneEditableArea::BeginAfterDelay()
{
    OBPeriodicActionFactory* timers = OBPeriodicActionFactory::Instance();
    if (timers == nullptr)
        return;
    constexpr std::int64_t kTicksPerSecond = 60;
    // 30 ticks give 30 * 1000 / 60 = 500 ms, hence a 2 Hz timer. The 64-bit product cannot
    // overflow, and the minimum of 1 keeps zero ticks from causing a division by zero.
    const std::int64_t milliseconds =
        std::max<std::int64_t>(1, std::int64_t{Pane().GetDoubleClickTicks()} * 1000 / kTicksPerSecond);
    mDelay = timers->CreateTimerHz(*this, 1000.0 / static_cast<double>(milliseconds));
}

// The timer repeats, so a tick that finds the pane without the keys leaves the start to a later
// one. Once the editor is shown, ticks do nothing, or they would reset the text being typed.
void OBScenePaneEditableArea::Perform()
{
    if (Pane().IsTarget() && GetKind() == OBSceneField::None)
        Begin();
}

OBSceneField OBScenePaneEditableArea::GetKind()
{
    const OBTxeTextEdit* editor = Pane().GetEditor();
    return editor != nullptr && editor->IsShown() ? GetFieldKind() : OBSceneField::None;
}

void OBScenePaneEditableArea::UpdateFrame()
{
    OBTxeTextEdit* editor = Pane().GetEditor();
    if (editor == nullptr)
        return;
    const OBGenericRect<int> frame = GetFieldFrame();
    PrepareEditor(frame);
    editor->SetFrame(frame);
}

void OBScenePaneEditableArea::Finish()
{
    // Must come before hiding, because a hidden editor's text is not committed.
    CommitIfChanged();
    if (OBTxeTextEdit* editor = Pane().GetEditor())
        editor->Hide();
}

void OBScenePaneEditableArea::CommitIfChanged()
{
    const OBTxeTextEdit* editor = Pane().GetEditor();
    if (editor == nullptr || !editor->IsShown())
        return;
    const std::string edited = GetEditorText();
    // An unchanged text is not written, so merely visiting a field leaves the script alone.
    if (edited != GetText())
        SetText(edited);
}

void OBScenePaneEditableArea::PrepareEditor(const OBGenericRect<int>&)
{
    Pane().ActivateEditor();
}

// Needs an editor; CommitIfChanged checks for one before calling.
std::string OBScenePaneEditableArea::GetEditorText()
{
    return Pane().GetEditor()->GetText();
}
