// The scene inspector: a palette that shows and edits the title, summary and colour of the scene selected in the
// active pane, and shows its heading. It follows the active pane through notifications, writes each edit back
// with undo, and is the program's scene colour applier. What is typed in the title or summary reaches the scene it
// was typed for, as an undo step of its own, before the fields show another scene or the palette goes.
#pragma once

#include "Common/scene-panes/OBSceneInspector.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Core/Common/base/OBFloatingPalette.h"
#include "Core/Common/base/OBNotificationCenter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBScript;
class OBScriptPaneInterface;
class OBSPIMessageHandler;
class OBTxeTextEdit;

class OBSPIWindow : public OBFloatingPalette, public OBObserver, public OBSceneInspector {
public:
    // The colour menu's value when the selected scenes differ in colour.
    static constexpr std::int32_t kMixedColors = -1;

    // Made on first use from the installed factory, and shown unless it was hidden when the program last ran;
    // null without a factory.
    static OBSPIWindow* Instance();
    static void DestroyInstance();
    // Before a script's document asks whether to save: what is being typed in the inspector reaches the scene.
    static void CommitIfActive();

    explicit OBSPIWindow(std::unique_ptr<OBFloatingPaletteImp> imp);
    ~OBSPIWindow() override;

    // Registrations that the constructor cannot make, since they call the platform's operations.
    void Init();

    std::string GetVisibilityKey() const override { return "SPI Visible"; }
    std::string ShowText() const override;
    std::string HideText() const override;
    // What was typed is stored first.
    void Hide() override;
    void Notify(const OBNotification& notification) override;

    virtual std::string GetTitle() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // 0 for no colour, kMixedColors for no item chosen.
    virtual std::int32_t GetColor() = 0;
    virtual void SetColor(std::int32_t color) = 0;
    // Null while the palette has no summary editor.
    virtual OBTxeTextEdit* GetSummaryEditor() = 0;
    virtual void TabKey(bool backward) = 0;
    virtual void SetTitleEnabled(bool enabled) = 0;
    virtual void SetHeadingEnabled(bool enabled) = 0;
    virtual void SetSummaryEnabled(bool enabled) = 0;
    virtual void SetColorEnabled(bool enabled) = 0;
    virtual void SetSummary(const std::string& summary);
    virtual std::string GetHeading() = 0;
    virtual void SetHeading(const std::string& heading) = 0;

    // Fills the palette from the active pane's selection, once what was typed is stored.
    void Refresh();
    // Text typed in the field since it was filled goes to the scene it was filled from, when that scene is still
    // there and holds other text.
    void CommitTitle();
    void CommitSummary();
    void CommitEdits();
    // Title, summary and colour, when the document is being saved.
    void CommitAllActive();
    void UpdatePaneSceneList();

    // The colour applier: the menu shows the colour, which goes on the pane's selected scenes in one undo step.
    void SetCurrentColor(std::int32_t color) override;
    // Scenes of mixed colours keep them.
    void ApplyColor(OBScriptPaneInterface& pane) override;

private:
    // The one scene the title and summary were filled from, and what they were filled with.
    struct ShownScene {
        OBScript* script = nullptr;
        OBParagraphRef scene;
        std::string heading;
        std::string title;
        std::string summary;
    };

    using SceneEdit = bool (OBScript::*)(const OBParagraphRef&, const std::string&);

    static std::unique_ptr<OBSPIWindow>& Holder();
    void ShowOneScene(OBScript& script, const OBParagraphRef& scene, bool editable);
    void ShowNoScene();
    void ShowScenes(const std::vector<OBParagraphRef>& scenes, bool editable);
    std::string SummaryText();
    // The field's text, when it differs from what the field was filled with, as the edit stores it.
    void CommitField(const std::string& typed, std::string& shown, SceneEdit edit);
    // The script of the scene shown, while it is open and the scene's heading still stands where it did.
    OBScript* ShownSceneScript() const;
    // Announces the change to the panes and the navigator.
    static void PostChanged(OBScript& script);
    bool IsActivePane(const void* sender) const;

    std::shared_ptr<OBSPIMessageHandler> mHandler;
    ShownScene mShown;
};
