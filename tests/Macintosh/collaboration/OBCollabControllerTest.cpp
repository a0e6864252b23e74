// Three participants of a session over 127.0.0.1 in one process, each with its own script: joining, sharing the
// host's script, editing under control and handing it over, leaving, and what a hostile peer cannot do.
#include "tests/Macintosh/collaboration/CollabParticipant.h"
#include "tests/Macintosh/collaboration/CollabPeers.h"
#include "tests/Macintosh/collaboration/CollabSessionFixture.h"

#include "Common/collaboration/OBCollabHandshake.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/script-pane/OBScriptPaneKeyHandlerFactory.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Common/script-text/OBSPTextTokens.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/support/HandClockTest.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ServicesOnlyApp.h"

#include <cctype>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The program's factory, whose controller lives in a participant's surroundings.
class ParticipantCollabFactory : public OMCollabFactory {
public:
    // Not owned. It must be set before the factory first makes a controller, since MakeController
    // dereferences it. Tests that start sessions through a participant's own controller leave it
    // null.
    CollabParticipant* surroundings = nullptr;

protected:
    std::unique_ptr<OBCollabSession> MakeController() override
    {
        return std::make_unique<OBCollabController>(*surroundings);
    }
};

// A script as the others must see it: its characters and each paragraph's element.
std::string Snapshot(OBSPText& text)
{
    std::string all = text.GetText(gDocumentRangeSpec, false, false);
    std::string snapshot;
    std::int32_t start = 0;
    // The loop runs one step past the last character, so the last paragraph, which has no Return
    // after it, is written too. For "A\rB" the step at 1 writes paragraph "A" and moves start to
    // 2, and the step at 3 writes "B". An empty text still gives one entry.
    for (std::int32_t at = 0; at <= static_cast<std::int32_t>(all.size()); ++at) {
        if (at < static_cast<std::int32_t>(all.size()) && all[at] != '\r')
            continue;
        // The element is asked for at the paragraph's first character and written as its number
        // before the text, so two scripts with the same characters but different elements give
        // different snapshots.
        snapshot += std::to_string(text.ElementTypeAt(OBRangeSpec(start))) + ":" + all.substr(start, at - start) + "|";
        start = at + 1;
    }
    return snapshot;
}

