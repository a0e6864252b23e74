/*
 * Edits margins, text options and colours directly on the open text, so the window shows changes
 * while the sheet is up. The constructor first records the present values in mSaved. A panel is
 * filled from the text when it is initialised or shown, and stored into the text when it is
 * hidden; colours are also stored as soon as a swatch reports a change. OK therefore has only the
 * shown panel left to store, while Cancel has to put the saved values back. Options that belong to
 * scripts are reached through mSPText, which is null for other texts.
 */
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "platform/framework/LControls.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Panel 1901, in points.
constexpr PaneIDT kTopMargin = 6;
constexpr PaneIDT kBottomMargin = 8;
constexpr PaneIDT kHeaderMargin = 2;
constexpr PaneIDT kFooterMargin = 4;
// Limits each field by itself; StoreMargins checks the pairs against the height of the actual
// page.
constexpr std::int32_t kLargestMargin = 648;

// Panel 1902.
constexpr PaneIDT kLeading = 1;
constexpr PaneIDT kSplitsAtSentences = 2;
constexpr PaneIDT kSmartQuotes = 3;
constexpr PaneIDT kAutoCastList = FourCC("CAST");
constexpr PaneIDT kCastParentheses = FourCC("PREN");
constexpr PaneIDT kCastElement = FourCC("CSTP");
// The leading's menu item is its value plus this.
constexpr std::int32_t kLeadingItemOffset = 2;
// The stored element name stays when this item is chosen.
constexpr std::int32_t kDefaultCastElementItem = 1;
// Serves only as the label of the menu's first item; StoreOptions does not write it to the script.
constexpr const char* kDefaultCastElement = "Cast List";

// Panel 1903.
constexpr PaneIDT kBackground = FourCC("BacK");
constexpr PaneIDT kForeground = FourCC("TexT");
constexpr PaneIDT kInvisibles = FourCC("InvS");

// Texts of different lengths compare as unequal. The characters are taken as unsigned because
// tolower is undefined for negative values other than EOF, which a plain char can hold.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Names the elements that BuildCastElementMenu leaves out of the cast list choices.
bool IsCommonElement(const std::string& name)
{
    static constexpr std::array<const char*, 7> kCommon = {"General", "Scene Heading", "Action", "Character",
                                                           "Parenthetical", "Dialogue", "Transition"};
    return std::any_of(kCommon.begin(), kCommon.end(), [&](const char* common) { return SameIgnoringCase(name, common); });
}

} // namespace

// SaveValues reads mText and mSPText, and members are initialised in the order they are declared,
// so mSaved must be declared after both.
OMPageLayoutSheet::OMPageLayoutSheet(OBMultiPageText& text, OBDocument& document, LWindow& window)
    : LSheet(kViewID, window),
      OBDocumentMarginsPage(text, document.GetPrintSpec()),
      mText(text),
      mDocument(document),
      mSPText(dynamic_cast<OBSPText*>(&text)),
      mSaved(SaveValues())
{
    mPanels = dynamic_cast<OMMultiPanelView*>(FindPaneByID(kPanelsID));
    if (!mPanels)
        throw OBException("The page-layout sheet has no panels", -1);
    // Listening begins before the panel messages do, so that the first panel's messages are heard
    // and it gets filled.
    mPanels->AddListener(this);
    mPanels->StartPanelMessages();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMPageLayoutSheet::~OMPageLayoutSheet() = default;

void OMPageLayoutSheet::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case OMMultiPanelView::msg_PanelInitialised: PanelInitialised(*static_cast<ResIDT*>(parameter)); break;
    case OMMultiPanelView::msg_PanelShown: FillPanel(*static_cast<ResIDT*>(parameter)); break;
    // The result is not used here: margins that StoreMargins refuses are not applied, and the
    // panel reads the text's own margins again when it is next shown.
    case OMMultiPanelView::msg_PanelHidden: StorePanel(*static_cast<ResIDT*>(parameter)); break;
    case kTabsID: mPanels->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter))); break;
    case kBackground:
    case kForeground:
    case kInvisibles:
        // StoreColors reads all three swatches from the colours panel, so a swatch message counts
        // only while that panel is the one shown.
        if (ShownPanel() == kColorsPanel)
            StoreColors();
        break;
    case msg_OK: Accept(); break;
    case msg_Cancel: Cancel(); break;
    default: break;
    }
}

