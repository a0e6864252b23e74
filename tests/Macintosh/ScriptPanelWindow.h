// A script window reduced to a split view whose first panel is the script panel, made from its view resource over
// a script document's text, as tests and benchmarks meet it.
#pragma once

#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMScriptView.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/framework/URegistrar.h"

#include <memory>

class ScriptPanelWindow : public OMDocumentWindow {
public:
    // The classes the script document's own window and the script panel are made of.
    static void RegisterClasses()
    {
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
    }

    // Shown, with the script panel's pane as the target; the document is the window's super-commander.
    static std::unique_ptr<ScriptPanelWindow> Make(LCommander& document, const Rect& bounds)
    {
        WindowRef window = nullptr;
        CreateNewWindow(kWindowCloseBoxAttribute, bounds, &window);
        auto made = std::make_unique<ScriptPanelWindow>(window, &document);
        const Drawing::Rect frame{0, 0, bounds.bottom - bounds.top, bounds.right - bounds.left};
        made->mSplit = static_cast<OMSplitView*>(made->AddSubPane(std::make_unique<OMSplitView>(frame)));
        made->mSplit->SetSuperCommander(made.get());
        made->mSplit->FinishCreate();
        made->mSplit->SetPanel(OBPanel::kFirst, OBView::kScriptPanel, 0);
        made->Show();
        return made;
    }

    ScriptPanelWindow(WindowRef window, LCommander* document) : OMDocumentWindow(window, document) {}

    OMSplitView& Split() const { return *mSplit; }
    OMScriptView& View() const { return dynamic_cast<OMScriptView&>(*mSplit->GetFirstPanel()); }
    OMTxeTextPP* GetTextPane() override { return View().GetTextPane(); }
    OBTextDisplay* GetTextDisplay() override { return GetTextPane(); }
    OMTextView* GetTextView() override { return &View(); }
    OBTxeText* GetText() override { return View().GetText(); }
    OMRuler* GetRuler() override { return View().GetRuler(); }
    void SetRulerVisible(bool shown) override { View().SetRulerVisible(shown); }

private:
    OMSplitView* mSplit = nullptr;
};