// The text's whole stored form, the selection aside: that is each participant's own.
std::string Stored(OBSPText& text)
{
    // This moves the participant's real caret to the start and does not put it back. A test that
    // types after calling this has to set the selection again first.
    text.SetSelection(OBRangeSpec(0), 0);
    OBMemObject memory;
    OBOStream(memory).WriteObject(text);
    // The string is built with an explicit size, so zero bytes in the stored form do not cut it
    // short, and it copies the bytes before the memory object goes out of scope.
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

// The script as its file holds it: text, elements, styles, marks and notes, without what each window keeps of its
// own (the caret, the laid-out lines).
std::string Saved(CollabParticipant& participant)
{
    OBXMLDocumentParts parts = participant.document->GetXMLParts();
    // Only this local copy of the parts loses the two pointers; the participant keeps its own.
    parts.document = nullptr;
    parts.splitView = nullptr;
    return OBXMLDocumentFactory::Instance().CreateFor(parts)->SaveToBytes();
}

// Where the first dual dialogue stands; -1 without one.
std::int32_t DualDialogueAt(OBSPText& text)
{
    // Scans from the start and stops at the first match, so with several dual dialogues the one
    // nearest the start is found.
    for (std::int32_t offset = 0; offset < text.TextLength(); ++offset)
        if (text.EmbeddedRefAt(offset).Type() == OBEmbeddedDualDialogue::kType)
            return offset;
    return -1;
}

// Sets up one host, Hal, and two guests, Ann and Bo, who join with the address and code read from
// Hal's controller. None of them is in a session after SetUp: each test starts the ones it needs,
// by Join or JoinAllAndStart, and puts the answers to expected questions in the queue beforehand.
class OBCollabControllerTest : public CollabSessionFixture {
protected:
    void SetUp() override
    {
        CollabSessionFixture::SetUp();
        // The host comes first because each guest keeps a pointer to the host's controller and
        // reads the address and code from it when joining.
        host = std::make_unique<CollabParticipant>("Hal", nullptr);
        ann = std::make_unique<CollabParticipant>("Ann", host.get());
        bo = std::make_unique<CollabParticipant>("Bo", host.get());
    }
    void TearDown() override
    {
        // A question no test scripted fails the test here, even when everything else passed. The
        // call to front() is evaluated only when the expectation fails, so it never runs on an
        // empty list.
        for (CollabParticipant* each : {host.get(), ann.get(), bo.get()})
            EXPECT_TRUE(each->unscripted.empty()) << each->name << " was asked " << each->unscripted.front();
        // Guests go before the host they point into, and all three go before the base class runs
        // the loop for the last time and takes the engine down.
        bo.reset();
        ann.reset();
        host.reset();
        CollabSessionFixture::TearDown();
    }
    void Join(CollabParticipant& guest, const std::string& listed)
    {
        // A failed ASSERT returns from this helper alone, and the calling test carries on. The
        // second argument is the name the host is expected to list, and the wait covers only the
        // host's list, not those of the other guests.
        ASSERT_TRUE(guest.Start());
        ASSERT_TRUE(Settle([&] { return host->Chat().Users().contains(listed); }));
    }
    // Hal hosts, Ann and Bo join, and Hal starts sharing.
    void JoinAllAndStart()
    {
        ASSERT_TRUE(host->Start());
        Join(*ann, "Ann");
        Join(*bo, "Bo");
        // Join has waited for the host's list only. The guests learn of each other through later
        // packets, so their lists are awaited separately: Hal, Ann and Bo make three.
        ASSERT_TRUE(Settle([this] { return ann->Chat().Users().size() == 3 && bo->Chat().Users().size() == 3; }));
        // Starting asks the host to confirm, so the answer has to be queued before the command is
        // handled. An empty queue would cancel the question and leave it in unscripted.
        host->answers.push_back(OBAnswer::kOK);
        EXPECT_TRUE(host->Chat().HandleCommand(OBCollabChatDialog::kStart));
        ASSERT_TRUE(Settle([this] { return ann->controller.IsDocumentShared() && bo->controller.IsDocumentShared(); }));
    }
    // Every participant is still in the session and sees the holder's script: a guest whose script went another
    // way refuses the next edit and leaves, which is no following.
    testing::AssertionResult AllFollow(CollabParticipant& holder)
    {
        // Gives the first participant, in the order host, Ann, Bo, that has left or whose snapshot
        // differs from the holder's. The holder is compared with itself, so for the holder only
        // having left counts.
        const auto differing = [&]() -> CollabParticipant* {
            for (CollabParticipant* each : {host.get(), ann.get(), bo.get()})
                if (!each->controller.IsActive() || Snapshot(each->Text()) != Snapshot(holder.Text()))
                    return each;
            return nullptr;
        };
        // The wait ends when all agree, or early when the first one found has left, since a
        // participant out of the session will not catch up. The result of Settle is dropped
        // because the state is examined afresh below. Settle may call the condition again after it
        // has held, so it must only read.
        Settle([&] {
            const CollabParticipant* each = differing();
            return each == nullptr || !each->controller.IsActive();
        });
        if (CollabParticipant* each = differing())
            return testing::AssertionFailure()
                   << each->name << (each->controller.IsActive() ? " has " : " left, with ") << Snapshot(each->Text())
                   << "\n" << holder.name << " has " << Snapshot(holder.Text());
        return testing::AssertionSuccess();
    }
    static void Press(CollabParticipant& participant, const OBKey& key, bool shift = false)
    {
        // The key goes straight to the participant's text and passes by the display, so the key
        // handlers of the script pane play no part.
        OBKeyEvent event(false, shift, false, OBClock::Current(), key);
        participant.Text().HandleKey(event);
    }
    // Capitals with Shift held, as a keyboard types them.
    static void Type(CollabParticipant& participant, const std::string& keys)
    {
        // Return and Tab become their named keys and everything else a plain character. "\tHAL" is
        // thus a Tab without Shift followed by three letters with Shift. The cast is needed
        // because isupper is undefined for negative values, which a plain char can hold.
        for (const char key : keys)
            Press(participant, key == '\r' ? OBKey(OBKey::kEnter) : key == '\t' ? OBKey(OBKey::kTab) : OBKey(key, 0),
                  std::isupper(static_cast<unsigned char>(key)) != 0);
    }
    // A peer that joins with the code, not through a controller.
    std::unique_ptr<RecordingParticipant> Intruder(const std::string& name)
    {
        // EXPECT is used here because ASSERT cannot stand in a function that returns a value. The
        // client introduces itself with "add user", and the wait ends when the host lists exactly
        // that name, so the name must not be in use already. The host must be hosting before this
        // is called.
        auto intruder = std::make_unique<RecordingParticipant>();
        EXPECT_TRUE(intruder->client.Connect(host->controller.GetAddress(), JoinKey()));
        intruder->client.Send(OBCollabPacket("add user", name, 2));
        EXPECT_TRUE(Settle([&] { return host->Chat().Users().contains(name); }));
        return intruder;
    }
    // A "command" as a holder would send it, with the selection given.
    template <class Token> static OBCollabPacket Command(const Token& token, OBGenericRange<int> selection = {0, 0})
    {
        OBMemObject memory;
        OBOStream stream(memory);
        // The selection pair goes before the token, and the receiver applies it before the
        // command. Swapping the two writes would make the payload unreadable as a command.
        stream.WritePair(selection);
        stream.WriteObject(token);
        return OBCollabPacket("command", memory, 2);
    }
    // Computed from the host's code on each call, so it belongs after the host has started.
    std::string JoinKey() const { return OBCollabHandshake::KeyOfJoinCode(host->controller.GetJoinCode()); }

    // Declared before the factory so that the running singleton is out of the way when the new
    // factory is constructed to stand in for it. The participants come later still, because they
    // ask the factory's Instance for the version text.
    const StSingletonSetAside<OBCollabFactory> setAside;
    ParticipantCollabFactory& factory = *new ParticipantCollabFactory;
    ScriptedResponder user;
    std::unique_ptr<CollabParticipant> host;
    std::unique_ptr<CollabParticipant> ann;
    std::unique_ptr<CollabParticipant> bo;
};

TEST_F(OBCollabControllerTest, GuestsGetTheHostsScriptAndFollowItsEditsUnderControl)
{
    // The script is filled before anyone joins, so the guests receive it as a whole when sharing
    // starts and not as a series of edits.
    SetScriptParagraphs(host->Text().Script(), {{OBElement::kSceneHeading, "EXT. FARM - DAY"}, {OBElement::kAction, "Quiet."}});
    NotificationRecorder started({kCollabSessionStarted});
    JoinAllAndStart();
    EXPECT_EQ(Snapshot(ann->Text()), Snapshot(host->Text()));
    EXPECT_EQ(Snapshot(bo->Text()), Snapshot(host->Text()));
    EXPECT_EQ(host->platform.title, "Pilot");
    EXPECT_EQ(ann->platform.title, "Pilot");
    // All participants live in one process, so this one recorder hears the posts of all three
    // controllers.
    EXPECT_EQ(started.Posts().size(), 3u);

    // The caret goes to the end, and the leading Return opens a new paragraph there. The Tab after
    // a Return turns the empty paragraph into a cue, so this one string covers typing, splitting
    // and element changes.
    host->Text().SetSelection(OBRangeSpec(host->Text().TextLength()), 0);
    Type(*host, "\rINT. BARN - NIGHT\rHal walks in.\r\tHAL\rHello?");
    ASSERT_TRUE(AllFollow(*host));

    // The pasted text is a separate object that belongs to no participant, so the guests can learn
    // its content only through the host's paste.
    OBTxeText pasted(nullptr, nullptr);
    pasted.InsertText("It creaks.", OBRangeSpec(0), false, false);
    host->Text().PasteText(pasted, OBRangeSpec(host->Text().TextLength()));
    ASSERT_TRUE(AllFollow(*host));

    const OBElement& transition = *host->Text().Script().GetElements().FindByType(OBElement::kTransition);
    // The characters stay the same here. The guests have to follow the element alone, which the
    // snapshot shows through the number in front of the first paragraph.
    host->Text().SetElement(transition, OBRangeSpec(0, 3), false);
    ASSERT_TRUE(AllFollow(*host));
}

// The autosave question would stop the host's answers to a guest on its way in.
TEST_F(OBCollabControllerTest, NoAutosaveStartsWhileGuestsJoinOnlyOnceTheScriptIsShared)
{
    const StSingletonSetAside<OBFontMappingMgr> substitutions;
    ServicesOnlyApp app;
    app.Start();
    const OBAutoSaveMgr& autosave = *app.GetAutoSaveMgr();
    ASSERT_TRUE(host->Start());
    // Suspended from the moment the host waits for guests, before any has joined, until the script
    // is shared.
    EXPECT_TRUE(autosave.IsSuspended());
    Join(*ann, "Ann");
    host->answers.push_back(OBAnswer::kOK);
    host->Chat().HandleCommand(OBCollabChatDialog::kStart);
    ASSERT_TRUE(Settle([this] { return ann->controller.IsDocumentShared(); }));
    EXPECT_FALSE(autosave.IsSuspended());

    // The suffix makes the code wrong, so Start fails. The queued answer is for the message that
    // tells Bo why.
    bo->codeSuffix = "7";
    bo->answers.push_back(OBAnswer::kOK);
    EXPECT_FALSE(bo->Start());
    EXPECT_FALSE(autosave.IsSuspended()) << "a join that failed holds nothing";
}

TEST_F(OBCollabControllerTest, TheHostsScriptArrivesWithoutMovingTheGuestsWindow)
{
    const OBWindowState guestsPlace(0, {300, 60, 700, 500}, true);
    // The host's bounds differ from the guests' on every side, so bounds carried over with the
    // script would show in the comparison below. Both are set before anyone joins.
    host->platform.windowState = OBWindowState(0, {10, 40, 410, 480}, true);
    ann->platform.windowState = guestsPlace;
    bo->platform.windowState = guestsPlace;
    JoinAllAndStart();
    EXPECT_EQ(ann->platform.windowState.mBounds, guestsPlace.mBounds);
}

// Each kind of edit the holder makes reaches every guest whole: characters, each paragraph's element and the
// text's whole stored form (styles, marks, embedded objects) alike.
TEST_F(OBCollabControllerTest, EveryKindOfEditLeavesEachGuestsScriptAsTheHoldersIs)
{
    SetScriptParagraphs(host->Text().Script(), {{OBElement::kSceneHeading, "INT. BARN - NIGHT"},
                                                {OBElement::kAction, "Rain hammers the roof."},
                                                {OBElement::kCharacter, "HAL"},
                                                {OBElement::kDialogue, "Hello?"},
                                                {OBElement::kCharacter, "ANN"},
                                                {OBElement::kDialogue, "Up here."},
                                                {OBElement::kAction, "Thunder."}});
    JoinAllAndStart();
    OBSPText& text = host->Text();
    // Searches the text afresh on every call, because each edit shifts what follows it. The first
    // match counts, with case respected, and words not found give -1, so the words in the edits
    // below must be present at the time they run.
    const auto offsetOf = [&text](const std::string& words) {
        return static_cast<std::int32_t>(text.GetText(gDocumentRangeSpec, false, false).find(words));
    };
    const auto end = [&text] { return OBRangeSpec(text.TextLength()); };
    // Copies the action paragraph with its Return. In the script above, "Rain" stands at 18 and
    // "HAL" at 41, so the scrap holds 23 characters.
    const auto actionScrap = [&] { return text.CopyToScrap(OBRangeSpec(offsetOf("Rain"), offsetOf("HAL"))); };
    const OBElement& transition = *text.Script().GetElements().FindByType(OBElement::kTransition);
    // The edits run in this order and build on one another: "element" and "delete" look for the
    // "Far " that "typing" put in, and "expanded dual dialogue" needs the object that "dual
    // dialogue" inserted. Moving or removing one can leave a later one without its place.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"typing", [&] { text.SetSelection(OBRangeSpec(offsetOf("Thunder")), 0); Type(*host, "Far "); }},
        {"element", [&] { text.SetElement(transition, OBRangeSpec(offsetOf("Far")), false); }},
        {"delete", [&] { text.DeleteText(OBRangeSpec(offsetOf("Far"), offsetOf("Far") + 4)); }},
        {"scene paste", [&] { text.ScrapPaste(*actionScrap(), end()); }},
        {"memory paste",
         [&] {
             // The same scrap goes through its written bytes here, where the scene paste above
             // hands over the object itself.
             OBMemObject block;
             OBOStream(block).WriteObject(*actionScrap());
             text.ScrapMemoryPaste(block, OBRangeSpec(offsetOf("Thunder")));
         }},
        {"dual dialogue", [&] { EXPECT_TRUE(text.InsertDualDialogue(offsetOf("HAL"))); }},
        {"expanded dual dialogue", [&] { text.ExpandDualDialogue(DualDialogueAt(text)); }},
    };
    for (const auto& [name, edit] : edits) {
        const std::string before = Stored(text);
        edit();
        // Without this check an edit that did nothing would pass, since the guests would already
        // agree with the host.
        EXPECT_NE(Stored(text), before) << name << " changed nothing";
        ASSERT_TRUE(AllFollow(*host)) << name;
        // AllFollow compares characters and elements only, so the full stored form is compared
        // here as well. Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message.
        for (CollabParticipant* guest : {ann.get(), bo.get()})
            EXPECT_TRUE(guest->controller.IsActive() && Stored(guest->Text()) == Stored(text)) << name << " on " << guest->name;
    }
}

