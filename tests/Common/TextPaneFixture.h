// Tests of what keys do in a text pane: a plain pane over a script's text, laid out wide enough that each paragraph
// is one line, with settings of its own.
#pragma once

#include "tests/Common/ScriptTextFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "TxeText/Common/editing/OBTextPane.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"

#include <memory>

// Sends keys through a text pane's key handlers instead of straight into the text. TestTextPane
// answers the pane from one script text, which it refers to but does not own, and a key passed on
// to the text ends in that text's HandleKey. The fixture therefore makes the pane after the base
// SetUp has made the script, and destroys it before the base TearDown. PressInPane reports whether
// the factory's handlers took the key, after the time handlers have run.
class TestTextPane : public OBTextPane {
public:
    explicit TestTextPane(OBSPText& text) : mText(text) {}

    OBTextInterface* GetTextInterface() override { return &mText; }
    OBScrollable* GetScrollable() override { return &mText; }
    void PassKeyToText(OBKeyEvent& event) override { mText.HandleKey(event); }

private:
    OBSPText& mText;
};

struct Modifiers {
    bool command = false;
    bool shift = false;
    bool option = false;
};
// The values follow the order of the fields: command, shift, option.
inline constexpr Modifiers kShift{false, true, false};
inline constexpr Modifiers kCommand{true, false, false};

class TextPaneFixture : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        // The standing factory is deleted before the file-backed one is made. The new one is not
        // kept in a member: TearDown reaches it through Instance() and deletes it there.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        Text().SetFrame({0, 0, 2000, 400});
        mPane = std::make_unique<TestTextPane>(Text());
        mPane->SetKeyHandlerFactory(
            std::make_unique<OBKeyHandlerFactory>(std::make_unique<OMNavigationKeyHandlerFactory>()));
    }
    void TearDown() override
    {
        mPane.reset();
        delete OBPreferencesFactory::Instance();
        ScriptTextFixture::TearDown();
    }

    static OBKeyEvent KeyWith(std::int32_t keyID, Modifiers modifiers)
    {
        return OBKeyEvent(modifiers.command, modifiers.shift, modifiers.option, OBClock::Time{}, OBKey(keyID));
    }
    // Through the pane's factory, as the pane does with every key.
    bool PressInPane(std::int32_t keyID, Modifiers modifiers = Modifiers())
    {
        const bool handled = mPane->HandleKeyWithFactory(KeyWith(keyID, modifiers));
        OBTimeHandler::Dispatch();
        return handled;
    }
    OBGenericRange<int> Selection() { return Text().RangeOf(gSelectionRangeSpec); }

    TemporaryFolder mFolder;
    std::unique_ptr<TestTextPane> mPane;
};
