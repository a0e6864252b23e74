/*
 * Tests the join and host dialogs of a collaboration session: what they show at first, which
 * entries they refuse, what they store and how keys act on them. Where a test needs a dialog
 * running, it hands a CollabDialogDriver the steps to carry out during the modal Run, calls Run,
 * then checks its answer and the stored preferences. An expected alert gets its scripted answer
 * before Run starts, because Run returns only once the dialog has closed. The dialogs share their
 * preference keys, so a dialog built later shows what an earlier one stored.
 */
#include "tests/Macintosh/collaboration/CollabDialogDriver.h"

#include "Common/collab-session/OBCollabEntryRules.h"
#include "Macintosh/collaboration/OMCollabHostDialog.h"
#include "Macintosh/collaboration/OMCollabJoinSessionDialog.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResource.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using Rules = OBCollabEntryRules;
using Kind = OBQuestion::Kind;

class OMCollabDialogsTest : public testing::Test {
protected:
    // The settings file outlives each test: what an earlier one stored goes.
    void SetUp() override
    {
        InstallMemoryPrefs();
        // With these keys gone, Stored answers an empty text for name, address and port; the tests
        // of refused entries rely on that to show that nothing was written.
        for (const char* key : {Rules::kPortKey, Rules::kNameKey, Rules::kAddressKey, Rules::kHostAddressKey})
            OBPreference().Remove(key);
    }
    void TearDown() override
    {
        // Work still queued by a test runs here, while the memory preferences are in place; after
        // the next line it would meet other ones.
        RunLoop::Instance().RunUntilIdle();
        RemoveMemoryPrefs();
    }

    // Reads a field by its control id, which lets a test loop over fields and look into the host
    // dialog without a getter for each entry.
    static std::string Text(const OMCWindow& dialog, SInt32 id)
    {
        return OMCEditText(dialog.GetControl(id).GetControlRef()).GetText();
    }
    static void SetText(const OMCWindow& dialog, SInt32 id, const std::string& text)
    {
        OMCEditText(dialog.GetControl(id).GetControlRef()).SetText(text);
    }
    // Puts the texts into the fields directly instead of pressing keys, so a test that is about
    // typing has to use CollabDialogDriver::Type for that field.
    static void FillJoin(const OMCWindow& dialog, const std::string& address, const std::string& port,
                         const std::string& code, const std::string& name)
    {
        SetText(dialog, OMCollabJoinSessionDialog::kAddressID, address);
        SetText(dialog, OMCollabJoinSessionDialog::kPortID, port);
        SetText(dialog, OMCollabJoinSessionDialog::kCodeID, code);
        SetText(dialog, OMCollabJoinSessionDialog::kNameID, name);
    }
    // Looks the alert's wording up by its number, so the tests compare with the string resource
    // and keep passing when the wording changes.
    static std::string MessageOf(std::int32_t number) { return OBStringResource(number).GetString(); }

    ScriptedResponder responder;
};

TEST_F(OMCollabDialogsTest, WithoutPreferencesBothShowTheDefaultPortAndEmptyTexts)
{
    // Neither dialog is run here: the default port has to be in the field as soon as the dialog is
    // constructed.
    OMCollabJoinSessionDialog join;
    EXPECT_EQ(join.GetPort(), "5001");
    EXPECT_EQ(join.GetAddress(), "");
    EXPECT_EQ(join.GetName(), "");
    EXPECT_EQ(join.GetJoinCode(), "");
    OMCollabHostDialog host;
    EXPECT_EQ(Text(host, OMCollabHostDialog::kPortID), "5001");
    EXPECT_EQ(Text(host, OMCollabHostDialog::kNameID), "");
}