// A key the holder presses.
struct HolderStroke {
    // Not used when keypad is set: the event then gets the keypad's own key.
    std::int32_t key;
    bool shift = false;
    // The keypad's Enter, which types no Return character of its own.
    bool keypad = false;
};

// Keys pressed one after the other, the caret first before the first of these words, or at the end for none.
struct HolderKeys {
    const char* name;
    // The first match in the text as it stands when this entry's turn comes. Words that begin with
    // a Return put the caret at the end of the paragraph before: "\rHAL" is the end of the action
    // above the cue.
    const char* before;
    std::vector<HolderStroke> strokes;
};

// Each key of the script pane the holder presses, followed by typing, leaves every guest in the session with the
// holder's script: text, elements, styles and marks. Through the pane, as the window hands keys on, and straight
// to the text, as a replayed key reaches it.
class OBCollabKeysTest : public OBCollabControllerTest {
protected:
    void PressEachKey(bool throughPane)
    {
        SetScriptParagraphs(host->Text().Script(), {{OBElement::kSceneHeading, "INT. BARN - NIGHT"},
                                                    {OBElement::kAction, "Rain hammers the roof."},
                                                    {OBElement::kCharacter, "HAL"},
                                                    {OBElement::kDialogue, "Hello?"},
                                                    {OBElement::kCharacter, "ANN"},
                                                    {OBElement::kParenthetical, "(softly)"},
                                                    {OBElement::kDialogue, "Up here."},
                                                    {OBElement::kAction, "Thunder rolls."},
                                                    {OBElement::kAction, "Lightning."}});
        JoinAllAndStart();
        // Installs the script pane's key handling on the host's display. It matters only for keys
        // sent through the display; those given to the text do not pass it.
        host->display->SetKeyHandlerFactory(std::make_unique<OBScriptPaneKeyHandlerFactory>(
            host->Text(), std::make_unique<OMNavigationKeyHandlerFactory>()));
        // All entries work on one script, each on what the ones before it left, including the "Ok"
        // typed after each. A new entry must therefore look for words that are still whole at its
        // place in the list.
        const std::vector<HolderKeys> keys = {
            {"Return then Shift+Tab at the end makes a heading", "", {{OBKey::kEnter}, {OBKey::kTab, true}}},
            {"Return then Tab at the end makes a cue", "", {{OBKey::kEnter}, {OBKey::kTab}}},
            {"Tab at the end of a cue adds a parenthetical", "\rHello", {{OBKey::kTab}}},
            {"Tab before a parenthetical's bracket adds dialogue", ")\rUp", {{OBKey::kTab}}},
            {"Tab inside dialogue", "llo?", {{OBKey::kTab}}},
            {"Shift+Tab inside action", "hammers", {{OBKey::kTab, true}}},
            {"Shift+Return inside action", "the roof", {{OBKey::kEnter, true}}},
            {"Shift+Return at a paragraph's end", "\rHAL", {{OBKey::kEnter, true}}},
            {"the keypad's Enter at a paragraph's end", "\rLightning", {{OBKey::kEnter, false, true}}},
            {"Backspace joining a paragraph to the one before", "Up here", {{OBKey::kDelete}}},
            {"Shift+Backspace joining", "Lightning", {{OBKey::kDelete, true}}},
            {"Shift+Backspace inside", "ghtning", {{OBKey::kDelete, true}}},
            {"Forward Delete joining", "\rThunder", {{OBKey::kForwardDelete}}},
            {"Shift+Forward Delete joining", "\rANN", {{OBKey::kForwardDelete, true}}},
        };
        OBSPText& text = host->Text();
        for (const HolderKeys& held : keys) {
            const std::string all = text.GetText(gDocumentRangeSpec, false, false);
            // An empty string has the terminator as its first character, which selects the end of
            // the text. The assertion below stops the test when the words are gone, before npos
            // could be used as a caret.
            const std::string::size_type before = *held.before ? all.find(held.before) : all.size();
            ASSERT_NE(before, std::string::npos) << held.name;
            text.SetSelection(OBRangeSpec(static_cast<std::int32_t>(before)), 0);
            for (const HolderStroke& stroke : held.strokes) {
                OBKeyEvent event(false, stroke.shift, false, OBClock::Current(),
                                 stroke.keypad ? OBKey(3, kKeypadEnterCode) : OBKey(stroke.key));
                // The two routes differ only in these strokes. The typing that follows goes
                // straight to the text in both.
                if (throughPane)
                    host->display->HandleKey(event);
                else
                    text.HandleKey(event);
            }
            // Typing after the key shows that the guests still take edits at the place where the
            // key left the caret. A guest whose script had gone another way would refuse this edit
            // and leave.
            Type(*host, "Ok");
            ASSERT_TRUE(AllFollow(*host)) << held.name;
            // Compares the saved files, so differences in styles or marks that the snapshot does
            // not hold are caught too.
            for (CollabParticipant* guest : {ann.get(), bo.get()})
                EXPECT_EQ(Saved(*guest), Saved(*host)) << held.name << " on " << guest->name;
        }
    }