// Like the other three margin getters, reads the control and not the text, which lets StoreMargins
// check the entered values before they are applied. Throws if the margins panel or its field is
// not there.
std::int32_t OMPageLayoutSheet::GetTopMargin()
{
    return ValueOf(kMarginsPanel, kTopMargin);
}

std::int32_t OMPageLayoutSheet::GetBottomMargin()
{
    return ValueOf(kMarginsPanel, kBottomMargin);
}

std::int32_t OMPageLayoutSheet::GetHeaderMargin()
{
    return ValueOf(kMarginsPanel, kHeaderMargin);
}

std::int32_t OMPageLayoutSheet::GetFooterMargin()
{
    return ValueOf(kMarginsPanel, kFooterMargin);
}

// Must run before the sheet changes anything, since Cancel restores exactly these values. For a
// text that is not a script the last four stay false and empty, and PutBack ignores them.
OMPageLayoutSheet::Saved OMPageLayoutSheet::SaveValues() const
{
    OBMultiPageData& page = mText.PageData();
    Saved saved{mText.PageAreaBounds(), page.mTopMargin, page.mBottomMargin, page.mHeaderMargin, page.mFooterMargin,
                static_cast<std::int32_t>(mText.DocumentLeading()), static_cast<const OBTxeText&>(mText).BackgroundColor(), mText.ForegroundColor(),
                mText.InvisiblesColor(), mText.UsesSmartQuotes(), false, false, false, {}};
    if (mSPText) {
        const auto& data = mSPText->Data().Data();
        saved.splitsAtSentences = mSPText->SplitsAtSentences();
        saved.autoCastList = data.mAutoCastListGenerate;
        saved.castListParentheses = data.mAutoCastListAddParentheses;
        saved.castListElement = data.mCastListElement;
    }
    return saved;
}

void OMPageLayoutSheet::PutBack(const Saved& saved)
{
    OBMultiPageData& page = mText.PageData();
    // Laying the document out again is needed only if the page has changed, so a cancel that
    // touched no margins skips it. The options and colours below are set back in either case.
    if (page.mTopMargin != saved.topMargin || page.mBottomMargin != saved.bottomMargin
        || page.mHeaderMargin != saved.headerMargin || page.mFooterMargin != saved.footerMargin
        || mText.PageAreaBounds() != saved.pageArea) {
        page.mTopMargin = saved.topMargin;
        page.mBottomMargin = saved.bottomMargin;
        page.mHeaderMargin = saved.headerMargin;
        page.mFooterMargin = saved.footerMargin;
        // All four margins are in place by now, so one layout takes in the whole set.
        mText.LayOutAgain();
        mText.SetFrame(saved.pageArea);
        mText.InvalidateRange(gDocumentRangeSpec);
    }
    mText.SetDocumentLeading(static_cast<OBDocumentLeading>(saved.leading));
    mText.SetBackgroundColor(saved.background);
    mText.SetForegroundColor(saved.foreground);
    mText.SetInvisiblesColor(saved.invisibles);
    mText.SetSmartQuotes(saved.smartQuotes);
    if (mSPText) {
        auto& data = mSPText->Data().Data();
        mSPText->SetSplitsAtSentences(saved.splitsAtSentences);
        data.mAutoCastListGenerate = saved.autoCastList;
        data.mAutoCastListAddParentheses = saved.castListParentheses;
        data.mCastListElement = saved.castListElement;
    }
    mText.InvalidateView();
}

void OMPageLayoutSheet::PanelInitialised(ResIDT panel)
{
    switch (panel) {
    case kMarginsPanel:
        for (const PaneIDT field : {kTopMargin, kBottomMargin, kHeaderMargin, kFooterMargin})
            PanelControl<LLittleArrows>(panel, field).SetRange(0, kLargestMargin);
        break;
    case kOptionsPanel:
        // The menu needs its items before FillPanel runs at the end, because FillOptions searches
        // them for the stored element.
        BuildCastElementMenu();
        if (!mSPText) {
            PanelControl(panel, kSplitsAtSentences).Disable();
            PanelControl(panel, kAutoCastList).Disable();
        }
        break;
    default: break;
    }
    // A new panel shows what the text holds, not the layout's placeholders.
    FillPanel(panel);
}

