#include "Macintosh/sheets-dialogs/OMScriptNotesSheet.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/OMSheetDialogAttachment.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/sheets-dialogs/OMScriptNoteDataItem.h"
#include "platform/LControls.h"

#include <algorithm>

namespace {

constexpr PaneIDT kNotesRowsID = FourCC("NOTS");
constexpr PaneIDT kNotesName = FourCC("NAME");
constexpr PaneIDT kMarker = FourCC("MARK");
constexpr PaneIDT kNotesColor = FourCC("COLR");
constexpr PaneIDT kNotesCurrent = FourCC("CRNT");
constexpr PaneIDT kNotesNew = FourCC("NEWW");
constexpr PaneIDT kNotesDelete = FourCC("DELE");

} // namespace

OMScriptNotesSheet::OMScriptNotesSheet(OBSPDocument& document, LWindow& window)
    : LSheet(kViewID, window), mDocument(document), mRows(GetPane<LDataBrowser>(kNotesRowsID))
{
    const StStopListening deaf(*this);
    mRows.AdoptComparator(std::make_unique<OMScriptNoteComparator>());
    const auto& definitions = GetScriptNoteMgr().GetDefinitions();
    for (std::size_t order = 0; order < definitions.size(); ++order)
        mRows.AddItem(std::make_unique<OMScriptNoteDataItem>(definitions[order], static_cast<std::int32_t>(order)));
    mRows.AddListener(this);
    mRows.SelectItem(mRows.GetItemAt(mRows.GetItemCount()));
    ShowSelected();
    mCurrentNote = GetScriptNoteMgr().GetCurrentDefinitionIndex();
    FillCurrentMenu();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMScriptNotesSheet::~OMScriptNotesSheet() = default;

void OMScriptNotesSheet::ListenToMessage(MessageT message, void* /*parameter*/)
{
    // What the sheet sets in its controls while it acts must not come back to it.
    const StStopListening deaf(*this);
    switch (message) {
    case LDataBrowser::msg_ItemSelected:
    case LDataBrowser::msg_ItemDeselected: ShowSelected(); break;
    case kNotesName:
    case kMarker:
    case kNotesColor: TakeEdit(); break;
    case kNotesCurrent: mCurrentNote = GetPane<LControlPane>(kNotesCurrent).GetValue() - 1; break;
    case kNotesNew: AddNote(); break;
    case kNotesDelete: DeleteNote(); break;
    case msg_Accept: Accept(); break;
    case msg_CancelSheet: mShown.reset(); break;
    default: break;
    }
}

OBScriptNoteMgr& OMScriptNotesSheet::GetScriptNoteMgr()
{
    return mDocument.GetSPText()->Data().Data().mScriptNoteMgr;
}

OMScriptNoteDataItem* OMScriptNotesSheet::SelectedRow() const
{
    return static_cast<OMScriptNoteDataItem*>(mRows.GetSelectedItem());
}

std::vector<OBNoteMarker> OMScriptNotesSheet::RowDefinitions() const
{
    std::vector<OBNoteMarker> definitions;
    for (LDataBrowserItem* row : mRows.GetItems())
        definitions.push_back(static_cast<OMScriptNoteDataItem*>(row)->Definition());
    return definitions;
}

void OMScriptNotesSheet::ShowSelected()
{
    const OMScriptNoteDataItem* row = SelectedRow();
    const OBNoteMarker shown = row ? row->Definition() : OBNoteMarker();
    GetPane<LControlPane>(kNotesName).SetDescriptor(row ? shown.GetName() : std::string());
    GetPane<LControlPane>(kMarker).SetDescriptor(row && shown.Marker() != 0 ? std::string(1, shown.Marker()) : std::string());
    GetPane<LColorSwatch>(kNotesColor).SetSwatchColor(shown.GetColor());
}

void OMScriptNotesSheet::TakeEdit()
{
    OMScriptNoteDataItem* row = SelectedRow();
    if (!row)
        return;
    OBNoteMarker& definition = row->Definition();
    definition.SetName(GetPane<LControlPane>(kNotesName).GetDescriptor());
    const std::string marker = GetPane<LControlPane>(kMarker).GetDescriptor();
    definition.SetMarker(marker.empty() ? '\0' : marker.front());
    definition.SetColor(GetPane<LColorSwatch>(kNotesColor).GetSwatchColor());
    FillCurrentMenu();
    mRows.UpdateItem(row);
}

void OMScriptNotesSheet::FillCurrentMenu()
{
    auto& menu = GetPane<LPopupButton>(kNotesCurrent);
    menu.DeleteAllMenuItems();
    for (const OBNoteMarker& definition : RowDefinitions())
        menu.AppendMenuItem(NoteMarkerLabel(definition));
    menu.SetValue(mCurrentNote + 1);
}

void OMScriptNotesSheet::AddNote()
{
    const std::int32_t order = static_cast<std::int32_t>(mRows.GetItemCount()) + 1;
    auto row = std::make_unique<OMScriptNoteDataItem>(NewDefinition(RowDefinitions()), order);
    const OMScriptNoteDataItem* added = row.get();
    mRows.AddItem(std::move(row));
    mRows.SelectItem(added);
    ShowSelected();
    FillCurrentMenu();
}

void OMScriptNotesSheet::DeleteNote()
{
    const OMScriptNoteDataItem* row = SelectedRow();
    if (!row)
        return;
    if (mRows.GetItemCount() == 1) {
        OBUserInteraction::Get().Beep();
        return;
    }
    if (GetScriptNoteMgr().IsDefinitionInUse(row->Definition(), *mDocument.GetSPText()))
        return;
    const auto position = static_cast<std::int32_t>(mRows.GetItemPosition(row));
    mRows.RemoveItem(row);
    const auto count = static_cast<std::int32_t>(mRows.GetItemCount());
    mRows.SelectItem(mRows.GetItemAt(static_cast<UInt32>(std::min(position, count))));
    ShowSelected();
    if (position - 1 < mCurrentNote)
        --mCurrentNote;
    mCurrentNote = std::clamp(mCurrentNote, 0, count - 1);
    FillCurrentMenu();
}

void OMScriptNotesSheet::Accept()
{
    OBScriptNotesDialog::Accept(RowDefinitions(), mCurrentNote);
    mShown.reset();
}
