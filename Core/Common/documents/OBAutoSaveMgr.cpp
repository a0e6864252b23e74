/*
 * Counts seconds on a one-hertz timer and, once the interval is reached, tries to save the
 * modified documents. Perform calls Step, which checks CanSaveNow, suspends further autosaves,
 * collects the documents, asks if wanted and saves them one by one. A refused attempt keeps the
 * count, so the next tick tries again; a finished one, even with the question declined, starts the
 * count afresh. Settings are loaded during construction and stored during destruction.
 */
#include "Core/Common/documents/OBAutoSaveMgr.h"

#include "Core/Common/base/OBApp.h"
#include "Core/Common/documents/OBAskBeforeAutosaveDialog.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::int32_t, 6> kIntervals = {3, 5, 10, 15, 30, 60};
// While asking first, the user must have left the keyboard this long.
constexpr std::int64_t kIdleSecondsWhenAsking = 5;
// Without asking, only an action this recent holds the save back.
constexpr OBClock::Time kIdleWhenNotAsking{5};

constexpr std::int32_t kSaveQuestion = 65022;
constexpr std::int32_t kSaveQuestionTitle = 65023;
constexpr std::int32_t kAutosaveTurnedOff = 65026;
constexpr std::int32_t kSaveAllButton = 65031;
constexpr std::int32_t kSaveManyQuestion = 65032;
constexpr std::int32_t kAutosaveFailed = 65034;
const OBStringResID kSavingStatus{"Core", 40};

std::string Numbered(std::int32_t number)
{
    return OBStringResource(number).GetString();
}

} // namespace

OBAutoSaveMgr::OBAutoSaveMgr(DocumentList documents) : mDocuments(std::move(documents))
{
    // During construction the virtual call stays in this class, so a subclass's SetDefaults or
    // Read does not take part in this first load.
    SetDefaults();
    mSeconds = 0;
    if (OBPeriodicActionFactory* factory = OBPeriodicActionFactory::Instance())
        mInvoker = factory->CreateTimerHz(*this, 1.0);
}

OBAutoSaveMgr::~OBAutoSaveMgr()
{
    // The timer goes first, so that no tick works on a manager that is being stored and destroyed.
    mInvoker.reset();
    // Settings that cannot be stored are lost; quitting goes on.
    try {
        OBPrefsDataStore::Get().Write(*this, kPreferenceKey);
    } catch (const std::exception&) {
    }
}

void OBAutoSaveMgr::SetDefaults()
{
    mMinutes = kDefaultInterval;
    mAsk = true;
    mEnabled = true;
    OBPrefsDataStore::Get().Read(*this, kPreferenceKey);
}

void OBAutoSaveMgr::Read(OBIStream& stream)
{
    std::uint32_t minutes = static_cast<std::uint32_t>(mMinutes);
    stream.ReadBool(mEnabled);
    stream.ReadULong(minutes);
    stream.ReadBool(mAsk);
    SetInterval(static_cast<std::int32_t>(minutes));
}

void OBAutoSaveMgr::Write(OBOStream& stream) const
{
    stream.WriteBool(mEnabled);
    stream.WriteULong(static_cast<std::uint32_t>(mMinutes));
    stream.WriteBool(mAsk);
}

bool OBAutoSaveMgr::IsAllowedInterval(std::int32_t minutes)
{
    return std::find(kIntervals.begin(), kIntervals.end(), minutes) != kIntervals.end();
}

void OBAutoSaveMgr::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    // A change in either direction restarts the wait, so enabling autosave does not save at once
    // on seconds counted earlier.
    mSeconds = 0;
}

void OBAutoSaveMgr::SetInterval(std::int32_t minutes)
{
    if (!IsAllowedInterval(minutes))
        return;
    // A shorter interval that has already passed saves at the next tick.
    if (minutes < mMinutes && static_cast<std::uint32_t>(minutes) < mSeconds / 60)
        mSeconds = static_cast<std::uint32_t>(minutes) * 60;
    // Going from 15 to 5 minutes at 700 seconds has cut the count to 300, which already meets the
    // new limit; at 200 seconds the count stays and 100 more must pass.
    mMinutes = minutes;
}

void OBAutoSaveMgr::Perform()
{
    if (!mEnabled)
        return;
    // When Step returns false the count stays at or above the limit, so the attempt is repeated
    // each second until the user is idle. Ticks that arrive during the question or the saves raise
    // the count too, and the reset afterwards discards them.
    if (mSeconds / 60.0 >= mMinutes && Step())
        mSeconds = 0;
    ++mSeconds;
}