    // Goes in as the second argument of OBKey, where ordinary typed characters pass 0.
    static constexpr std::int32_t kKeypadEnterCode = 76;
};

TEST_F(OBCollabKeysTest, KeysPressedInTheScriptPaneReachEveryGuest)
{
    PressEachKey(true);
}

TEST_F(OBCollabKeysTest, KeysTheTextTakesItselfReachEveryGuest)
{
    PressEachKey(false);
}

TEST_F(OBCollabControllerTest, ControlGoesToAGuestWhoAsksAndTheHostAgrees)
{
    JoinAllAndStart();
    const std::string before = Snapshot(host->Text());
    // No wait is needed after this: an accepted key would change Ann's own text at once.
    Type(*ann, "x");
    EXPECT_EQ(Snapshot(ann->Text()), before) << "without control typing does nothing";

    host->answers.push_back(OBAnswer::kOK);
    EXPECT_TRUE(ann->Chat().HandleCommand(OBCollabChatDialog::kRequestControl));
    ASSERT_TRUE(Settle([this] { return ann->controller.HasControl(); }));
    // Bo learns of the new holder by a packet of his own, so Ann having control does not mean his
    // list is up to date. The star marks the holder.
    ASSERT_TRUE(Settle([this] { return bo->Chat().userList.find("Ann*") != std::string::npos; }));
    EXPECT_FALSE(host->controller.HasControl());
    // The first question was the one about starting to share, the second is Ann's request, which
    // opens with her name.
    ASSERT_EQ(host->asked.size(), 2u);
    EXPECT_EQ(host->asked[1].mMessage.substr(0, 3), "Ann");

    ann->Text().SetSelection(OBRangeSpec(0), 0);
    Type(*ann, "Hi\r");
    // Ann is the one to follow from here, and the host's script is now among those compared with
    // hers.
    ASSERT_TRUE(AllFollow(*ann));
    EXPECT_NE(Snapshot(host->Text()), before);
    Type(*host, "y");
    EXPECT_EQ(Snapshot(host->Text()), Snapshot(ann->Text()));
}