void OMPageLayoutSheet::FillPanel(ResIDT panel)
{
    // What the sheet sets in its controls must not come back to it.
    const StStopListening deaf(*this);
    switch (panel) {
    case kMarginsPanel: FillMargins(); break;
    case kOptionsPanel: FillOptions(); break;
    case kColorsPanel: FillColors(); break;
    default: break;
    }
}

// Only the margins can be refused; false tells Accept to keep the sheet open. A panel not named
// here has nothing to store and counts as stored.
bool OMPageLayoutSheet::StorePanel(ResIDT panel)
{
    switch (panel) {
    case kMarginsPanel: return StoreMargins();
    case kOptionsPanel: StoreOptions(); return true;
    case kColorsPanel: StoreColors(); return true;
    default: return true;
    }
}

ResIDT OMPageLayoutSheet::ShownPanel() const
{
    return mPanels->GetPanelResID(mPanels->GetCurrentIndex());
}

// Item 1 is the default, item 2 the separator, and a script's own elements follow from 3.
// FillOptions and StoreOptions depend on this order. Items carry the element's name itself, since
// the chosen item's text is stored as that name.
void OMPageLayoutSheet::BuildCastElementMenu()
{
    auto& menu = PanelControl<LPopupButton>(kOptionsPanel, kCastElement);
    menu.DeleteAllMenuItems();
    menu.AppendMenuItem(kDefaultCastElement);
    menu.AppendMenuItem(LPopupButton::kSeparator);
    if (!mSPText)
        return;
    for (const OBElement& element : mSPText->Elements().GetElements())
        if (!IsCommonElement(element.GetName()))
            menu.AppendMenuItem(element.GetName());
}

void OMPageLayoutSheet::FillMargins()
{
    const OBMultiPageData& page = mText.PageData();
    SetValueOf(kMarginsPanel, kTopMargin, page.mTopMargin);
    SetValueOf(kMarginsPanel, kBottomMargin, page.mBottomMargin);
    SetValueOf(kMarginsPanel, kHeaderMargin, page.mHeaderMargin);
    SetValueOf(kMarginsPanel, kFooterMargin, page.mFooterMargin);
}

void OMPageLayoutSheet::FillOptions()
{
    // A leading of 0 selects item 2, and StoreOptions takes the 2 off again to get back to 0.
    SetValueOf(kOptionsPanel, kLeading, static_cast<std::int32_t>(mText.DocumentLeading()) + kLeadingItemOffset);
    SetValueOf(kOptionsPanel, kSmartQuotes, mText.UsesSmartQuotes());
    if (!mSPText)
        return;
    const auto& data = mSPText->Data().Data();
    SetValueOf(kOptionsPanel, kSplitsAtSentences, mSPText->SplitsAtSentences());
    SetValueOf(kOptionsPanel, kAutoCastList, data.mAutoCastListGenerate);
    SetValueOf(kOptionsPanel, kCastParentheses, data.mAutoCastListAddParentheses);
    auto& menu = PanelControl<LPopupButton>(kOptionsPanel, kCastElement);
    // Stays the choice when no item matches, as when the stored element is Action, which the menu
    // leaves out.
    std::int32_t chosen = kDefaultCastElementItem;
    for (std::int32_t item = 1; item <= menu.GetMenuItemCount(); ++item)
        if (SameIgnoringCase(menu.GetMenuItemText(item), data.mCastListElement)) {
            chosen = item;
            break;
        }
    menu.SetValue(chosen);
}

void OMPageLayoutSheet::FillColors()
{
    PanelControl<LColorSwatch>(kColorsPanel, kBackground).SetSwatchColor(static_cast<const OBTxeText&>(mText).BackgroundColor());
    PanelControl<LColorSwatch>(kColorsPanel, kForeground).SetSwatchColor(mText.ForegroundColor());
    PanelControl<LColorSwatch>(kColorsPanel, kInvisibles).SetSwatchColor(mText.InvisiblesColor());
}

