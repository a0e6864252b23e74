/*
 * Loads the note definitions into list rows and passes edits between the selected row and three
 * panes, until Accept hands the whole set to OBScriptNotesDialog. Messages arrive in ListenToPane;
 * ShowSelected fills the panes from a row and StoreEdit writes them back. Rows count from 1 but
 * mCurrentNote from 0, and it stands for a place in the row order.
 */
#include "Macintosh/sheets-dialogs/OMScriptNotesSheet.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/notes/OBNewNoteMarker.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/sheets-dialogs/OMScriptNoteDataItem.h"
#include "platform/framework/LControls.h"

#include <algorithm>
#include <utility>

namespace {

constexpr PaneIDT kNotesRowsID = FourCC("NOTS");
constexpr PaneIDT kNotesName = FourCC("NAME");
constexpr PaneIDT kMarker = FourCC("MARK");
constexpr PaneIDT kNotesColor = FourCC("COLR");

} // namespace

OMScriptNotesSheet::OMScriptNotesSheet(OBSPDocument& document, LWindow& window)
    : OMListEditingSheet(kViewID, window, kNotesRowsID, std::make_unique<OMScriptNoteComparator>()), mDocument(document)
{
    const StStopListening deaf(*this);
    const auto& definitions = GetScriptNoteMgr().GetDefinitions();
    for (std::size_t order = 0; order < definitions.size(); ++order)
        Rows().AddItem(std::make_unique<OMScriptNoteDataItem>(definitions[order], static_cast<std::int32_t>(order)));
    // The item count is also the number of the last row: with three definitions, row 3 is
    // selected.
    Rows().SelectItem(Rows().ItemAtRow(Rows().GetItemCount()));
    mCurrentNote = GetScriptNoteMgr().GetCurrentDefinitionIndex();
    ShowOnWindow(window);
}

OMScriptNotesSheet::~OMScriptNotesSheet() = default;

OBScriptNoteMgr& OMScriptNotesSheet::GetScriptNoteMgr()
{
    return mDocument.GetSPText()->Data().Data().mScriptNoteMgr;
}

void OMScriptNotesSheet::ShowSelected()
{
    const auto* row = SelectedRow<OMScriptNoteDataItem>();
    const OBNoteMarker shown = row ? row->Definition() : OBNoteMarker();
    GetPane<LControlPane>(kNotesName).SetDescriptor(row ? shown.GetName() : std::string());
    // A marker of 0 means none and shows as an empty field; a string made from it would hold one
    // NUL character.
    GetPane<LControlPane>(kMarker).SetDescriptor(row && shown.Marker() != 0 ? std::string(1, shown.Marker()) : std::string());
    GetPane<LColorSwatch>(kNotesColor).SetSwatchColor(shown.GetColor());
}

void OMScriptNotesSheet::StoreEdit(LDataBrowserItem& row)
{
    OBNoteMarker& definition = static_cast<OMScriptNoteDataItem&>(row).Definition();
    definition.SetName(GetPane<LControlPane>(kNotesName).GetDescriptor());
    const std::string marker = GetPane<LControlPane>(kMarker).GetDescriptor();
    // Only the first character is kept, so "ab" stores 'a'. An empty field, on which front() is
    // undefined, stores 0.
    definition.SetMarker(marker.empty() ? '\0' : marker.front());
    definition.SetColor(GetPane<LColorSwatch>(kNotesColor).GetSwatchColor());
}

bool OMScriptNotesSheet::AddRow()
{
    const std::int32_t order = static_cast<std::int32_t>(Rows().GetItemCount()) + 1;
    std::vector<OBNoteMarker> definitions = RowDefinitions();
    // Works on the definitions of the rows, not the manager's, so that it sees what was added or
    // renamed since the sheet opened.
    AddNewNoteMarker(definitions);
    auto row = std::make_unique<OMScriptNoteDataItem>(definitions.back(), order);
    const OMScriptNoteDataItem* added = row.get();
    Rows().AddItem(std::move(row));
    Rows().SelectItem(added);
    return true;
}

bool OMScriptNotesSheet::DeleteRow(const LDataBrowserItem& row)
{
    if (GetScriptNoteMgr().IsDefinitionInUse(static_cast<const OMScriptNoteDataItem&>(row).Definition(),
                                             *mDocument.GetSPText()))
        return false;
    // Has to be read while the row is still in the list.
    const auto position = static_cast<std::int32_t>(Rows().RowOfItem(&row));
    Rows().RemoveItem(&row);
    const auto count = static_cast<std::int32_t>(Rows().GetItemCount());
    // Selects the row that moved up into the gap, or else the new last one: of three rows,
    // deleting row 2 or row 3 selects row 2.
    Rows().SelectItem(Rows().ItemAtRow(static_cast<UInt32>(std::min(position, count))));
    // Keeps the same note current when an earlier row goes: with index 2 current, deleting row 1
    // makes it 1. If the current note itself goes, the index stays and means the next one.
    if (position - 1 < mCurrentNote)
        --mCurrentNote;
    // Needed when the current note was the last: index 2 of three rows becomes 1.
    mCurrentNote = std::clamp(mCurrentNote, 0, count - 1);
    return true;
}

std::vector<std::string> OMScriptNotesSheet::CurrentMenuItems()
{
    std::vector<std::string> labels;
    for (const OBNoteMarker& definition : RowDefinitions())
        labels.push_back(NoteMarkerLabel(definition));
    return labels;
}

std::int32_t OMScriptNotesSheet::CurrentIndex()
{
    return mCurrentNote;
}

void OMScriptNotesSheet::ChooseCurrent(std::int32_t index)
{
    mCurrentNote = index;
}

void OMScriptNotesSheet::ListenToPane(MessageT message)
{
    switch (message) {
    case kNotesName:
    case kMarker:
    case kNotesColor: TakeEdit(); break;
    case msg_Accept: Accept(); break;
    case msg_CancelSheet: Close(); break;
    default: break;
    }
}

std::vector<OBNoteMarker> OMScriptNotesSheet::RowDefinitions() const
{
    std::vector<OBNoteMarker> definitions;
    for (LDataBrowserItem* row : Rows().GetItems())
        definitions.push_back(static_cast<OMScriptNoteDataItem*>(row)->Definition());
    return definitions;
}

void OMScriptNotesSheet::Accept()
{
    // Qualified because this class's own Accept hides the inherited one. The index refers to the
    // vector passed with it.
    OBScriptNotesDialog::Accept(RowDefinitions(), mCurrentNote);
    Close();
}