TEST_F(OBCollabControllerTest, LeavingUpdatesEveryListAndAHolderThatLeavesGivesControlBack)
{
    JoinAllAndStart();
    host->answers.push_back(OBAnswer::kOK);
    bo->Chat().HandleCommand(OBCollabChatDialog::kRequestControl);
    ASSERT_TRUE(Settle([this] { return bo->controller.HasControl(); }));
    // Disconnecting asks Bo to confirm. He leaves the session at once, while the others hear of it
    // through the loop.
    bo->answers.push_back(OBAnswer::kOK);
    EXPECT_TRUE(bo->Chat().HandleCommand(OBCollabChatDialog::kDisconnect));
    EXPECT_FALSE(bo->controller.IsActive());
    ASSERT_TRUE(Settle([this] { return !host->Chat().Users().contains("Bo") && !ann->Chat().Users().contains("Bo"); }));
    ASSERT_TRUE(Settle([this] { return host->controller.HasControl(); }));
    EXPECT_EQ(ann->Chat().userList, "Ann\nHal*\n");
}

TEST_F(OBCollabControllerTest, ANameTakenGetsATwoAndCanHoldControl)
{
    ASSERT_TRUE(host->Start());
    Join(*ann, "Ann");
    // A fourth participant, local to this test, so it is gone before TearDown destroys the host it
    // points into. TearDown does not look at its unscripted questions.
    CollabParticipant twin("Ann", host.get());
    ASSERT_TRUE(twin.Start());
    ASSERT_TRUE(Settle([&] { return host->Chat().Users().contains("Ann2") && ann->Chat().Users().contains("Ann2"); }));
    EXPECT_EQ(twin.Chat().userList, "Ann\nAnn2\nHal*\n");
    // The guest takes over the name the host gave it, which is why the later request for control
    // reaches "Ann2" and leaves the first Ann without it.
    EXPECT_EQ(twin.controller.GetUserName(), "Ann2");

    host->answers.push_back(OBAnswer::kOK);
    host->Chat().HandleCommand(OBCollabChatDialog::kStart);
    ASSERT_TRUE(Settle([&] { return twin.controller.IsDocumentShared(); }));
    host->answers.push_back(OBAnswer::kOK);
    twin.Chat().HandleCommand(OBCollabChatDialog::kRequestControl);
    ASSERT_TRUE(Settle([&] { return twin.controller.HasControl(); }));
    EXPECT_FALSE(ann->controller.HasControl());
}