bool OBAutoSaveMgr::CanSaveNow()
{
    if (mEnabled && mAsk && OBEvent::SecondsSinceLastAction() <= kIdleSecondsWhenAsking)
        return false;
    if (mSuspended)
        return false;
    if (const OBUserInteraction* service = OBUserInteraction::Instance(); service && service->IsBusy()) {
        // Being busy counts as an action, so the idle wait starts over once the interaction has
        // ended.
        OBEvent::SetLastActionTicks(OBClock::Current());
        return false;
    }
    return OBEvent::TicksSinceLastAction() > kIdleWhenNotAsking;
}

bool OBAutoSaveMgr::Step()
{
    if (!CanSaveNow())
        return false;
    // The question and the saves run event loops of their own, in which this timer still fires.
    const StAutoSaveSuspender suspender(*this);
    std::vector<Document*> modified;
    for (Document* document : mDocuments())
        if (document->IsModified())
            modified.push_back(document);
    // A document that was saved some other way, or closed, leaves the failed set here, so a later
    // failure is announced again. Only addresses are compared, so an entry for a closed document
    // is not dereferenced.
    std::erase_if(mFailed, [&](const Document* failed) {
        return std::find(modified.begin(), modified.end(), failed) == modified.end();
    });
    // A declined question still counts as a finished run; returning false would bring the dialog
    // back at the next tick. With asking on and nothing modified, AskBeforeSaving also answers
    // false and no dialog appears.
    if (mEnabled && mAsk && !AskBeforeSaving(modified))
        return true;
    SaveAll(modified);
    return true;
}

bool OBAutoSaveMgr::AskBeforeSaving(const std::vector<Document*>& modified)
{
    if (modified.empty())
        return false;
    // A single document goes through the virtual AskBeforeSave, which a subclass can replace;
    // several share one question with a count and a button text of their own.
    if (modified.size() == 1)
        return AskBeforeSave(*modified.front());
    const std::string message =
        OBStringUtil::FormatText(Numbered(kSaveManyQuestion), {std::to_string(modified.size())});
    return AskWith(message, Numbered(kSaveQuestionTitle), Numbered(kSaveAllButton));
}

bool OBAutoSaveMgr::AskBeforeSave(const Document& document)
{
    return AskWith(Numbered(kSaveQuestion) + " \"" + document.GetName() + "\"?", Numbered(kSaveQuestionTitle), {});
}

bool OBAutoSaveMgr::AskWith(const std::string& message, const std::string& title, const std::string& confirm)
{
    OBAskBeforeAutosaveDialog dialog(message, title, confirm);
    const bool save = dialog.Run() == OBAskBeforeAutosaveDlgImp::kSave;
    if (dialog.TurnOffAutosave())
        OBShowAlert(Numbered(kAutosaveTurnedOff), {}, 0, OBDialogTypeNote);
    // Both boxes take effect whatever the answer was: choosing to save while turning autosave off
    // still saves this once, and later ticks then stop at the mEnabled test.
    mAsk = !dialog.DontAskAgain();
    mEnabled = !dialog.TurnOffAutosave();
    return save;
}

void OBAutoSaveMgr::SaveAll(const std::vector<Document*>& documents)
{
    for (Document* document : documents)
        Save(*document);
}

void OBAutoSaveMgr::Save(Document& document)
{
    document.SaveStarting(OBStringUtil::FormatText(OBGetResString(kSavingStatus), {document.GetName()}));
    // The reason is held until SaveEnded has run, so the status is taken down before an alert
    // opens. Catching here also lets SaveAll go on to the next document.
    std::optional<std::string> failure;
    try {
        document.Save();
    } catch (const OBException& error) {
        failure = error.GetMessage();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    document.SaveEnded();
    if (!failure) {
        mFailed.erase(&document);
        return;
    }
    // Once per failing streak: the next attempts would only repeat it.
    if (mFailed.insert(&document).second)
        OBShowAlert(OBStringUtil::FormatText(Numbered(kAutosaveFailed), {document.GetName()}), *failure, 0,
                    OBDialogTypeCaution);
}

StAutoSaveSuspender::StAutoSaveSuspender(OBAutoSaveMgr& manager) : StAutoSaveSuspender(&manager) {}

StAutoSaveSuspender::StAutoSaveSuspender()
    : StAutoSaveSuspender(OBApp::GetInstance() ? OBApp::GetInstance()->GetAutoSaveMgr() : nullptr)
{
}

StAutoSaveSuspender::StAutoSaveSuspender(OBAutoSaveMgr* manager) : mManager(manager)
{
    // Only the change from 0 to 1 sets the flag and only the change back to 0 clears it: with two
    // nested guards the count reaches 2, and ending the inner one leaves 1, still suspended.
    if (mManager && mManager->mSuspensions++ == 0)
        mManager->SetSuspended(true);
}

StAutoSaveSuspender::~StAutoSaveSuspender()
{
    if (mManager && --mManager->mSuspensions == 0)
        mManager->SetSuspended(false);
}
