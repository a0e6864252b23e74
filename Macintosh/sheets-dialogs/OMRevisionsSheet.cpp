#include "Macintosh/sheets-dialogs/OMRevisionsSheet.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/OMSheetDialogAttachment.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/sheets-dialogs/OMRevisionDataItem.h"
#include "platform/LControls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr PaneIDT kRowsID = FourCC("TABL");
constexpr PaneIDT kName = FourCC("NAME");
constexpr PaneIDT kMark = 12;
constexpr PaneIDT kColor = FourCC("COLR");
constexpr PaneIDT kOrdinaryRevision = 13;
constexpr PaneIDT kFullRevision = 14;
constexpr PaneIDT kLocation = 11;
constexpr std::int32_t kLargestLocation = 648;
constexpr PaneIDT kRevisionMode = FourCC("MODE");
constexpr PaneIDT kShowAllSets = FourCC("SHOW");
constexpr PaneIDT kShowAllMarks = FourCC("MRKS");
constexpr PaneIDT kShowActive = FourCC("SHAC");
constexpr PaneIDT kShowLast = FourCC("SHLA");
constexpr PaneIDT kShowAll = FourCC("SHAL");
constexpr PaneIDT kCurrent = FourCC("CRNT");
constexpr PaneIDT kNew = FourCC("NEWW");
constexpr PaneIDT kDelete = FourCC("DELE");

// The style boxes with the bit each stands for.
constexpr std::array<std::pair<PaneIDT, std::uint32_t>, 4> kStyleBoxes = {{
    {66, OBFontStyle::Underline},
    {77, OBFontStyle::DottedUnderline},
    {8, OBFontStyle::WordUnderline},
    {9, OBFontStyle::Strikeout},
}};

} // namespace

