// Tests of the sheets of a script's window: the engine started as the program starts it, a new screenplay document,
// settings in memory, the dialog classes registered, a shown parent window, the program's view resources and a
// scripted user.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Macintosh/questions/OMDialogFactory.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "platform/framework/LControls.h"
#include "tests/Macintosh/DataBrowserRows.h"
#include "platform/framework/LSheet.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/RunLoop.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <string>

// Builds the engine, the settings, the document and the window from the bottom up, and takes them
// down from the window, so that what lies underneath outlives what was made on it. A test puts its
// sheet over mWindow and mDocument and works it through the static helpers, which find a pane by
// its ID and act on it as a user would. A derived class that overrides SetUp or TearDown has to
// call the one here too.
class SheetFixture : public testing::Test {
protected:
    void SetUp() override
    {
        OMGraphicsFactory::Install();
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine(OBInstallSPTextEngineHooks);
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
        // Replaced for each test, so that settings changed by one test do not reach the next.
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        mDocument->ObserveTexts();
        RegisterDialogClasses();
        // An existing factory is kept; mDialogs then stays null and its reset in TearDown does
        // nothing.
        if (!OBDialogFactory::Instance())
            mDialogs = std::make_unique<OMDialogFactory>();
        WindowRef window = nullptr;
        // Rect runs top, left, bottom, right, so this window is 800 high and 700 wide.
        CreateNewWindow(kWindowCloseBoxAttribute, Rect{40, 40, 840, 740}, &window);
        mWindow = std::make_unique<LWindow>(window, nullptr);
        mWindow->Show();
    }
    void TearDown() override
    {
        mWindow.reset();
        // Work still queued after the window has gone runs here, while the document and the engine
        // exist.
        RunLoop::Instance().RunUntilIdle();
        mDialogs.reset();
        mDocument.reset();
        OBFontSpec::SetDefaultFontNameSource(nullptr);
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
    }

    OBSPText& Text() { return *mDocument->GetSPText(); }

    static LControlPane& Control(LSheet& sheet, PaneIDT paneID) { return sheet.GetPane<LControlPane>(paneID); }
    static LDataBrowser& Rows(LSheet& sheet, PaneIDT browserID) { return sheet.GetPane<LDataBrowser>(browserID); }
    static void SelectRow(LSheet& sheet, PaneIDT browserID, UInt32 position)
    {
        Rows(sheet, browserID).SelectItem(Rows(sheet, browserID).ItemAtRow(position));
    }
    static void Click(LSheet& sheet, PaneIDT paneID) { Control(sheet, paneID).SimulateHotSpotClick(); }
    // Replaces the field's text as the user does, key by key.
    static void Type(LSheet& sheet, PaneIDT fieldID, const std::string& text)
    {
        // With everything selected, the first key replaces the old text. An empty string sends no
        // key, so it leaves the old text standing.
        auto& field = sheet.GetPane<LEditText>(fieldID);
        field.SelectAll();
        for (const char character : text) {
            // The character travels in the event's text; the key code says nothing about it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
            QApplication::sendEvent(field.GetWidget(), &press);
        }
    }

    OMTextEngineGraphics mGraphics;
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBSPDocument> mDocument;
    ScriptedResponder mUser;
    std::unique_ptr<OMDialogFactory> mDialogs;
    std::unique_ptr<LWindow> mWindow;
};
