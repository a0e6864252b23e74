/*
 * Turns events that affect spelling into queued re-checks of one text, and carries out the
 * spelling menu's commands on a range of it. Construction joins the shared notification centre and
 * queues the whole document. From then on Notify queues the range that a checker invalidated or,
 * after an option change, the whole document again. The menu commands change the ignore lists or
 * the dictionary through the spell checker, and a re-check is asked for after each change.
 */
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/spelling/OBSpellCheck.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/text-services/spelling/OBSpellingInvalidateRangeMessage.h"
#include "Core/Common/text-services/OBTextInterface.h"

OBAutoSpellChecker::OBAutoSpellChecker(OBTextInterface* text, boost::shared_ptr<OBSpellCheck> spellCheck)
    : OBSpellCheckProcessor(text, std::move(spellCheck), Registration::Registered), mText(text)
{
    // This checker's own invalidations reach this processor only.
    SpellCheck().SetBroadcastInvalidations(0);
    SpellCheck().AddCacheObserver(this);
    auto& center = OBNotificationCenter::Instance();
    // Range messages are wanted from this text alone, whereas an option change counts whoever
    // sends it.
    center.AddObserver(this, OBSpellingInvalidateRangeMessage::kName, static_cast<OBSubject*>(mText));
    center.AddObserver(this, OBSpellCheckEngineImp::kOptionsChanged, nullptr);
    SetEnabled(true);
    Queue(DocumentRange(), Urgency::Pending);
}

OBAutoSpellChecker::~OBAutoSpellChecker()
{
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

void OBAutoSpellChecker::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == OBSpellingInvalidateRangeMessage::kName && notification.GetSender() == static_cast<OBSubject*>(mText))
        QueueInvalidation(notification);
    else if (name == OBSpellCheckEngineImp::kOptionsChanged)
        Queue(DocumentRange(), Urgency::Pending);
}

void OBAutoSpellChecker::QueueInvalidation(const OBNotification& notification)
{
    const auto* message = dynamic_cast<const OBSpellingInvalidateRangeMessage*>(notification.GetMessage());
    if (message == nullptr)
        return;
    const OBSpellCheck* sender = message->SpellCheck();
    // A message that names no checker is dropped. Another checker's message counts only while its
    // broadcast value is not 0, so two checkers set to 0 on the same text do not set each other
    // off.
    if (sender == nullptr || (sender != &SpellCheck() && sender->BroadcastInvalidations() == 0))
        return;
    Queue(mText->GetRange(*message->Range()), message->Priority() == 1 ? Urgency::Priority : Urgency::Pending);
}

OBSpellResult OBAutoSpellChecker::ProblemAt(const OBGenericRange<int>& range)
{
    return SpellCheck().FindNextProblem(OBRangeSpec(range), kTypingContext);
}

void OBAutoSpellChecker::IgnoreOccurrence(const OBGenericRange<int>& range)
{
    // The range is recorded before the re-check is requested, so that the check already finds it
    // on the list.
    SpellCheck().IgnoreRange(range);
    SpellCheck().InvalidateRange(OBRangeSpec(range), false);
}

void OBAutoSpellChecker::IgnoreAllAt(const OBGenericRange<int>& range)
{
    SpellCheck().IgnoreAll(WordAt(range));
    // IgnoreAll has already asked for the whole document without priority; this second request
    // asks for the visible part with priority.
    SpellCheck().InvalidateRange(OBVisibleRangeSpec(), true);
}

void OBAutoSpellChecker::LearnAt(const OBGenericRange<int>& range)
{
    // LearnWord asks for the re-check itself, and does nothing when the range yields no text.
    SpellCheck().LearnWord(WordAt(range));
}

void OBAutoSpellChecker::ResetCheck(int context)
{
    OBSpellCheck::ResetContext(context);
}

std::string OBAutoSpellChecker::WordAt(const OBGenericRange<int>& range) const
{
    return mText->GetText(OBRangeSpec(range), false, true);
}