OMRevisionsSheet::OMRevisionsSheet(OBSPDocument& document, LWindow& window)
    : LSheet(kViewID, window), mDocument(document), mRows(GetPane<LDataBrowser>(kRowsID))
{
    const StStopListening deaf(*this);
    Load();
    OBRevisionMgr& copy = WorkingCopy();
    ChooseShown(copy.GetRevisionsShown(), true);
    auto& location = GetPane<LLittleArrows>(kLocation);
    location.SetRange(0, kLargestLocation);
    location.SetValue(copy.GetLocation());
    SetOn(kRevisionMode, copy.GetRevisionMode());
    if (mRevisionsShownChoice == OBRevisionMgr::Shown::All) {
        SetOn(kShowAllSets, copy.GetShowAllSets());
        SetOn(kShowAllMarks, copy.GetShowAllMarks());
    }
    mRows.AdoptComparator(std::make_unique<OMRevisionComparator>());
    mRows.AddListener(this);
    FillRows();
    FillCurrentMenu();
    ShowSelected();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMRevisionsSheet::~OMRevisionsSheet() = default;

void OMRevisionsSheet::ListenToMessage(MessageT message, void* /*parameter*/)
{
    // What the sheet sets in its controls while it acts must not come back to it.
    const StStopListening deaf(*this);
    switch (message) {
    case LDataBrowser::msg_ItemSelected:
    case LDataBrowser::msg_ItemDeselected: ShowSelected(); break;
    case kOrdinaryRevision:
        SetOn(kFullRevision, false);
        TakeEdit();
        break;
    case kFullRevision:
        SetOn(kOrdinaryRevision, false);
        TakeEdit();
        break;
    case kColor:
    case kName:
    case kMark:
    case 66:
    case 77:
    case 8:
    case 9: TakeEdit(); break;
    case kShowActive: ChooseShown(OBRevisionMgr::Shown::Active, false); break;
    case kShowLast: ChooseShown(OBRevisionMgr::Shown::Last, false); break;
    case kShowAll: ChooseShown(OBRevisionMgr::Shown::All, false); break;
    case kCurrent: WorkingCopy().SetCurrentRevisionIndex(GetPane<LControlPane>(kCurrent).GetValue() - 1); break;
    case kNew: AddRevisionRow(); break;
    case kDelete: DeleteRevisionRow(); break;
    case msg_OK: Accept(); break;
    case msg_Cancel: mShown.reset(); break;
    default: break;
    }
}

OBSPText& OMRevisionsSheet::GetSPText()
{
    return *mDocument.GetSPText();
}

OMRevisionDataItem* OMRevisionsSheet::SelectedRow() const
{
    return static_cast<OMRevisionDataItem*>(mRows.GetSelectedItem());
}

void OMRevisionsSheet::FillRows()
{
    mRows.RemoveAllItems();
    const auto count = static_cast<std::int32_t>(WorkingCopy().GetRevisions().size());
    for (std::int32_t position = 0; position < count; ++position)
        mRows.AddItem(std::make_unique<OMRevisionDataItem>(WorkingCopy(), position));
}

void OMRevisionsSheet::FillCurrentMenu()
{
    auto& menu = GetPane<LPopupButton>(kCurrent);
    menu.DeleteAllMenuItems();
    for (const OBRevisionObject& revision : WorkingCopy().GetRevisions())
        menu.AppendMenuItem(revision.GetName());
    menu.SetValue(WorkingCopy().GetCurrentRevisionIndex() + 1);
}

void OMRevisionsSheet::ChooseShown(OBRevisionMgr::Shown shown, bool opening)
{
    mRevisionsShownChoice = shown;
    SetOn(kShowActive, shown == OBRevisionMgr::Shown::Active);
    SetOn(kShowLast, shown == OBRevisionMgr::Shown::Last);
    SetOn(kShowAll, shown == OBRevisionMgr::Shown::All);
    const bool all = shown == OBRevisionMgr::Shown::All;
    for (const PaneIDT box : {kShowAllSets, kShowAllMarks}) {
        auto& control = GetPane<LControlPane>(box);
        if (!(all && opening))
            control.SetValue(all);
        if (all)
            control.Enable();
        else
            control.Disable();
    }
}

void OMRevisionsSheet::ShowSelected()
{
    const OMRevisionDataItem* row = SelectedRow();
    const OBRevisionObject shown = row ? row->Revision() : OBRevisionObject();
    GetPane<LControlPane>(kName).SetDescriptor(row ? shown.GetName() : std::string());
    GetPane<LControlPane>(kMark).SetDescriptor(row ? shown.GetMark() : std::string());
    for (const auto& [box, bit] : kStyleBoxes)
        SetOn(box, row && (shown.GetStyle() & bit) != 0);
    SetOn(kOrdinaryRevision, !(row && shown.IsFullRevision()));
    SetOn(kFullRevision, row && shown.IsFullRevision());
    GetPane<LColorSwatch>(kColor).SetSwatchColor(row ? shown.GetColor() : OBRevisionObject::DefaultColor());
}

void OMRevisionsSheet::TakeEdit()
{
    const OMRevisionDataItem* row = SelectedRow();
    if (!row)
        return;
    OBRevisionObject& revision = row->Revision();
    revision.SetFullRevision(IsOn(kFullRevision));
    revision.SetMark(GetPane<LControlPane>(kMark).GetDescriptor());
    revision.SetName(GetPane<LControlPane>(kName).GetDescriptor());
    mRows.UpdateItem(row);
    FillCurrentMenu();
    std::uint32_t style = 0;
    for (const auto& [box, bit] : kStyleBoxes)
        if (IsOn(box))
            style |= bit;
    revision.SetStyle(style);
    revision.SetColor(GetPane<LColorSwatch>(kColor).GetSwatchColor());
}

void OMRevisionsSheet::AddRevisionRow()
{
    const std::int32_t added = AddRevision();
    if (added < 0)
        return;
    FillRows();
    mRows.SelectItem(mRows.GetItemAt(static_cast<UInt32>(added) + 1));
    ShowSelected();
    FillCurrentMenu();
}

void OMRevisionsSheet::DeleteRevisionRow()
{
    const OMRevisionDataItem* row = SelectedRow();
    if (!row)
        return;
    if (mRows.GetItemCount() == 1) {
        OBUserInteraction::Get().Beep();
        return;
    }
    if (!DeleteRevision(row->Position()))
        return;
    FillRows();
    mRows.SelectItem(mRows.GetItemAt(mRows.GetItemCount()));
    ShowSelected();
    FillCurrentMenu();
}

void OMRevisionsSheet::Accept()
{
    OBRevisionMgr& copy = WorkingCopy();
    copy.SetLocation(std::clamp(GetPane<LControlPane>(kLocation).GetValue(), 0, kLargestLocation));
    copy.SetRevisionMode(IsOn(kRevisionMode));
    copy.SetShowAllSets(IsOn(kShowAllSets));
    copy.SetShowAllMarks(IsOn(kShowAllMarks));
    copy.SetRevisionsShown(mRevisionsShownChoice);
    Apply();
    // After the text has the new sets, so that what is typed next takes the new current one.
    GetSPText().ReapplyCaret();
    mShown.reset();
}

bool OMRevisionsSheet::IsOn(PaneIDT paneID)
{
    return GetPane<LControlPane>(paneID).GetValue() != 0;
}

void OMRevisionsSheet::SetOn(PaneIDT paneID, bool on)
{
    GetPane<LControlPane>(paneID).SetValue(on ? 1 : 0);
}
