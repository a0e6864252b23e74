/*
 * Starts the application inside the test process and checks what the delegate and the documents'
 * proxies report as documents open, close, get a sheet or change their elements and marks. A test
 * opens a document by its menu command through New, subscribes to a key through Listen, acts, and
 * then compares both the value and the announcements heard. The announcements gather in mHeard,
 * which lasts for the whole test, so later expectations include the earlier pairs. The fixture's
 * constructor does the starting, and its destructor closes whatever documents are still open
 * before it quits.
 */
#include "Macintosh/app/OMAppDelegate.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/values/OBSet.h"
#include "Core/Macintosh/documents/OMDocumentProxyObject.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/support/ProbingResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes these two start-up steps public, so that the fixture can run them itself.
class StartedApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

// The program as it starts, its delegate made first, as the entry routine makes it.
class OMAppDelegateTest : public testing::Test {
protected:
    OMAppDelegateTest()
    {
        mApp.MakeMenuBar();
        mApp.Initialize();
        // Work queued by the start is finished before the test's first line.
        mApp.RunUntilIdle();
    }
    ~OMAppDelegateTest() override
    {
        // A copy of the list, because closing a document may change the list it came from.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        // The members are destroyed only after this body, so work left by quitting still finds the
        // application and the delegate.
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    // Gives null when no document is active and also when the active one is of another class, so
    // the tests assert the result before using it. The caller does not own the document.
    template <typename Document> Document* New(CommandT command)
    {
        mApp.ObeyCommand(command, nullptr);
        mApp.RunUntilIdle();
        OMDocumentProxyObject* proxy = mDelegate.GetActiveDocument();
        return proxy != nullptr ? dynamic_cast<Document*>(proxy->GetDocument()) : nullptr;
    }
    // What an observer of the key heard, "will" and "did" in turn.
    std::vector<std::string>& Listen(OMKeyObservable& object, const std::string& key)
    {
        object.AddKeyObserver(key, [this](const std::string&, OMKeyObservable::Phase phase) {
            mHeard.push_back(phase == OMKeyObservable::Phase::WillChange ? "will" : "did");
        });
        // The list itself and not a copy: a test takes the reference once and sees it grow with
        // each later change.
        return mHeard;
    }

    ProbingResponder mUser;
    // Declared before mApp, so it is constructed earlier and destroyed later; swapping the two
    // would reverse that.
    OMAppDelegate mDelegate;
    StartedApp mApp;
    std::vector<std::string> mHeard;
};

TEST_F(OMAppDelegateTest, TheFrontDocumentIsActiveAndClosingItEmptiesTheKeyBeforeItGoes)
{
    EXPECT_EQ(OMAppDelegate::Shared(), &mDelegate);
    auto* script = New<OMSPDocument>(kCmdNew);
    ASSERT_NE(script, nullptr);
    OMDocumentProxyObject& proxy = script->GetProxy();
    EXPECT_TRUE(proxy.IsAvailable());
    EXPECT_EQ(proxy.GetTitle(), script->GetName());
    EXPECT_TRUE(proxy.IsTextPanelActive());

    // A panel still bound to the proxy reads it as the document goes.
    bool availableWhenToldOfTheChange = true;
    // The flag starts as true, so the last check fails both when no DidChange arrives and when the
    // proxy still calls itself available at that moment.
    proxy.AddKeyObserver(OMDocumentProxyObject::kAvailableKey,
                         [&](const std::string&, OMKeyObservable::Phase phase) {
                             if (phase == OMKeyObservable::Phase::DidChange)
                                 availableWhenToldOfTheChange = proxy.IsAvailable();
                         });
    const std::vector<std::string>& heard = Listen(mDelegate, OMAppDelegate::kActiveDocumentKey);
    script->AttemptClose();
    mApp.RunUntilIdle();
    // The document may be gone by now, so only the delegate and the test's own variables are read
    // from here on.
    EXPECT_EQ(mDelegate.GetActiveDocument(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "did"}));
    EXPECT_FALSE(availableWhenToldOfTheChange);
}

// The loop is not run between showing or hiding the sheet and the checks, so the state and its
// announcement have to change within those calls.
TEST_F(OMAppDelegateTest, ASheetOnTheWindowMakesTheDocumentUnavailableAndTellsOfItComingAndGoing)
{
    auto* script = New<OMSPDocument>(kCmdNew);
    ASSERT_NE(script, nullptr);
    const std::vector<std::string>& heard = Listen(script->GetProxy(), OMDocumentProxyObject::kAvailableKey);
    WindowRef sheet = nullptr;
    CreateNewWindow(0, Rect{0, 0, 100, 200}, &sheet);
    ShowSheetWindow(sheet, script->GetOMWindow()->GetMacWindow());
    EXPECT_FALSE(script->GetProxy().IsAvailable());
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "did"}));
    HideSheetWindow(sheet);
    EXPECT_TRUE(script->GetProxy().IsAvailable());
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "did", "will", "did"}));
    DisposeWindow(sheet);
}

