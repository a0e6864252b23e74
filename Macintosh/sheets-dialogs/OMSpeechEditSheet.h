// The casting sheet of a script window: which actor speaks each character's dialogue, which actor narrates and which
// elements are read, and the cast itself. Edits go into the script's three speech lists at once; Cancel puts back
// the copies taken when the sheet opened, and OK marks the script changed when any list differs from its copy.
#pragma once

#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/characters/OBVoicePrefs.h"
#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "platform/framework/LSheet.h"

#include <memory>
#include <string>
#include <vector>

class OBDocument;
class OBSPText;
class OBTextToSpeechEngine;
class OMSpeechEditActorsPanel;
class OMSpeechEditCharactersPanel;
class OMSpeechEditNarratorPanel;
class OMSpeechEditPanel;

class OMSpeechEditSheet : public LSheet {
public:
    static constexpr ResIDT kViewID = 5200;
    static constexpr ResIDT kCharactersPanel = 5201;
    static constexpr ResIDT kNarratorPanel = 5202;
    static constexpr ResIDT kActorsPanel = 5203;
    static constexpr PaneIDT kPanelsID = FourCC("SpMp");
    static constexpr PaneIDT kTabsID = FourCC("TABS");
    static constexpr PaneIDT kDeleteID = FourCC("DELE");

    // Shown on the window at once; readers of the script are told to stop. The text, the document and the window
    // must outlive the sheet.
    OMSpeechEditSheet(OBSPText& text, OBDocument& document, LWindow& window);
    ~OMSpeechEditSheet() override;

    // Until OK or Cancel.
    bool IsOpen() const { return mShown != nullptr; }
    OMMultiPanelView& GetPanels() const { return *mMultiPanelView; }

    void ListenToMessage(MessageT message, void* parameter) override;
    // The application's answer, not that of the windows below the sheet.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    OBSPText& GetText() const { return mText; }
    // Asked afresh each time; null while the program has no speech engine.
    static OBTextToSpeechEngine* GetEngine();
    // Empty without an engine or for a voice not installed.
    static std::string VoiceNameOf(const std::string& voiceId);
    static std::string VoiceIdOf(const std::string& voiceName);
    std::vector<OBActor>& Actors() const;
    std::vector<OBCharacter>& Characters() const;
    OBVoicePrefs& VoicePrefs() const;
    // Throws std::out_of_range for an index outside the cast.
    OBActor& ActorAt(SInt32 index) const;
    // Says string 82 and the name in the voice, telling nobody when it ends; nothing without an engine.
    static void Preview(const std::string& name, const OBVoiceSpec& voice);
    // The actor's name in the actor's voice.
    void PreviewActor(SInt32 index) const;

    // A pane of a panel that has been made; throws OBException when it lacks one.
    template <class Pane>
    Pane& PanelPane(ResIDT panel, PaneIDT paneID) const;

private:
    // Null for a view resource of no panel.
    OMSpeechEditPanel* PanelOf(ResIDT panel) const;
    // With the sheet's listening off.
    void RunDeaf(ResIDT panel, void (OMSpeechEditPanel::*step)());
    ResIDT CurrentPanel() const;
    std::vector<OBCharacter>& EveryoneWhoSpeaks() const;
    bool ListsChanged() const;
    void RestoreSavedLists();
    void Accept();
    void Cancel();

    OMMultiPanelView* mMultiPanelView = nullptr;
    std::unique_ptr<OMSpeechEditActorsPanel> mActorsPanel;
    std::unique_ptr<OMSpeechEditCharactersPanel> mCharactersPanel;
    std::unique_ptr<OMSpeechEditNarratorPanel> mNarratorPanel;
    OBSPText& mText;
    OBDocument& mDocument;
    std::vector<OBActor> mSavedActors;
    OBVoicePrefs mSavedVoicePrefs;
    std::vector<OBCharacter> mSavedCharacters;
    std::unique_ptr<OMShownSheet> mShown;
};

template <class Pane>
Pane& OMSpeechEditSheet::PanelPane(ResIDT panel, PaneIDT paneID) const
{
    LView* view = mMultiPanelView->GetPanel(static_cast<UInt16>(panel - kViewID));
    auto* pane = view ? dynamic_cast<Pane*>(view->FindPaneByID(paneID)) : nullptr;
    if (!pane)
        throw OBException("The casting sheet lacks a pane of panel " + std::to_string(panel), -1);
    return *pane;
}