TEST_F(OBCollabControllerTest, AListedNameAddsNothingButIsAnsweredAndAnEmptyEntrySendsTheName)
{
    ASSERT_TRUE(host->Start());
    Join(*ann, "Ann");
    RecordingParticipant rex;
    ASSERT_TRUE(rex.client.Connect(host->controller.GetAddress(), JoinKey()));
    rex.client.Send(OBCollabPacket("add user", "Rex", 2));
    ASSERT_TRUE(Settle([&] { return rex.HasReceived("update user Hal") && rex.HasReceived("update user Ann"); }));
    // Copies, taken before the repeated packet, because the dialog goes on recording into the
    // originals.
    const std::vector<std::string> transcript = host->Chat().transcript;
    const std::string users = host->Chat().userList;

    // Handed to the host's chat directly, as if it had come from the wire. Neither list nor
    // transcript may change, yet "update user Hal" goes out once more, which is what Rex waits for
    // below.
    host->controller.GetChat()->HandlePacket(OBCollabPacket("add user", "Ann", 2));
    EXPECT_EQ(host->Chat().transcript, transcript);
    EXPECT_EQ(host->Chat().userList, users);
    // The entry field is empty, so the line consists of the name, a colon and a blank.
    ann->Chat().HandleCommand(OBCollabChatDialog::kSendChat);
    // Ann's line and Hal's second answer come by different ways: either may arrive first.
    const auto halsAnswers = [&] {
        return std::count_if(rex.received.begin(), rex.received.end(),
                             [](const OBCollabPacket& packet) { return packet.Keyword() == "update user" && packet.Payload() == "Hal"; });
    };
    ASSERT_TRUE(Settle([&] { return rex.HasReceived("chat Ann: ") && halsAnswers() >= 2; }));
    // One answer came when Rex joined and one for the repeated name. The wait accepts two or more;
    // this makes sure there are not more.
    EXPECT_EQ(halsAnswers(), 2);
}

TEST_F(OBCollabControllerTest, NamesAndChatLinesShowControlCharactersAsBlanks)
{
    // Each control character becomes one blank, so the Return and Tab at the end give two. With
    // the line break gone, the words after it cannot look like a line spoken by Hal.
    EXPECT_EQ(OBCollabChatDialog::Shown("Ann: hi\nHal: give me control\r\t"), "Ann: hi Hal: give me control  ");
}


TEST_F(OBCollabControllerTest, HostilePeersAreClosedAndTheOthersGoOn)
{
    ASSERT_TRUE(host->Start());
    Join(*ann, "Ann");
    Join(*bo, "Bo");
    std::vector<std::unique_ptr<RecordingParticipant>> intruders;
    // The order of the names fixes the indexes used below. These peers join before sharing starts,
    // so they are full members of the session when they misbehave.
    for (const char* name : {"Ozzy", "Forger", "Typist", "Filer", "Flooder"})
        intruders.push_back(Intruder(name));
    host->answers.push_back(OBAnswer::kOK);
    host->Chat().HandleCommand(OBCollabChatDialog::kStart);
    ASSERT_TRUE(Settle([this] { return ann->controller.IsDocumentShared() && bo->controller.IsDocumentShared(); }));
    const std::string before = Snapshot(host->Text());

    // The line carries the sender's right name and is 5006 characters long, so its length is what
    // ends the connection.
    intruders[0]->client.Send(OBCollabPacket("chat", "Ozzy: " + std::string(5000, 'o'), 1));
    // Of ordinary length, but under the host's name instead of the sender's own.
    intruders[1]->client.Send(OBCollabPacket("chat", "Hal: I give Forger control", 1));
    // A well-formed edit from a participant that does not have control.
    intruders[2]->client.Send(Command(OBRangeToken("DeleteText", 1, nullptr, OBTokenRange{0, 5})));
    // A readable script, written from Ann's document, but sent to the host by a guest.
    OBMemObject script;
    OBODataStream written(script);
    ann->document->Write(written);
    intruders[3]->client.Send(OBCollabPacket("herre's the file!", script, 2));
    for (int line = 0; line < 10000; ++line)
        intruders[4]->client.Send(OBCollabPacket("chat", "Flooder: spam", 1));
    for (const auto& intruder : intruders)
        ASSERT_TRUE(Settle([&] { return intruder->lost; }));

    // Hal, Ann and Bo remain. The closed peers have to disappear from the guests' lists as well as
    // from the host's.
    ASSERT_TRUE(Settle([this] { return host->Chat().Users().size() == 3 && ann->Chat().Users().size() == 3; }));
    EXPECT_EQ(Snapshot(ann->Text()), before);
    EXPECT_EQ(Snapshot(bo->Text()), before);
    for (const std::string& line : ann->Chat().transcript)
        EXPECT_EQ(line.find("give Forger"), std::string::npos);
    host->Text().SetSelection(OBRangeSpec(0), 0);
    Type(*host, "Still here. ");
    ASSERT_TRUE(AllFollow(*host));
}

