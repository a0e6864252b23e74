/*
 * Edits a script's revision sets in a sheet, working on a copy of the text's revision manager. The
 * constructor loads the copy and fills the panes and rows; after that, pane messages arrive in
 * ListenToPane, which takes edits into the selected row or changes the choice of what is shown.
 * The settings outside the rows are read from their panes only in Accept, which then stores the
 * copy into the text. Cancel closes without storing.
 */
#include "Macintosh/sheets-dialogs/OMRevisionsSheet.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/sheets-dialogs/OMRevisionDataItem.h"
#include "platform/framework/LControls.h"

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

// The style boxes with the bit each stands for.
constexpr std::array<std::pair<PaneIDT, std::uint32_t>, 4> kStyleBoxes = {{
    {66, OBFontStyle::Underline},
    {77, OBFontStyle::DottedUnderline},
    {8, OBFontStyle::WordUnderline},
    {9, OBFontStyle::Strikeout},
}};

} // namespace

OMRevisionsSheet::OMRevisionsSheet(OBSPDocument& document, LWindow& window)
    : OMListEditingSheet(kViewID, window, kRowsID, std::make_unique<OMRevisionComparator>()), mDocument(document)
{
    // Filling the panes below must not come back through ListenToPane as if the user had made
    // edits.
    const StStopListening deaf(*this);
    LoadFromText();
    OBRevisionMgr& copy = WorkingCopy();
    // Opening with All leaves the two boxes' values alone, for the lines below to set from the
    // copy. With Active or Last both boxes are cleared and disabled, so there is nothing to load.
    ChooseShown(copy.GetRevisionsShown(), true);
    auto& location = GetPane<LLittleArrows>(kLocation);
    location.SetRange(0, kLargestLocation);
    location.SetValue(copy.GetLocation());
    SetOn(kRevisionMode, copy.GetRevisionMode());
    if (mRevisionsShownChoice == OBRevisionMgr::Shown::All) {
        SetOn(kShowAllSets, copy.GetShowAllSets());
        SetOn(kShowAllMarks, copy.GetShowAllMarks());
    }
    FillRows();
    ShowOnWindow(window);
}

OMRevisionsSheet::~OMRevisionsSheet() = default;

OBSPText& OMRevisionsSheet::GetText()
{
    return *mDocument.GetSPText();
}

void OMRevisionsSheet::ShowSelected()
{
    const auto* row = SelectedRow<OMRevisionDataItem>();
    // A copy, so that a default object can stand in when no row is selected; the panes then show
    // empty texts, no styles, an ordinary revision and the default color.
    const OBRevisionObject shown = row ? row->Revision() : OBRevisionObject();
    GetPane<LControlPane>(kName).SetDescriptor(row ? shown.GetName() : std::string());
    GetPane<LControlPane>(kMark).SetDescriptor(row ? shown.GetMark() : std::string());
    for (const auto& [box, bit] : kStyleBoxes)
        SetOn(box, row && (shown.GetStyle() & bit) != 0);
    SetOn(kOrdinaryRevision, !(row && shown.IsFullRevision()));
    SetOn(kFullRevision, row && shown.IsFullRevision());
    GetPane<LColorSwatch>(kColor).SetSwatchColor(row ? shown.GetColor() : OBRevisionObject::DefaultColor());
}

void OMRevisionsSheet::StoreEdit(LDataBrowserItem& row)
{
    // A reference into the working copy's list, so each setter below changes the copy directly.
    // The panes read here are the ones ShowSelected fills.
    OBRevisionObject& revision = static_cast<OMRevisionDataItem&>(row).Revision();
    revision.SetFullRevision(IsOn(kFullRevision));
    revision.SetMark(GetPane<LControlPane>(kMark).GetDescriptor());
    revision.SetName(GetPane<LControlPane>(kName).GetDescriptor());
    // Built from zero, so only bits with a box survive: Underline and Strikeout ticked give those
    // two bits and nothing else.
    std::uint32_t style = 0;
    for (const auto& [box, bit] : kStyleBoxes)
        if (IsOn(box))
            style |= bit;
    revision.SetStyle(style);
    revision.SetColor(GetPane<LColorSwatch>(kColor).GetSwatchColor());
}

