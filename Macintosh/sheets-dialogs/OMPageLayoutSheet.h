// The sheet that sets a text's margins, header and footer offsets, script options and colours. Each panel's values
// go into the text when the user leaves the panel, the colours as soon as they are picked; Cancel puts back what
// the text had when the sheet opened.
#pragma once

#include "Common/dialogs/OBDocumentMarginsPage.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRect.h"
#include "platform/framework/LSheet.h"

#include <cstdint>
#include <memory>
#include <string>

class LControlPane;
class OBDocument;
class OBMultiPageText;
class OBSPText;
class OMMultiPanelView;
class OMShownSheet;
class OBTxeDocument;

class OMPageLayoutSheet : public LSheet, public OBDocumentMarginsPage {
public:
    static constexpr ResIDT kViewID = 1900;
    static constexpr ResIDT kMarginsPanel = 1901;
    static constexpr ResIDT kOptionsPanel = 1902;
    static constexpr ResIDT kColorsPanel = 1903;
    static constexpr PaneIDT kPanelsID = FourCC("MPVW");
    static constexpr PaneIDT kTabsID = FourCC("TABS");

    // Shown on the window at once. The text, the document and the window must outlive the sheet.
    OMPageLayoutSheet(OBMultiPageText& text, OBDocument& document, LWindow& window);
    ~OMPageLayoutSheet() override;

    // Until OK or Cancel.
    bool IsOpen() const { return mShown != nullptr; }
    OMMultiPanelView& GetPanels() const { return *mPanels; }

    void ListenToMessage(MessageT message, void* parameter) override;

    std::int32_t GetTopMargin() override;
    std::int32_t GetBottomMargin() override;
    std::int32_t GetHeaderMargin() override;
    std::int32_t GetFooterMargin() override;

private:
    struct Saved {
        // Storing the margins lays the text out on the default paper.
        OBGenericRect<int> pageArea;
        std::int32_t topMargin;
        std::int32_t bottomMargin;
        std::int32_t headerMargin;
        std::int32_t footerMargin;
        std::int32_t leading;
        OBColor background;
        OBColor foreground;
        OBColor invisibles;
        bool smartQuotes;
        bool splitsAtSentences;
        bool autoCastList;
        bool castListParentheses;
        std::string castListElement;
    };

    Saved SaveValues() const;
    void PutBack(const Saved& saved);
    void PanelInitialised(ResIDT panel);
    void FillPanel(ResIDT panel);
    // False when the panel's values were refused.
    bool StorePanel(ResIDT panel);
    ResIDT ShownPanel() const;
    void BuildCastElementMenu();
    void FillMargins();
    void FillOptions();
    void FillColors();
    bool StoreMargins();
    void StoreOptions();
    void StoreColors();
    void Accept();
    void Cancel();
    void Close();
    // A control of a panel, which must have been made.
    template <class Control = LControlPane>
    Control& PanelControl(ResIDT panel, PaneIDT paneID) const;
    std::int32_t ValueOf(ResIDT panel, PaneIDT paneID) const;
    void SetValueOf(ResIDT panel, PaneIDT paneID, std::int32_t value);

    OBMultiPageText& mText;
    OBDocument& mDocument;
    OBSPText* mSPText;
    OMMultiPanelView* mPanels = nullptr;
    Saved mSaved;
    std::unique_ptr<OMShownSheet> mShown;
};
