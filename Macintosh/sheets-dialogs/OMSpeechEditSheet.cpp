/*
 * Runs the casting sheet over the script's own actor, character and voice preference lists, which
 * the panels edit in place. The constructor copies the lists, so that Cancel can put them back and
 * Accept can tell whether anything changed. Messages about panels being made, shown or hidden
 * become calls on the matching panel with the sheet's listening off, and control messages the
 * sheet does not handle itself go to the current panel. A panel may hold edits back until
 * HidePanel, so that call has to come before the lists are compared.
 */
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditActorsPanel.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditCharactersPanel.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditNarratorPanel.h"
#include "platform/framework/LApplication.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::int32_t kPreviewString = 82;
const std::string kEditingVoices = "Editing Voices";

bool SameActors(const std::vector<OBActor>& a, const std::vector<OBActor>& b)
{
    // Given both end iterators, std::equal also finds lists of different lengths unequal. Order
    // counts too: the same actors in another order are a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const OBActor& x, const OBActor& y) {
        return x.GetName() == y.GetName() && x.GetVoiceSpec() == y.GetVoiceSpec();
    });
}

bool SameCharacters(const std::vector<OBCharacter>& a, const std::vector<OBCharacter>& b)
{
    // Only the two names are compared, so a difference in anything else a character holds does not
    // count as a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const OBCharacter& x, const OBCharacter& y) {
        return x.GetName() == y.GetName() && x.ActorName() == y.ActorName();
    });
}

bool SameVoicePrefs(const OBVoicePrefs& a, const OBVoicePrefs& b)
{
    // Each narrator is wrapped in a list of one to reuse the character comparison.
    return SameCharacters({a.GetNarrator()}, {b.GetNarrator()}) && a.GetSkippedElements() == b.GetSkippedElements();
}

} // namespace

// Members are initialised in the order the class declares them, so mText must stay declared before
// the saved copies, whose initialisers read through it. EveryoneWhoSpeaks adds missing speakers
// before the characters are copied: with three listed and two added, the copy holds five. The
// added speakers therefore do not count as a change, and Cancel leaves them in the list.
OMSpeechEditSheet::OMSpeechEditSheet(OBSPText& text, OBDocument& document, LWindow& window)
    : LSheet(kViewID, window),
      mActorsPanel(std::make_unique<OMSpeechEditActorsPanel>(*this)),
      mCharactersPanel(std::make_unique<OMSpeechEditCharactersPanel>(*this)),
      mText(text),
      mDocument(document),
      mSavedActors(Actors()),
      mSavedVoicePrefs(VoicePrefs()),
      mSavedCharacters(EveryoneWhoSpeaks())
{
    // Made here and not in the initialiser list, because its constructor reads the text through
    // the sheet and mText must be bound first.
    mNarratorPanel = std::make_unique<OMSpeechEditNarratorPanel>(*this);
    mMultiPanelView = dynamic_cast<OMMultiPanelView*>(FindPaneByID(kPanelsID));
    if (!mMultiPanelView)
        throw OBException("The casting sheet has no panels", -1);
    // Listening starts before the panel messages do, so that the sheet hears the first ones.
    mMultiPanelView->AddListener(this);
    mMultiPanelView->StartPanelMessages();
    OBNotificationCenter::Instance().Post(kEditingVoices, nullptr);
    // Comes last, so a constructor that throws earlier has not yet put the sheet on the window.
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

// Defined here because destroying the panels needs their full types, which the header only
// declares.
OMSpeechEditSheet::~OMSpeechEditSheet() = default;

std::vector<OBActor>& OMSpeechEditSheet::Actors() const
{
    return mText.Data().Data().mActors;
}

std::vector<OBCharacter>& OMSpeechEditSheet::Characters() const
{
    return mText.Data().Data().mSmartTypeCharacters;
}

// Speakers the list lacks (a pasted or imported scene) join it, so that each can be given a voice.
std::vector<OBCharacter>& OMSpeechEditSheet::EveryoneWhoSpeaks() const
{
    OBSmartTypeLists::AddSpeakers(mText);
    return Characters();
}

OBVoicePrefs& OMSpeechEditSheet::VoicePrefs() const
{
    return mText.Data().Data().mVoicePrefs;
}

OBActor& OMSpeechEditSheet::ActorAt(SInt32 index) const
{
    // A negative index such as -1 becomes a huge unsigned number, so at() throws for it as well.
    return Actors().at(static_cast<std::size_t>(index));
}

OBTextToSpeechEngine* OMSpeechEditSheet::GetEngine()
{
    return OBTextToSpeechEngine::IsAvailable() ? &OBTextToSpeechEngine::Instance() : nullptr;
}

std::string OMSpeechEditSheet::VoiceNameOf(const std::string& voiceId)
{
    const OBTextToSpeechEngine* engine = GetEngine();
    return engine ? engine->VoiceName(voiceId) : std::string();
}

std::string OMSpeechEditSheet::VoiceIdOf(const std::string& voiceName)
{
    const OBTextToSpeechEngine* engine = GetEngine();
    return engine ? engine->VoiceIdForName(voiceName) : std::string();
}

void OMSpeechEditSheet::Preview(const std::string& name, const OBVoiceSpec& voice)
{
    if (OBTextToSpeechEngine* engine = GetEngine())
        engine->Speak(OBOmbrelString(kPreviewString) + name, voice, nullptr);
}

void OMSpeechEditSheet::PreviewActor(SInt32 index) const
{
    const OBActor& actor = ActorAt(index);
    Preview(actor.GetName(), actor.GetVoiceSpec());
}

void OMSpeechEditSheet::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                          std::string& name)
{
    if (LApplication* application = LApplication::GetCurrent())
        application->FindCommandStatus(command, enabled, usesMark, mark, name);
}