TEST_F(OMCollabDialogsTest, TheJoinDialogStaysOpenAndStoresNothingUntilEveryEntryIsUsable)
{
    struct Case {
        std::string address, port, code, name;
        std::int32_t message;
    };
    // Each row spoils one entry and leaves the other three usable, so the message can only be
    // about that one. 70000 is above 65535, the highest port, and 0 is refused too; 256 is above
    // the 255 an address part can hold, 10.0.2 has three parts instead of four, and the last row
    // ends in a dot too many.
    const std::vector<Case> cases = {
        {"", "5001", "ABCD", "Ann", Rules::kIncomplete},      {"10.0.0.2", "", "ABCD", "Ann", Rules::kIncomplete},
        {"10.0.0.2", "5001", "", "Ann", Rules::kIncomplete},  {"10.0.0.2", "5001", "ABCD", "", Rules::kIncomplete},
        {"10.0.0.2", "70000", "ABCD", "Ann", Rules::kBadPort}, {"10.0.0.2", "0", "ABCD", "Ann", Rules::kBadPort},
        {"10.0.0.256", "5001", "ABCD", "Ann", Rules::kBadAddress}, {"10.0.2", "5001", "ABCD", "Ann", Rules::kBadAddress},
        {"1.2.3.4.", "5001", "ABCD", "Ann", Rules::kBadAddress},
    };
    for (const Case& bad : cases) {
        OMCollabJoinSessionDialog dialog;
        responder.Then(Kind::Alert, OBAnswer::kOK);
        // The first step presses OK on the bad entries and brings up the alert. The second can run
        // only if the dialog is still open after it; it checks that the address was left as
        // entered, then cancels so that Run returns.
        CollabDialogDriver driver(dialog, {[&] {
                                               FillJoin(dialog, bad.address, bad.port, bad.code, bad.name);
                                               CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                                           },
                                           [&] {
                                               EXPECT_EQ(dialog.GetAddress(), bad.address);
                                               CollabDialogDriver::Command(dialog, OMNibDialog::kCancel);
                                           }});
        OBNetworkAddress address;
        std::string code, name;
        EXPECT_FALSE(dialog.Run(address, code, name)) << bad.address << " " << bad.port;
        // Run would also answer false if the first OK had closed the dialog. That both steps ran
        // is what shows it stayed open.
        EXPECT_TRUE(driver.AllRan());
        EXPECT_EQ(responder.LastAsked().mMessage, MessageOf(bad.message)) << bad.address << " " << bad.port;
        // Nothing clears the keys between rows, so a value stored for one bad row would show up
        // here and in the rows after it.
        EXPECT_EQ(Rules::Stored(Rules::kNameKey), "");
        EXPECT_EQ(Rules::Stored(Rules::kAddressKey), "");
        EXPECT_EQ(Rules::Stored(Rules::kPortKey), "");
    }
}

TEST_F(OMCollabDialogsTest, TheJoinDialogAnswersItsEntriesAndRemembersAllButTheCode)
{
    OMCollabJoinSessionDialog dialog;
    CollabDialogDriver driver(dialog, {[&] {
                                  // The address is left empty here and typed key by key below, so
                                  // that a usable address is also shown to get through the field's
                                  // filter.
                                  FillJoin(dialog, "", "6000", " ab cd ", "Ann");
                                  CollabDialogDriver::Type(dialog.GetControl(OMCollabJoinSessionDialog::kAddressID).GetControlRef(),
                                                           "10.0.0.2");
                                  CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                              }});
    OBNetworkAddress address;
    std::string code, name;
    ASSERT_TRUE(dialog.Run(address, code, name));
    EXPECT_EQ(address.mHost, "10.0.0.2");
    EXPECT_EQ(address.mPort, 6000);
    // The code comes back just as entered, spaces and lower case included. Turning it into a key
    // is the work of OBCollabHandshake::KeyOfJoinCode, not of the dialog.
    EXPECT_EQ(code, " ab cd ");
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(Rules::Stored(Rules::kAddressKey), "10.0.0.2");
    EXPECT_EQ(Rules::Stored(Rules::kPortKey), "6000");
    EXPECT_EQ(Rules::Stored(Rules::kNameKey), "Ann");

    // The entries are read when a dialog is constructed, so this one has to be made after Run has
    // stored them. The code is empty because it is not remembered.
    OMCollabJoinSessionDialog again;
    EXPECT_EQ(again.GetAddress(), "10.0.0.2");
    EXPECT_EQ(again.GetPort(), "6000");
    EXPECT_EQ(again.GetName(), "Ann");
    EXPECT_EQ(again.GetJoinCode(), "");
}

TEST_F(OMCollabDialogsTest, LettersTypedOrPastedIntoTheAddressChangeNothing)
{
    OMCollabJoinSessionDialog dialog;
    const ControlRef field = dialog.GetControl(OMCollabJoinSessionDialog::kAddressID).GetControlRef();
    // Of the four characters only the digit and the dot are taken, which leaves "1." in the field.
    CollabDialogDriver::Type(field, "1a.b");
    QGuiApplication::clipboard()->setText("host.example");
    // Ctrl+V carries the control character 0x16 as its text, as a keyboard would send it, and that
    // must not land in the field either. The pasted "host.example" contains a dot, yet the result
    // stays "1." and not "1..": a paste with letters in it is refused whole, not filtered
    // character by character.
    CollabDialogDriver::Press(field, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    EXPECT_EQ(dialog.GetAddress(), "1.");
}

// What the dialog remembers is retyped over, not after: Ctrl+A selects the whole entry, filtered or not.
TEST_F(OMCollabDialogsTest, SelectingAllInAnEntryLetsTypingReplaceWhatItRemembered)
{
    // Stored before the dialog is constructed, since that is when it fills its fields.
    Rules::Store(Rules::kAddressKey, "127.0.0.1");
    Rules::Store(Rules::kPortKey, "6000");
    Rules::Store(Rules::kNameKey, "Ann");
    OMCollabJoinSessionDialog dialog;
    const std::vector<std::pair<SInt32, std::string>> typed = {{OMCollabJoinSessionDialog::kAddressID, "10.0.0.2"},
                                                               {OMCollabJoinSessionDialog::kPortID, "7000"},
                                                               {OMCollabJoinSessionDialog::kNameID, "Bea"}};
    for (const auto& [id, text] : typed) {
        const ControlRef field = dialog.GetControl(id).GetControlRef();
        CollabDialogDriver::Press(field, Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01)));
        CollabDialogDriver::Type(field, text);
        EXPECT_EQ(Text(dialog, id), text);
    }
}

