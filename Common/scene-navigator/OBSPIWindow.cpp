/*
 * Keeps the inspector's fields in step with the active pane and stores what was typed in them.
 * Notifications lead to Refresh, which first commits pending text, then fills the fields for one,
 * no or several selected scenes. mShown links the two halves: it records the scene and the texts
 * the fields were filled with, and a commit compares against it to decide whether and where to
 * write. It is empty while fields are being filled, which turns commits made meanwhile into
 * no-ops. Init must follow construction before notifications and editor messages arrive.
 */
#include "Common/scene-navigator/OBSPIWindow.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/scene-navigator/OBActiveScriptPane.h"
#include "Common/scene-navigator/OBSPIMessageHandler.h"
#include "Common/scene-navigator/OBSPIWindowFactory.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBPalette.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResource.h"
#include "TxeText/Common/text/OBTxeTextEdit.h"
#include "TxeText/Common/editing/OBDisplayPane.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kShowInspectorString = 33790;
constexpr std::int32_t kHideInspectorString = 33791;
constexpr std::int32_t kSeveralScenesString = 42839;

// Compared as plain strings, so spelling and case must match what the senders post.
const std::string kPaneDeactivated = "Pane Deactivated";
const std::string kActiveDocumentChanged = "Active Document Changed";
const std::string kCollabSessionStarted = "collab session started";
const std::string kDocumentWindowActivated = "document window activated";
const std::string kDocumentBeingSaved = "document is being saved";

// A name added here without a branch of its own in Notify ends in the last branch and refreshes.
// The count must follow the list: with fewer than nine names, the array would be filled up with
// empty strings.
const std::array<std::string, 9> kObservedNames{
    kScriptChanged,        kSelectedSceneChanged, kPaneDeactivated,         kPaneActivated,      kActiveDocumentChanged,
    kCollabSessionStarted, kDocumentWindowActivated, kDocumentBeingSaved, kScriptDestroyed};

// A script is refreshed from while its document is being closed, and may be gone by the time the fields are left.
bool IsOpen(const OBScript* script)
{
    // The pointer is only compared, not followed, so a script that has already been destroyed can
    // be asked about.
    if (script == nullptr)
        return false;
    if (script == OBActiveScriptPane::ActiveScript())
        return true;
    const std::vector<OBDocument*>& documents = OBDocument::GetDocumentList();
    return std::any_of(documents.begin(), documents.end(), [script](OBDocument* document) {
        // The list may hold documents of other kinds; for those the cast gives null and they are
        // passed over.
        const auto* screenplay = dynamic_cast<OBSPDocument*>(document);
        return screenplay != nullptr && &screenplay->GetScript() == script;
    });
}

} // namespace

std::unique_ptr<OBSPIWindow>& OBSPIWindow::Holder()
{
    static std::unique_ptr<OBSPIWindow> window;
    return window;
}

OBSPIWindow* OBSPIWindow::Instance()
{
    std::unique_ptr<OBSPIWindow>& window = Holder();
    OBSPIWindowFactory* factory = OBSPIWindowFactory::Instance();
    if (window || factory == nullptr)
        return window.get();
    // Stored in the holder before Init and Show run, so a nested call to Instance finds this
    // window instead of making a second one.
    window = factory->Create();
    window->Init();
    OBPalette::Install(OBPalette::Kind::Inspector, window.get());
    bool visible = true;
    OBPreference().GetBool(window->GetVisibilityKey(), visible);
    if (visible)
        window->Show();
    return window.get();
}

void OBSPIWindow::DestroyInstance()
{
    // Uninstalled before deletion, so OBPalette is not left pointing at a destroyed window.
    OBPalette::Install(OBPalette::Kind::Inspector, nullptr);
    Holder().reset();
}

void OBSPIWindow::CommitIfActive()
{
    // Not only while key: a click on the document's close box takes the keys from the palette first.
    if (OBSPIWindow* window = Holder().get(); window != nullptr && window->IsVisible())
        window->CommitEdits();
}

OBSPIWindow::OBSPIWindow(std::unique_ptr<OBFloatingPaletteImp> imp) : OBFloatingPalette(std::move(imp)) {}

OBSPIWindow::~OBSPIWindow()
{
    OBNotificationCenter::Instance().RemoveObserver(this, std::string());
    // Only the applier that is still this window is uninstalled; one installed since then stays.
    if (&OBSceneInspector::Instance() == this)
        OBSceneInspector::Install(nullptr);
}