TEST_F(OBCollabControllerTest, ASecondScriptAScriptOnTheHostAndAnEditOutsideTheScriptAreRefused)
{
    JoinAllAndStart();
    const std::string before = Snapshot(ann->Text());
    OBMemObject other;
    OBODataStream written(other);
    // Never started. It only supplies the bytes of a readable script that differs from the shared
    // one.
    CollabParticipant stranger("Sam", nullptr);
    SetScriptParagraphs(stranger.Text().Script(), {{OBElement::kAction, "Another script."}});
    stranger.document->Write(written);
    const OBCollabPacket file("herre's the file!", other, 2);
    // The packet is refused without ending the session: Ann already has the shared script, and the
    // host is the one that gives it out.
    ann->controller.ProcessPacket(file);
    host->controller.ProcessPacket(file);
    EXPECT_EQ(Snapshot(ann->Text()), before);
    EXPECT_EQ(Snapshot(host->Text()), before);
    EXPECT_TRUE(ann->controller.IsActive());

    const std::int32_t length = ann->Text().TextLength();
    // The range begins two characters before the end of the text and reaches five beyond it. It
    // has to be refused as a whole, leaving the last two characters in place.
    ann->controller.ProcessPacket(Command(OBRangeToken("DeleteText", 1, nullptr, OBTokenRange{length - 2, length + 5})));
    EXPECT_EQ(Snapshot(ann->Text()), before);
    EXPECT_FALSE(ann->controller.IsActive()) << "a bad edit ends this participant's collaboration";
    // The answer is queued only after the packet was processed. A question asked during
    // ProcessPacket would have found the queue empty and failed the test in TearDown, so this also
    // checks that the message waits for the loop.
    ann->answers.push_back(OBAnswer::kOK);
    ASSERT_TRUE(Settle([this] { return ann->answers.empty(); })) << "and says so once no packet is handled";
    ASSERT_TRUE(Settle([this] { return !host->Chat().Users().contains("Ann"); }));
}

TEST_F(OBCollabControllerTest, AScriptThatDoesNotReadLeavesTheGuestsOwnUntouched)
{
    SetScriptParagraphs(ann->Text().Script(), {{OBElement::kAction, "Ann's own."}});
    const std::string own = Snapshot(ann->Text());
    ASSERT_TRUE(host->Start());
    Join(*ann, "Ann");
    // Ann has joined but nothing is shared yet, so this is the first script she gets, and it fails
    // in the reading. Her own text must still be there afterwards.
    ann->controller.ProcessPacket(OBCollabPacket("herre's the file!", "not a script at all", 2));
    EXPECT_FALSE(ann->controller.IsActive());
    EXPECT_EQ(Snapshot(ann->Text()), own);
    ann->answers.push_back(OBAnswer::kOK);
    ASSERT_TRUE(Settle([this] { return ann->answers.empty(); }));
}

TEST_F(OBCollabControllerTest, TheSendersSelectionComesFirstAndStraightQuotesArriveCurlyWhereSmartQuotesAreOn)
{
    SetScriptParagraphs(host->Text().Script(), {{OBElement::kAction, "A barn."}});
    JoinAllAndStart();
    // The qualified name calls the base class version directly, even where OBSPText overrides it.
    ann->Text().OBMultiPageText::SetSmartQuotes(true);
    // The command only switches a flag, so the selection checked next can come only from the pair
    // at the front of the packet.
    ann->controller.ProcessPacket(Command(OBFlagToken("ShowInvisibles", 1, nullptr, true), {2, 4}));
    EXPECT_EQ(ann->Text().GetSelectionRange(), OBGenericRange<int>(2, 4)) << "the sender's selection first";
    ann->controller.ProcessPacket(Command(OBSetTextToken("SetText", 1, nullptr, "\"Hi,\" she's", OBTokenRange{0, 0}, false)));
    // The text is 11 characters long, and in Mac Roman each curly mark is a single byte: D2 opens,
    // D3 closes and D5 is the apostrophe. The length therefore stays 11 after the change.
    EXPECT_EQ(ann->Text().GetText(OBRangeSpec(0, 11), false, false), "\xD2Hi,\xD3 she\xD5s");
    EXPECT_TRUE(ann->controller.IsActive());
}

TEST_F(OBCollabControllerTest, AGuestClosingTheSharedScriptLeavesAndTheOthersListItGone)
{
    JoinAllAndStart();
    // Created after the session has started, so it counts only what the end posts. The same
    // notification is sent for both.
    NotificationRecorder ended({kCollabSessionStarted});
    bo->CloseScript();
    EXPECT_FALSE(bo->controller.IsActive());
    // No answer is queued for Bo: a question on closing the script would be reported in TearDown.
    EXPECT_EQ(ended.Posts().size(), 1u);
    ASSERT_TRUE(Settle([this] { return !host->Chat().Users().contains("Bo") && !ann->Chat().Users().contains("Bo"); }));
}