// Tab goes from field to field in the dialog's order, the filtered ones too, and Shift+Tab back; it types nothing.
TEST_F(OMCollabDialogsTest, TabAndShiftTabMoveBetweenTheFields)
{
    OMCollabJoinSessionDialog dialog;
    // The window's own focusWidget is asked, not the application's, so the answer does not depend
    // on this window being the active one.
    QWidget& window = *GetWindowWidget(dialog.GetWindowRef());
    const auto field = [&dialog](SInt32 id) { return dialog.GetControl(id).GetControlRef(); };
    std::vector<QWidget*> visited;
    CollabDialogDriver driver(dialog, {[&] {
                                  field(OMCollabJoinSessionDialog::kAddressID)->setFocus();
                                  // Each Tab is sent to the field that has the focus by then, so
                                  // the three presses walk from address to port, code and name.
                                  for (int tab = 0; tab < 3; ++tab) {
                                      CollabDialogDriver::Press(window.focusWidget(), Qt::Key_Tab, Qt::NoModifier, "\t");
                                      visited.push_back(window.focusWidget());
                                  }
                                  // Qt reports Shift+Tab as a key of its own, Key_Backtab. From
                                  // the name it leads back to the code, the fourth field visited.
                                  CollabDialogDriver::Press(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier, "\t");
                                  visited.push_back(window.focusWidget());
                                  CollabDialogDriver::Command(dialog, OMNibDialog::kCancel);
                              }});
    OBNetworkAddress joined;
    std::string code, name;
    EXPECT_FALSE(dialog.Run(joined, code, name));
    EXPECT_EQ(visited, (std::vector<QWidget*>{field(OMCollabJoinSessionDialog::kPortID), field(OMCollabJoinSessionDialog::kCodeID),
                                              field(OMCollabJoinSessionDialog::kNameID), field(OMCollabJoinSessionDialog::kCodeID)}));
    // The port is left out of this sum because it starts as "5001"; the other three start empty,
    // so a tab character typed into one of them would show.
    EXPECT_EQ(dialog.GetAddress() + dialog.GetJoinCode() + dialog.GetName(), "");
}

// Return in any field, the filtered ones too, presses Join or Host; it types nothing.
TEST_F(OMCollabDialogsTest, ReturnInAnyFieldPressesTheDialogsButton)
{
    for (const SInt32 id : {OMCollabJoinSessionDialog::kAddressID, OMCollabJoinSessionDialog::kPortID,
                            OMCollabJoinSessionDialog::kCodeID, OMCollabJoinSessionDialog::kNameID}) {
        OMCollabJoinSessionDialog dialog;
        // The second step is a way out: if Return did not press the button, Run would wait on, so
        // Cancel ends it and the expectation below fails instead of the test hanging. Whether that
        // step ran is therefore not checked.
        CollabDialogDriver driver(dialog, {[&] {
                                      FillJoin(dialog, "10.0.0.2", "6000", "abcde12345", "Ann");
                                      CollabDialogDriver::Press(dialog.GetControl(id).GetControlRef(), Qt::Key_Return,
                                                                Qt::NoModifier, "\r");
                                  },
                                  [&] { CollabDialogDriver::Command(dialog, OMNibDialog::kCancel); }});
        OBNetworkAddress address;
        std::string code, name;
        EXPECT_TRUE(dialog.Run(address, code, name)) << "join field " << id;
        // An exact match also shows that the carriage return was not added to the code when Return
        // was pressed in that field.
        EXPECT_EQ(code, "abcde12345") << "join field " << id;
    }
    for (const SInt32 id : {OMCollabHostDialog::kPortID, OMCollabHostDialog::kNameID}) {
        OMCollabHostDialog dialog;
        CollabDialogDriver driver(dialog, {[&] {
                                      SetText(dialog, OMCollabHostDialog::kPortID, "6001");
                                      SetText(dialog, OMCollabHostDialog::kNameID, "Bea");
                                      CollabDialogDriver::Press(dialog.GetControl(id).GetControlRef(), Qt::Key_Return,
                                                                Qt::NoModifier, "\r");
                                  },
                                  [&] { CollabDialogDriver::Command(dialog, OMNibDialog::kCancel); }});
        // The host dialog's Run takes an address in and gives the chosen one back through the same
        // variable; here port 0 goes in.
        OBNetworkAddress address{"127.0.0.1", 0};
        std::string name;
        EXPECT_TRUE(dialog.Run(address, name)) << "host field " << id;
        EXPECT_EQ(name, "Bea") << "host field " << id;
    }
}