void OBSPIWindow::Init()
{
    // The editor gets a raw pointer while mHandler keeps the object alive. Call Init once per
    // window: a second call would replace the handler whose address the editor was given.
    mHandler = std::make_shared<OBSPIMessageHandler>(*this);
    if (OBTxeTextEdit* editor = GetSummaryEditor())
        editor->AddHandler(mHandler.get());
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    for (const std::string& name : kObservedNames)
        center.AddObserver(this, name, nullptr);
    OBSceneInspector::Install(this);
}

std::string OBSPIWindow::ShowText() const
{
    return OBStringResource(kShowInspectorString).GetString();
}

std::string OBSPIWindow::HideText() const
{
    return OBStringResource(kHideInspectorString).GetString();
}

void OBSPIWindow::Hide()
{
    // Committed while the fields still hold what was typed, before the base class hides the
    // palette.
    CommitEdits();
    OBFloatingPalette::Hide();
}

void OBSPIWindow::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kScriptChanged) {
        // Changes in scripts other than the front one are ignored. The null test keeps a
        // notification without a sender from matching when there is no front script.
        const OBScript* front = OBSPDocument::GetScriptOfActiveDocument(OBDisplayMgr::Instance());
        if (front != nullptr && notification.GetSender() == front)
            Refresh();
    } else if (name == kSelectedSceneChanged) {
        if (IsActivePane(notification.GetSender()))
            Refresh();
    } else if (name == kPaneDeactivated) {
        if (IsActive())
            Refresh();
    } else if (name == kDocumentBeingSaved) {
        if (IsActive())
            CommitAllActive();
    } else if (name == kScriptDestroyed) {
        // Forgets the pointer along with the recorded texts. A later commit may still find the
        // field differing from the now empty record, but without a script it writes nothing.
        if (notification.GetSender() == mShown.script)
            mShown = {};
    } else {
        Refresh();
    }
}

bool OBSPIWindow::IsActivePane(const void* sender) const
{
    // The sender is an untyped address, so it is compared with the pane's OBSubject part, whose
    // address can differ from the pane's own under multiple inheritance.
    const OBActiveScriptPane active;
    return sender != nullptr && active.Get() != nullptr &&
           sender == static_cast<const OBSubject*>(active.GetDisplayPane());
}

void OBSPIWindow::SetSummary(const std::string& summary)
{
    if (OBTxeTextEdit* editor = GetSummaryEditor()) {
        editor->SetText(summary);
        editor->Refresh();
    }
}

void OBSPIWindow::Refresh()
{
    // Has to come first: the fields still hold the old scene's text and mShown still names that
    // scene. Once they are refilled, the typed text is lost.
    CommitEdits();
    const OBActiveScriptPane active;
    // During a collaboration session the fields are still filled, but stay disabled.
    const bool editable = !OBCollabFactory::IsSessionActive();
    OBScript* script = active.Get() != nullptr ? active.Get()->GetScript() : nullptr;
    const std::vector<OBParagraphRef> scenes =
        script != nullptr ? active.Get()->GetSelectedSceneRefs() : std::vector<OBParagraphRef>();
    if (scenes.size() == 1)
        ShowOneScene(*script, scenes.front(), editable);
    else if (scenes.empty())
        ShowNoScene();
    else
        ShowScenes(scenes, editable);
}

// The heading is recorded from the scene and not from its field, because ShownSceneScript later
// compares it with the scene's own text.
void OBSPIWindow::ShowOneScene(OBScript& script, const OBParagraphRef& scene, bool editable)
{
    // A field losing the keys while it is filled must not store the new scene's text in the old.
    mShown = {};
    SetTitleEnabled(editable);
    SetTitle(scene.SceneTitle());
    SetSummaryEnabled(editable);
    SetSummary(scene.SceneSummary());
    SetColorEnabled(editable);
    SetColor(scene.ColorIndex());
    SetHeadingEnabled(editable);
    SetHeading(scene.Text());
    // As the fields hold them, which may differ from the scene's in their line ends.
    mShown = {&script, scene, scene.Text(), GetTitle(), SummaryText()};
}

void OBSPIWindow::ShowNoScene()
{
    // Cleared before the fields are emptied, so that a commit set off on the way cannot store an
    // empty title or summary in the scene shown before.
    mShown = {};
    SetTitleEnabled(false);
    SetTitle(std::string());
    SetSummaryEnabled(false);
    SetSummary(std::string());
    SetColorEnabled(false);
    SetColor(kMixedColors);
    SetHeadingEnabled(false);
    SetHeading(std::string());
}

