// The header and footer sheet of a document window: a panel for each of the header and footer copies, with field
// buttons, and a panel of the five page options. OK gives the copies and options to the text; Cancel drops them.
// Undo and Redo act in the sheet's own history while it is up.
#pragma once

#include "Common/dialogs/OBHeaderDialog.h"
#include "platform/framework/LSheet.h"

#include <array>
#include <cstdint>
#include <memory>

class LControlPane;
class LView;
class OBDocument;
class OBMultiPageText;
class OMMultiPanelView;
class OMShownSheet;

class OMHeaderSheet : public LSheet, public OBHeaderDialog {
public:
    static constexpr PaneIDT kPanelsID = FourCC("MPVW");
    static constexpr PaneIDT kTabsID = FourCC("TABS");
    static constexpr PaneIDT kTextPaneID = 2;
    static constexpr PaneIDT kRulerID = FourCC("RulR");
    static constexpr PaneIDT kHeaderVisible = FourCC("DRHR");
    static constexpr PaneIDT kHeaderFirstPage = FourCC("HDFP");
    static constexpr PaneIDT kStartingPage = FourCC("FTPG");
    static constexpr PaneIDT kFooterVisible = FourCC("DRFR");
    static constexpr PaneIDT kFooterFirstPage = FourCC("FTFP");

    // Shown on the window at once, unless the document is null, which leaves an inert sheet. The window, the
    // document and the text must outlive the sheet.
    OMHeaderSheet(LWindow& parent, OBDocument* document, OBMultiPageText& text, ResIDT resourceID);
    ~OMHeaderSheet() override;

    // Until OK or Cancel.
    bool IsOpen() const { return mShown != nullptr; }
    OMMultiPanelView* GetPanels() const { return mPanelView; }

    void ListenToMessage(MessageT message, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;

    void OnTextEvent(const OBTextEvent& event) override;
    OBTxeText* GetCurrentText() override;
    OBHeaderMgr& GetHeaderMgr() override;
    void HeaderTextsChanged() override;

private:
    enum Option { kHeaderVisibleOption, kHeaderFirstPageOption, kStartingPageOption, kFooterVisibleOption,
                  kFooterFirstPageOption, kOptionCount };

    ResIDT ShownPanel() const;
    void InitPanel(ResIDT panelID);
    void ShowPanel(ResIDT panelID);
    void AttachText(LView& panel, OBTxeText& text);
    void SetUpTextPane(LView& panel);
    void UpdateFirstPageBoxes();
    void Apply();
    LView* Panel(ResIDT panelID) const;

    OBDocument* mDocument;
    OBMultiPageText* mText;
    OMMultiPanelView* mPanelView = nullptr;
    LControlPane* mHeaderVisibleBox = nullptr;
    LControlPane* mHeaderFirstPageBox = nullptr;
    LControlPane* mStartingPageField = nullptr;
    LControlPane* mFooterVisibleBox = nullptr;
    LControlPane* mFooterFirstPageBox = nullptr;
    std::array<std::int32_t, kOptionCount> mOptions{};
    ResIDT mResourceID;
    std::unique_ptr<OMShownSheet> mShown;
};
