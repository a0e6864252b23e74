/*
 * Lists the script's elements with check boxes and offers two kinds of output. The constructor
 * sets the rows and output controls from the record, the include and exclude messages change rows
 * only, and ApplyToPrefs writes everything back on confirmation.
 */
#include "Macintosh/report-sheets/OMScriptReportSheet.h"

#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/report-sheets/OMScriptDataBrowserItem.h"
#include "platform/framework/LControls.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int32_t kScriptDocument = 0;
constexpr std::int32_t kTextDocument = 1;

} // namespace

OMScriptReportSheet::OMScriptReportSheet(LWindow& parent, OBSPText& source)
    : OMCheckListReportSheet(kViewID, parent, kElementList)
{
    mPrefs = std::make_shared<OBScriptReportPrefs>();
    const OBElementList excluded = Prefs().GetExcludedElements();
    for (const OBElement& element : source.Elements().GetElements()) {
        auto row = std::make_unique<OMScriptDataBrowserItem>(element);
        const auto& out = excluded.GetElements();
        // Elements are matched by name alone: a row starts unticked if any excluded element has
        // the same name, whatever its other settings.
        row->SetChecked(std::none_of(out.begin(), out.end(),
                                     [&element](const OBElement& left) { return left.GetName() == element.GetName(); }));
        AddRow(std::move(row));
    }
    ShowFont();
    // A stored kind other than these two switches neither control on.
    if (Prefs().GetOutputKind() == kScriptDocument)
        GetPane<LControlPane>(kScriptOutput).SetValue(1);
    else if (Prefs().GetOutputKind() == kTextDocument)
        GetPane<LControlPane>(kTextOutput).SetValue(1);
}

void OMScriptReportSheet::ListenToMessage(MessageT message, void* parameter)
{
    // One call serves both messages: including ticks every row, excluding unticks every row. The
    // record is untouched until confirmation.
    if (message == msg_ExcludeAll || message == msg_IncludeAll)
        SetAllChecked(message == msg_IncludeAll);
    else
        OMCheckListReportSheet::ListenToMessage(message, parameter);
}

void OMScriptReportSheet::ApplyToPrefs()
{
    ApplyFont();
    OBElementList excluded;
    for (const OMCheckedDataBrowserItem* row : Rows())
        if (!row->IsChecked())
            excluded.GetElements().push_back(static_cast<const OMScriptDataBrowserItem*>(row)->GetElement());
    Prefs().SetExcludedElements(excluded);
    // Only the script control is asked; if it is not on, the text kind is stored.
    Prefs().SetOutputKind(GetPane<LControlPane>(kScriptOutput).GetValue() == 1 ? kScriptDocument : kTextDocument);
}

OBScriptReportPrefs& OMScriptReportSheet::Prefs() const
{
    return static_cast<OBScriptReportPrefs&>(*mPrefs);
}