TEST_F(OMAppDelegateTest, AScriptListsItsElementsWithTheirFindFlagsAndARichTextNone)
{
    auto* script = New<OMSPDocument>(kCmdNew);
    ASSERT_NE(script, nullptr);
    OBSPText& text = *script->GetSPDocument()->GetSPText();
    // Turned off before Listen, so that whatever this might announce is not counted.
    text.Data().FindElements().SetOn("Action", false);
    const std::vector<std::string>& heard = Listen(script->GetProxy(), OMDocumentProxyObject::kElementsKey);
    // Posted by hand in place of a real panel change, to have the proxy read the elements again.
    OBNotificationCenter::Instance().Post(OMSPWindow::kActivePanelChanged, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "did"}));
    const std::vector<OMElementChoice>& elements = script->GetProxy().GetElements();
    ASSERT_FALSE(elements.empty());
    // Only Action was turned off: for it both sides are false, for any other element both are
    // true. The check for an empty list above keeps this loop from passing without comparing
    // anything.
    for (const OMElementChoice& element : elements)
        EXPECT_EQ(element.find, element.description != "Action") << element.description;

    // Elements changed by the script reach its proxy without a panel change.
    text.Data().FindElements().SetOn("Action", true);
    // The script gets its own elements back, so the find flag set above is the difference to look
    // for.
    const OBElementList installed = text.Elements();
    text.ApplyElementFormats(installed);
    // Two from the panel change and two more from here: setting the flag and applying the elements
    // together make one further pair.
    EXPECT_EQ(heard.size(), 4u);
    for (const OMElementChoice& element : script->GetProxy().GetElements())
        EXPECT_TRUE(element.find) << element.description;

    auto* rich = New<OMRTDocument>(kCmdNewText);
    ASSERT_NE(rich, nullptr);
    OBNotificationCenter::Instance().Post(OMSPWindow::kActivePanelChanged, nullptr);
    EXPECT_TRUE(rich->GetProxy().GetElements().empty());
    // The text panel is active, so the empty list comes from the kind of document and not from an
    // inactive panel.
    EXPECT_TRUE(rich->GetProxy().IsTextPanelActive());
}

TEST_F(OMAppDelegateTest, AScriptsMarkedParagraphsOfOneTypeAreCopiedInTextOrderAndARichTextHasNone)
{
    auto* script = New<OMSPDocument>(kCmdNew);
    ASSERT_NE(script, nullptr);
    OBSPText& text = *script->GetSPDocument()->GetSPText();
    SetScriptParagraphs(text.Script(), {{OBElement::kSceneHeading, "INT. ONE - DAY"},
                                        {OBElement::kAction, "First."},
                                        {OBElement::kAction, "Second."}});
    const std::string all = text.GetText(gDocumentRangeSpec, false, false);
    // Offsets are searched for and not written out. With one return after each paragraph, INT.
    // would be at 0, First. at 15 and Second. at 22.
    const auto at = [&](const char* paragraph) { return static_cast<std::int32_t>(all.find(paragraph)); };
    OBSceneNumberMgr& marks = text.Data().Data().mSceneNumberMgr;
    // Marked out of text order, and one of another type between them.
    marks.SetParagraphMark(OBParagraphMarkKind::Bookmark, "later", OBTextPosition(at("Second.")));
    marks.SetParagraphMark(OBParagraphMarkKind::Label, "a label", OBTextPosition(at("First.")));
    marks.SetParagraphMark(OBParagraphMarkKind::Bookmark, "sooner", OBTextPosition(at("INT.")));

    // The stale entry shows that the copy replaces what the vector held and does not append to it.
    std::vector<OMParDataEntry> entries{{"stale", 99}};
    script->GetProxy().CopyParData(static_cast<std::int32_t>(OBParagraphMarkKind::Bookmark), entries);
    // The bookmark set last comes first, since its paragraph is earlier in the text; the label
    // between them is left out.
    EXPECT_EQ(entries, (std::vector<OMParDataEntry>{{"sooner", at("INT.")}, {"later", at("Second.")}}));
    script->GetProxy().CopyParData(static_cast<std::int32_t>(OBParagraphMarkKind::Label), entries);
    EXPECT_EQ(entries, (std::vector<OMParDataEntry>{{"a label", at("First.")}}));
    // The type is passed as a plain number, so one that matches no kind can be asked for; the
    // label from the call before must be cleared.
    script->GetProxy().CopyParData(7, entries);
    EXPECT_TRUE(entries.empty()) << "a type no paragraph data has";

    auto* rich = New<OMRTDocument>(kCmdNewText);
    ASSERT_NE(rich, nullptr);
    // Filled again, because an already empty vector could not show that a rich text clears it.
    entries = {{"stale", 99}};
    rich->GetProxy().CopyParData(static_cast<std::int32_t>(OBParagraphMarkKind::Bookmark), entries);
    EXPECT_TRUE(entries.empty());
}

} // namespace
