// Tests of the report sheets over a script's window: the sheets driven with the user's clicks and keys as Qt delivers
// them while their modal loop runs, settings in memory, and a report factory that keeps the documents it opens.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/documents/OMReportFactory.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/report-sheets/OMReportSheet.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "platform/framework/LControls.h"
#include "tests/Macintosh/DataBrowserRows.h"
#include "tests/Macintosh/ScriptWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Opens the program's documents and remembers them, to read them and close them after.
class KeepingReportFactory : public OMReportFactory {
public:
    using OMReportFactory::OMReportFactory;

    OBReportResult OpenTextResultDocument() override { return Keep(OMReportFactory::OpenTextResultDocument()); }
    OBReportResult OpenScriptResultDocument() override { return Keep(OMReportFactory::OpenScriptResultDocument()); }

    std::vector<OBReportResult> mOpened;

private:
    OBReportResult Keep(const OBReportResult& result)
    {
        mOpened.push_back(result);
        return result;
    }
};

class ReportSheetFixture : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        // The windows of the text documents reports are written into.
        OMSinglePanelWindow::RegisterClasses();
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        delete OBReportFactory::Instance();
        mFactory = new KeepingReportFactory(mApp);
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        OpenDocument();
    }
    void TearDown() override
    {
        for (const OBReportResult& result : mFactory->mOpened)
            if (auto* document = dynamic_cast<OMDocument*>(result.mDocument->GetPlatformDocument()))
                document->Close();
        delete OBReportFactory::Instance();
        ScriptWindowFixture::TearDown();
        OMSPDocumentDialogs::Install(nullptr);
    }

    LWindow& Window() const { return *mDocument->GetSPWindow(); }
    std::vector<std::uint8_t>& Stored(const std::string& key)
    {
        return static_cast<MemoryPrefs*>(OBPrefsDataStore::Instance())->mBytes[key];
    }

    // Runs the sheet's modal loop, the step acting as the user while it is up; answers what the loop returned.
    static std::int32_t Run(OMReportSheet& sheet, const std::function<void()>& step)
    {
        QTimer::singleShot(0, step);
        return sheet.DoDialog();
    }
    // The report command, the step acting on the sheet it shows.
    template <class Sheet>
    void Command(CommandT command, const std::function<void(Sheet&)>& step)
    {
        QTimer::singleShot(0, [step] {
            Sheet* shown = ShownSheet<Sheet>();
            ASSERT_NE(shown, nullptr);
            step(*shown);
        });
        mDocument->ObeyCommand(command, nullptr);
        RunLoop::Instance().RunUntilIdle();
    }
    template <class Sheet>
    static Sheet* ShownSheet()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                if (auto* sheet = dynamic_cast<Sheet*>(LWindow::FetchWindowObject(GetWindowFromWidget(widget))))
                    return sheet;
        return nullptr;
    }
    std::string LastResultText() const
    {
        return mFactory->mOpened.back().mDocument->GetText()->GetText(gDocumentRangeSpec, false, false);
    }

    // The user's clicks and keys.
    // Near the left end, where a check box or radio button has its box and a push button its face.
    static void Click(LSheet& sheet, PaneIDT paneID)
    {
        QWidget* control = sheet.GetPane<LControlPane>(paneID).GetWidget();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(8, control->height() / 2));
    }
    // Home, then Down to the item, as the keyboard chooses in a pop-up.
    static void Choose(LSheet& sheet, PaneIDT popupID, int item)
    {
        QWidget* popup = sheet.GetPane<LControlPane>(popupID).GetWidget();
        QTest::keyClick(popup, Qt::Key_Home);
        for (int step = 1; step < item; ++step)
            QTest::keyClick(popup, Qt::Key_Down);
    }
    // A click in the list's row and column.
    static void ClickList(LSheet& /*sheet*/, LDataBrowser& list, UInt32 row, DataBrowserPropertyID column)
    {
        DataBrowserRows::Click(list, row, column);
    }
    static bool IsEnabled(LSheet& sheet, PaneIDT paneID)
    {
        return sheet.GetPane<LControlPane>(paneID).GetWidget()->isEnabled();
    }
    static SInt32 Value(LSheet& sheet, PaneIDT paneID) { return sheet.GetPane<LControlPane>(paneID).GetValue(); }
    static std::string ItemText(LSheet& sheet, PaneIDT popupID, SInt32 item)
    {
        return sheet.GetPane<LPopupButton>(popupID).GetMenuItemText(item);
    }
    static SInt32 Checked(LDataBrowser& list, UInt32 position)
    {
        return LDataBrowser::GetItemData(*list.ItemAtRow(position), FourCC("cbox")).value;
    }

    KeepingReportFactory* mFactory = nullptr;
};