TEST_F(OMCollabDialogsTest, TheHostDialogChoosesTheAddressChosenLast)
{
    OBNetworkAddress address{"127.0.0.1", 0};
    std::string name;
    // Kept outside the block because the second dialog is compared with it after the first one is
    // gone.
    SInt32 last = 0;
    {
        OMCollabHostDialog dialog;
        CollabDialogDriver driver(dialog, {[&] {
                                               OMCControl popup = dialog.GetControl(OMCollabHostDialog::kAddressID);
                                               // The maximum of a popup is the number of its last
                                               // item, so the test can pick that item without
                                               // knowing which addresses this machine has.
                                               last = GetControl32BitMaximum(popup.GetControlRef());
                                               popup.SetValue(last);
                                               SetText(dialog, OMCollabHostDialog::kNameID, "Bea");
                                               CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                                           }});
        ASSERT_TRUE(dialog.Run(address, name));
    }
    // Compared with what Run gave back and not with a fixed text, since the last address differs
    // from machine to machine.
    EXPECT_EQ(Rules::Stored(Rules::kHostAddressKey), address.mHost);

    OMCollabHostDialog again;
    // An empty host goes in, so the item selected in the second dialog has to come from the stored
    // address and not from this argument.
    OBNetworkAddress offered{"", 0};
    CollabDialogDriver driver(again, {[&] {
                                          EXPECT_EQ(again.GetControl(OMCollabHostDialog::kAddressID).GetValue(), last);
                                          CollabDialogDriver::Command(again, OMNibDialog::kCancel);
                                      }});
    EXPECT_FALSE(again.Run(offered, name));
    // The comparison of the popup's value sits inside a step; had the step not run, the test would
    // pass without having compared anything.
    EXPECT_TRUE(driver.AllRan());
}

TEST_F(OMCollabDialogsTest, TheHostDialogWithoutANameStoresNameAndPortAndStaysOpen)
{
    OMCollabHostDialog dialog;
    responder.Then(Kind::Alert, OBAnswer::kOK);
    CollabDialogDriver driver(dialog, {[&] {
                                           SetText(dialog, OMCollabHostDialog::kPortID, "6001");
                                           CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                                       },
                                       [&] {
                                           // Unlike the join dialog, this one stores a usable port
                                           // even though the missing name keeps it open. The name
                                           // reads as empty until the second OK.
                                           EXPECT_EQ(Rules::Stored(Rules::kPortKey), "6001");
                                           EXPECT_EQ(Rules::Stored(Rules::kNameKey), "");
                                           SetText(dialog, OMCollabHostDialog::kNameID, "Bea");
                                           CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                                       }});
    OBNetworkAddress address{"127.0.0.1", 0};
    std::string name;
    ASSERT_TRUE(dialog.Run(address, name));
    // The first question asked is the one about the name; after the second step fills it in, OK
    // goes through.
    EXPECT_EQ(responder.Asked().front().mMessage, MessageOf(Rules::kNoName));
    EXPECT_EQ(name, "Bea");
    EXPECT_EQ(address.mHost, "127.0.0.1");
    EXPECT_EQ(address.mPort, 6001);
    EXPECT_EQ(Rules::Stored(Rules::kNameKey), "Bea");
}

// A bad port stops the host dialog before it stores anything: the name "Bea" is usable, yet it is
// not kept either. With a good port and no name, the port would have been stored.
TEST_F(OMCollabDialogsTest, TheHostDialogRefusesAPortOutOfRangeAndStoresNothing)
{
    OMCollabHostDialog dialog;
    responder.Then(Kind::Alert, OBAnswer::kOK);
    CollabDialogDriver driver(dialog, {[&] {
                                           SetText(dialog, OMCollabHostDialog::kPortID, "70000");
                                           SetText(dialog, OMCollabHostDialog::kNameID, "Bea");
                                           CollabDialogDriver::Command(dialog, OMNibDialog::kOK);
                                       },
                                       [&] { CollabDialogDriver::Command(dialog, OMNibDialog::kCancel); }});
    OBNetworkAddress address{"127.0.0.1", 0};
    std::string name;
    EXPECT_FALSE(dialog.Run(address, name));
    EXPECT_EQ(responder.LastAsked().mMessage, MessageOf(Rules::kBadPort));
    EXPECT_EQ(Rules::Stored(Rules::kPortKey), "");
    EXPECT_EQ(Rules::Stored(Rules::kNameKey), "");
}

} // namespace