// Returns false and changes nothing if either pair of margins fills the page. With a page height
// of 792, a top of 400 and a bottom of 392 add up to 792 and are refused; a bottom of 391 passes.
bool OMPageLayoutSheet::StoreMargins()
{
    const std::int32_t pageHeight = mText.PageAreaBounds().mDimension.mHeight;
    if (GetTopMargin() + GetBottomMargin() >= pageHeight || GetHeaderMargin() + GetFooterMargin() >= pageHeight) {
        OBShowAlert("These margins leave no room for text on the page.",
                    "The top and bottom margins, and the header and footer offsets, must together stay below the page's height of "
                        + std::to_string(pageHeight) + " points.",
                    0, OBDialogTypeCaution);
        return false;
    }
    Apply();
    mText.ScrollToSelectionStart();
    // Live: the window shows the new margins while the sheet stays up.
    mText.InvalidateView();
    return true;
}

// Writes straight to the text and the script's data; the values from before the sheet opened
// survive only in mSaved.
void OMPageLayoutSheet::StoreOptions()
{
    mText.SetDocumentLeading(static_cast<OBDocumentLeading>(ValueOf(kOptionsPanel, kLeading) - kLeadingItemOffset));
    mText.SetSmartQuotes(ValueOf(kOptionsPanel, kSmartQuotes) != 0);
    if (!mSPText)
        return;
    auto& data = mSPText->Data().Data();
    mSPText->SetSplitsAtSentences(ValueOf(kOptionsPanel, kSplitsAtSentences) != 0);
    data.mAutoCastListGenerate = ValueOf(kOptionsPanel, kAutoCastList) != 0;
    const auto& menu = PanelControl<LPopupButton>(kOptionsPanel, kCastElement);
    // Only the elements after the separator name one.
    if (menu.GetValue() > kDefaultCastElementItem + 1)
        data.mCastListElement = menu.GetMenuItemText(menu.GetValue());
    data.mAutoCastListAddParentheses = ValueOf(kOptionsPanel, kCastParentheses) != 0;
}

// Stores all three colours whichever swatch changed, then redraws the parent window as well as the
// text.
void OMPageLayoutSheet::StoreColors()
{
    mText.SetBackgroundColor(PanelControl<LColorSwatch>(kColorsPanel, kBackground).GetSwatchColor());
    mText.SetForegroundColor(PanelControl<LColorSwatch>(kColorsPanel, kForeground).GetSwatchColor());
    mText.SetInvisiblesColor(PanelControl<LColorSwatch>(kColorsPanel, kInvisibles).GetSwatchColor());
    GetParentWindow().Refresh();
    mText.InvalidateView();
}

void OMPageLayoutSheet::Accept()
{
    // Refused margins end the accept here, with the sheet still up and the document not marked as
    // modified.
    if (!StorePanel(ShownPanel()))
        return;
    mText.InvalidateRange(gDocumentRangeSpec);
    mDocument.SetModified(true);
    // The application's preference follows only a change made in this sheet. Accepting a document
    // whose setting already differed from the preference leaves the preference as it was.
    if (mText.UsesSmartQuotes() != mSaved.smartQuotes)
        OBAppPrefs::Instance().mSmartQuotes = mText.UsesSmartQuotes();
    Close();
}

void OMPageLayoutSheet::Cancel()
{
    // Needed because the panels have been writing to the text all along; closing alone would keep
    // their changes.
    PutBack(mSaved);
    Close();
}

void OMPageLayoutSheet::Close()
{
    mShown.reset();
}

// Finds a control by its panel's resource ID. The panel's index is that ID less kViewID, so the
// IDs must follow on from kViewID in panel order. A missing panel, a missing control or one of
// another type throws, so callers may use the result unchecked.
template <class Control>
Control& OMPageLayoutSheet::PanelControl(ResIDT panel, PaneIDT paneID) const
{
    LView* view = mPanels->GetPanel(static_cast<UInt16>(panel - kViewID));
    auto* control = view ? dynamic_cast<Control*>(view->FindPaneByID(paneID)) : nullptr;
    if (!control)
        throw OBException("The page-layout sheet lacks a control of panel " + std::to_string(panel), -1);
    return *control;
}

std::int32_t OMPageLayoutSheet::ValueOf(ResIDT panel, PaneIDT paneID) const
{
    return PanelControl(panel, paneID).GetValue();
}

void OMPageLayoutSheet::SetValueOf(ResIDT panel, PaneIDT paneID, std::int32_t value)
{
    PanelControl(panel, paneID).SetValue(value);
}