bool OMRevisionsSheet::AddRow()
{
    // A negative result means that no set was added, and the rows stay as they are.
    if (AddRevisionSet() < 0)
        return false;
    FillRows();
    Rows().SelectItem(Rows().ItemAtRow(Rows().GetItemCount()));
    return true;
}

bool OMRevisionsSheet::DeleteRow(const LDataBrowserItem& row)
{
    if (!DeleteRevisionSet(static_cast<const OMRevisionDataItem&>(row).Position()))
        return false;
    // Rows hold positions, not sets. After deleting position 1 of four, the sets at 2 and 3 move
    // to 1 and 2, and an old row for position 3 would be out of range, so all rows are made anew.
    FillRows();
    Rows().SelectItem(Rows().ItemAtRow(Rows().GetItemCount()));
    return true;
}

std::vector<std::string> OMRevisionsSheet::CurrentMenuItems()
{
    std::vector<std::string> names;
    // Names stay in list order with duplicates kept, so that a menu place matches the index used
    // by CurrentIndex and ChooseCurrent.
    for (const OBRevisionObject& revision : WorkingCopy().GetRevisions())
        names.push_back(revision.GetName());
    return names;
}

std::int32_t OMRevisionsSheet::CurrentIndex()
{
    return WorkingCopy().GetCurrentRevisionIndex();
}

void OMRevisionsSheet::ChooseCurrent(std::int32_t index)
{
    WorkingCopy().SetCurrentRevisionIndex(index);
}

void OMRevisionsSheet::ListenToPane(MessageT message)
{
    switch (message) {
    case kOrdinaryRevision:
        // The two kinds exclude each other, and the other button is cleared by hand. This comes
        // before TakeEdit because StoreEdit decides the kind from kFullRevision alone.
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
    // These four numbers are the pane IDs in kStyleBoxes; a box added there needs a case here too,
    // or its clicks go unnoticed.
    case 66:
    case 77:
    case 8:
    case 9: TakeEdit(); break;
    case kShowActive: ChooseShown(OBRevisionMgr::Shown::Active, false); break;
    case kShowLast: ChooseShown(OBRevisionMgr::Shown::Last, false); break;
    case kShowAll: ChooseShown(OBRevisionMgr::Shown::All, false); break;
    case msg_OK: Accept(); break;
    case msg_Cancel: Close(); break;
    default: break;
    }
}

void OMRevisionsSheet::FillRows()
{
    Rows().RemoveAllItems();
    const auto count = static_cast<std::int32_t>(WorkingCopy().GetRevisions().size());
    // Each row refers to the working copy by position, so the rows must be refilled whenever sets
    // are added or removed.
    for (std::int32_t position = 0; position < count; ++position)
        Rows().AddItem(std::make_unique<OMRevisionDataItem>(WorkingCopy(), position));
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
        // When the user picks All, both boxes are ticked; picking Active or Last clears them. Only
        // opening with All keeps the values, since the stored settings decide them then.
        if (!(all && opening))
            control.SetValue(all);
        if (all)
            control.Enable();
        else
            control.Disable();
    }
}

void OMRevisionsSheet::Accept()
{
    OBRevisionMgr& copy = WorkingCopy();
    // The value is held to the allowed range whatever the pane contains: 700 is stored as 648.
    copy.SetLocation(std::clamp(GetPane<LControlPane>(kLocation).GetValue(), 0, kLargestLocation));
    copy.SetRevisionMode(IsOn(kRevisionMode));
    // Unless All is chosen, ChooseShown has cleared both boxes, so false is stored for them.
    copy.SetShowAllSets(IsOn(kShowAllSets));
    copy.SetShowAllMarks(IsOn(kShowAllMarks));
    copy.SetRevisionsShown(mRevisionsShownChoice);
    // Must follow the setters above, since the text takes the copy as it stands at this point.
    StoreToText();
    // After the text has the new sets, so that what is typed next takes the new current one.
    GetText().ReapplyCaret();
    Close();
}

bool OMRevisionsSheet::IsOn(PaneIDT paneID)
{
    return GetPane<LControlPane>(paneID).GetValue() != 0;
}

void OMRevisionsSheet::SetOn(PaneIDT paneID, bool on)
{
    GetPane<LControlPane>(paneID).SetValue(on ? 1 : 0);
}