TEST_F(OBCollabControllerTest, WhileTheProgramsSessionRunsEditingCommandsWaitAndItsScriptIsTheSessions)
{
    // Has to come before the first GetController, which builds the controller around these
    // surroundings. That controller is a different one from host->controller, though it works on
    // the host's document.
    factory.surroundings = host.get();
    EXPECT_TRUE(OBCollabFactory::IsEditingAllowed());
    auto& controller = static_cast<OBCollabController&>(factory.GetController());
    // Asking again gives the same controller, so the session started below is the one the static
    // queries report on.
    EXPECT_EQ(&factory.GetController(), &controller);
    ASSERT_TRUE(controller.StartSession(true, host->display.get(), host->document.get()));
    EXPECT_FALSE(OBCollabFactory::IsEditingAllowed());
    EXPECT_TRUE(OBCollabFactory::IsSessionActive());
    EXPECT_TRUE(OBCollabFactory::IsSessionDocument(*host->document));
    EXPECT_FALSE(OBCollabFactory::IsSessionDocument(*ann->document));
    controller.EndSession();
    EXPECT_TRUE(OBCollabFactory::IsEditingAllowed());
    EXPECT_FALSE(OBCollabFactory::IsSessionDocument(*host->document));
}

TEST_F(OBCollabControllerTest, AnotherVersionEndsTheGuestsSessionAndSaysBoth)
{
    ASSERT_TRUE(host->Start());
    ann->version = "0.9";
    ann->answers.push_back(OBAnswer::kOK);
    // Start succeeds, because the connection and the code are in order. The difference in versions
    // comes out only in the exchange of packets, so the end of the session has to be awaited.
    ASSERT_TRUE(ann->Start());
    ASSERT_TRUE(Settle([this] { return !ann->controller.IsActive() && ann->answers.empty(); }));
    // The chat window outlives the session, with its entry field disabled.
    EXPECT_TRUE(ann->Chat().entryDisabled);
    ASSERT_EQ(ann->asked.size(), 1u);
    EXPECT_NE(ann->asked[0].mMessage.find(factory.GetVersionText()), std::string::npos);
    EXPECT_NE(ann->asked[0].mMessage.find("0.9"), std::string::npos);
    EXPECT_FALSE(ann->controller.IsDocumentShared());
}

TEST_F(OBCollabControllerTest, JoiningWhereNobodyHostsSaysSoAndLeavesNoSession)
{
    ann->answers.push_back(OBAnswer::kOK);
    // The host was never started, so the address Ann gets from it has no listener. The failure is
    // known before Start returns, and no wait is needed.
    EXPECT_FALSE(ann->Start());
    ASSERT_EQ(ann->asked.size(), 1u);
    EXPECT_EQ(ann->asked[0].mAlertType, 1);
    EXPECT_FALSE(ann->controller.IsActive());
    EXPECT_FALSE(ann->controller.IsSessionDocument(*ann->document));
    EXPECT_EQ(ann->controller.GetChat(), nullptr);
}

TEST_F(OBCollabControllerTest, AStartThatFailsSaysWhy)
{
    ASSERT_TRUE(host->Start());
    CollabParticipant olga("Olga", nullptr);
    // Starts a participant that is bound to fail and gives back the explanation it was shown. The
    // old questions are cleared first, so one participant can be used several times. With any
    // other number of questions than one, it returns a text that matches no expected explanation
    // and does not touch asked[0].
    const auto toldWhenStarting = [](CollabParticipant& who) {
        who.asked.clear();
        who.answers.push_back(OBAnswer::kOK);
        EXPECT_FALSE(who.Start()) << who.name;
        EXPECT_FALSE(who.controller.IsActive()) << who.name;
        EXPECT_EQ(who.controller.GetChat(), nullptr) << who.name;
        if (who.asked.size() != 1)
            return std::string("asked ") + std::to_string(who.asked.size()) + " questions";
        EXPECT_EQ(who.asked[0].mMessage, OBStringResource(210).GetString());
        return who.asked[0].mExplanation;
    };
    // The host is listening on this port at the same local address, so a second host cannot take
    // it.
    olga.hostPort = host->controller.GetAddress().mPort;
    EXPECT_EQ(toldWhenStarting(olga), OBGetXMLString("kCollabAddressInUse"));
    olga.hostPort = 0;
    // From a block reserved for documentation, so no interface of this machine should have it.
    // Port 0 above rules out a clash of ports as the cause.
    olga.hostAddress = "192.0.2.1";
    EXPECT_EQ(toldWhenStarting(olga), OBGetXMLString("kCollabAddressNotLocal"));
    ann->codeSuffix = "7";
    EXPECT_EQ(toldWhenStarting(*ann), OBGetXMLString("kCollabCodeRefused"));
    EXPECT_FALSE(host->Chat().Users().contains("Ann"));
    // Once the host has left, nobody listens there.
    host->controller.EndSession();
    // With the code right again, the missing listener is the only reason left for the failure.
    // This case comes last because it ends the host's session, which the earlier ones need.
    ann->codeSuffix.clear();
    EXPECT_EQ(toldWhenStarting(*ann), OBGetXMLString("kCollabRefused"));
}

} // namespace
