/*
 * Fills the list with the script's characters, keeps the default button in step with the
 * selection, and stores the selected name on confirmation.
 */
#include "Macintosh/report-sheets/OMCharacterReportSheet.h"

#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/report-sheets/OMCharacterComparator.h"
#include "Macintosh/report-sheets/OMCharacterReportDataItem.h"

#include <memory>

OMCharacterReportSheet::OMCharacterReportSheet(LWindow& parent, OBSPText& source)
    : OMReportSheet(kViewID, parent), mList(GetPane<LDataBrowser>(kCharacterList))
{
    mPrefs = std::make_shared<OBCharacterReportPrefs>();
    mList.AdoptComparator(std::make_unique<OMCharacterComparator>());
    for (const std::string& name : OBSmartTypeLists::ScriptCharacters(source))
        mList.AddItem(std::make_unique<OMCharacterReportDataItem>(OBCharacter(name)));
    // Rows count from 1, so the item count is also the last row's number. A script without
    // characters selects nothing, and the button below starts disabled.
    if (mList.GetItemCount() != 0)
        mList.SelectItem(mList.ItemAtRow(mList.GetItemCount()));
    ShowFont();
    EnableDefaultButton(mList.GetSelectionAnchor() != nullptr);
}

void OMCharacterReportSheet::ListenToMessage(MessageT message, void* parameter)
{
    // Both messages ask the list afresh instead of trusting the message, so a deselection that
    // leaves another row selected keeps the button enabled.
    if (message == LDataBrowser::msg_ItemSelected || message == LDataBrowser::msg_ItemDeselected)
        EnableDefaultButton(mList.GetSelectionAnchor() != nullptr);
    else
        OMReportSheet::ListenToMessage(message, parameter);
}

void OMCharacterReportSheet::ApplyToPrefs()
{
    ApplyFont();
    // The constructor adds only rows of this type, which the cast relies on. With no selection the
    // stored name stays.
    if (const auto* row = static_cast<const OMCharacterReportDataItem*>(mList.GetSelectionAnchor()))
        Prefs().SetCharacterName(row->GetCharacter().GetName());
}

OBCharacterReportPrefs& OMCharacterReportSheet::Prefs() const
{
    return static_cast<OBCharacterReportPrefs&>(*mPrefs);
}