// Needs at least one scene, since it reads the first; Refresh calls it with two or more. Only the
// colour can be edited for several scenes at once.
void OBSPIWindow::ShowScenes(const std::vector<OBParagraphRef>& scenes, bool editable)
{
    mShown = {};
    SetTitleEnabled(false);
    SetTitle(std::string());
    SetSummaryEnabled(false);
    SetSummary(std::string());
    SetColorEnabled(editable);
    const std::int32_t first = scenes.front().ColorIndex();
    const bool same = std::all_of(scenes.begin(), scenes.end(),
                                  [first](const OBParagraphRef& scene) { return scene.ColorIndex() == first; });
    // Colours 3, 3, 3 show 3; colours 3, 3, 5 show kMixedColors, which ApplyColor later takes as
    // nothing to apply.
    SetColor(same ? first : kMixedColors);
    SetHeadingEnabled(false);
    SetHeading(OBStringResource(kSeveralScenesString).GetString());
}

std::string OBSPIWindow::SummaryText()
{
    // Without an editor the text reads as empty both when it is recorded and when it is committed,
    // so no summary edit results.
    const OBTxeTextEdit* editor = GetSummaryEditor();
    return editor != nullptr ? editor->GetText() : std::string();
}

OBScript* OBSPIWindow::ShownSceneScript() const
{
    // The order matters: the scene is read only once its script is known to be open. If the
    // reference now leads to another heading, for example after scenes have moved, the result is
    // null and the typed text is not written to the wrong scene.
    return IsOpen(mShown.script) && mShown.scene.Text() == mShown.heading ? mShown.script : nullptr;
}

void OBSPIWindow::CommitTitle()
{
    CommitField(GetTitle(), mShown.title, &OBScript::EditSceneTitle);
}

void OBSPIWindow::CommitSummary()
{
    CommitField(SummaryText(), mShown.summary, &OBScript::EditSceneSummary);
}

void OBSPIWindow::CommitField(const std::string& typed, std::string& shown, SceneEdit edit)
{
    // Unchanged text makes no edit. Filled with "Arrival" and left alone, the field stops here;
    // changed to "Arrival 2" it is written once, and the next commit finds the record equal and
    // stops here too.
    if (typed == shown)
        return;
    // On null the record keeps its old text, so the typed text still counts as pending until the
    // fields are refilled.
    OBScript* script = ShownSceneScript();
    if (script == nullptr)
        return;
    // Before the edit, whose announcement may fill the fields again.
    shown = typed;
    // Copied, because a refresh set off by the edit replaces mShown while the edit may still be
    // using the reference.
    const OBParagraphRef scene = mShown.scene;
    // An edit that returns false is not announced.
    if ((script->*edit)(scene, typed))
        PostChanged(*script);
}

void OBSPIWindow::CommitEdits()
{
    // If storing the title leads to a nested Refresh, that one commits the summary before
    // refilling the fields, and the call below then finds nothing left to store.
    CommitTitle();
    CommitSummary();
}

void OBSPIWindow::CommitAllActive()
{
    const OBActiveScriptPane active;
    // The colour goes to the scenes selected in the active pane, while the title and summary go to
    // the scene recorded in mShown.
    if (active.Get() != nullptr)
        ApplyColor(*active.Get());
    CommitEdits();
}

void OBSPIWindow::UpdatePaneSceneList()
{
    const OBActiveScriptPane active;
    if (active.Get() != nullptr && active.Get()->GetScript() != nullptr)
        active.Get()->GetScript()->RebuildSceneList();
}

void OBSPIWindow::SetCurrentColor(std::int32_t color)
{
    // Changes the menu only; scenes get the colour through ApplyColor.
    SetColor(color);
}

void OBSPIWindow::ApplyColor(OBScriptPaneInterface& pane)
{
    const std::int32_t color = GetColor();
    if (color == kMixedColors)
        return;
    // The qualified names reach the base class versions directly; a plain ApplyColor here would
    // call this override again without end.
    OBSceneInspector::SetCurrentColor(color);
    OBSceneInspector::ApplyColor(pane);
}

void OBSPIWindow::PostChanged(OBScript& script)
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    // The two notifications have different senders: the text, as the address of its
    // OBTextInterface part, and then the script. The cast settles which address observers receive.
    center.Post(kDocModified, static_cast<OBTextInterface*>(script.GetText()));
    center.Post(kScenePropertiesChanged, &script);
}