// The parameter's type depends on the message: panel messages point to a ResIDT, the tabs to an
// SInt32. Reading one as the other would give a wrong panel.
void OMSpeechEditSheet::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case OMMultiPanelView::msg_PanelInitialised:
        RunDeaf(*static_cast<ResIDT*>(parameter), &OMSpeechEditPanel::InitPanel);
        break;
    case OMMultiPanelView::msg_PanelShown: RunDeaf(*static_cast<ResIDT*>(parameter), &OMSpeechEditPanel::ShowPanel); break;
    case OMMultiPanelView::msg_PanelHidden: RunDeaf(*static_cast<ResIDT*>(parameter), &OMSpeechEditPanel::HidePanel); break;
    case OMMultiPanelView::msg_PanelActivated: break;
    case kTabsID: mMultiPanelView->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter))); break;
    case msg_OK: Accept(); break;
    case msg_Cancel: Cancel(); break;
    default:
        if (OMSpeechEditPanel* current = PanelOf(CurrentPanel()))
            current->ListenToMessage(message, parameter);
        break;
    }
}

OMSpeechEditPanel* OMSpeechEditSheet::PanelOf(ResIDT panel) const
{
    switch (panel) {
    case kCharactersPanel: return mCharactersPanel.get();
    case kNarratorPanel: return mNarratorPanel.get();
    case kActorsPanel: return mActorsPanel.get();
    default: return nullptr;
    }
}

void OMSpeechEditSheet::RunDeaf(ResIDT panel, void (OMSpeechEditPanel::*step)())
{
    // What a panel sets in its own controls must not come back to it as the user's doing.
    const StStopListening deaf(*this);
    // The call is virtual, so the panel's own override runs. A view that belongs to no panel is
    // passed over.
    if (OMSpeechEditPanel* edited = PanelOf(panel))
        (edited->*step)();
}

ResIDT OMSpeechEditSheet::CurrentPanel() const
{
    return mMultiPanelView->GetPanelResID(mMultiPanelView->GetCurrentIndex());
}

bool OMSpeechEditSheet::ListsChanged() const
{
    return !SameActors(Actors(), mSavedActors) || !SameVoicePrefs(VoicePrefs(), mSavedVoicePrefs) ||
           !SameCharacters(Characters(), mSavedCharacters);
}

void OMSpeechEditSheet::RestoreSavedLists()
{
    // Assignment replaces the contents but keeps the same list objects, so references to the lists
    // remain valid.
    Actors() = mSavedActors;
    VoicePrefs() = mSavedVoicePrefs;
    Characters() = mSavedCharacters;
}

void OMSpeechEditSheet::Accept()
{
    // Only the current panel can still hold unstored edits, since the others were told to store
    // theirs when they were hidden. Comparing first would miss a narrator chosen just before OK.
    RunDeaf(CurrentPanel(), &OMSpeechEditPanel::HidePanel);
    // The lists were edited in place; nothing else would ask for them to be saved.
    if (ListsChanged())
        mDocument.SetModified(true);
    mShown.reset();
}

void OMSpeechEditSheet::Cancel()
{
    // HidePanel is not called here, as it could write the current panel's edits over the restored
    // lists.
    RestoreSavedLists();
    mShown.reset();
}
