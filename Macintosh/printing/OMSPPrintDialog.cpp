/*
 * Carries the script's print options through the system's print dialog as named values in the
 * job's print record. BeforeDialog writes the options, the speakers and the revision sets into the
 * record; AfterDialog, for an accepted dialog, reads the range into the print spec and the choices
 * into the options, then stores them. The options are one shared object, not a copy for each
 * dialog, so accepted choices outlast this job.
 */
#include "Macintosh/printing/OMSPPrintDialog.h"

#include "Common/reports/OBPrintOptions.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/printing/OBPrintSettingValues.h"
#include "Core/Common/printing/OBPrintSpec.h"

#include <algorithm>

using namespace OBScriptPrintSettingKeys;

namespace {

// Values the panel may send beyond its choices count as the first choice.
std::int32_t InTable(std::int32_t number, std::int32_t last)
{
    // Both ends are included: with a last of 2, the number 2 stays, while 3 and -1 become 0.
    return number >= 0 && number <= last ? number : 0;
}

// A value absent from the job leaves the option as it was, which is not the same as turning it
// off.
template <class Setter>
void ReadBoolean(const OBPrintSettingValues& values, const char* key, Setter set)
{
    if (const std::optional<bool> value = values.GetBoolean(key))
        set(*value);
}

} // namespace

OMSPPrintDialog::OMSPPrintDialog(OBSPDocument& document)
    : OMGenericPrintDialog(document), mDocument(document)
{
}

std::unique_ptr<OBPrintDialog> OMSPPrintDialog::MakeFor(OBDocument& document)
{
    auto* script = dynamic_cast<OBSPDocument*>(&document);
    if (script == nullptr)
        return nullptr;
    return std::make_unique<OMSPPrintDialog>(*script);
}

void OMSPPrintDialog::BeforeDialog(OBPrintSpec& spec)
{
    Printing::PrintRecord& record = RecordOf(spec);
    // These settings are a copy, and the values below belong to it. Nothing reaches the dialog
    // until SetPrintSettings puts the copy back at the end.
    Printing::PrintSettings settings = record.GetPrintSettings();
    OBPrintSettingValues& values = settings.values;
    const OBPrintOptions& options = OBPrintOptions::Get();
    values.Set(kCharacterSidesKey, OBSmartTypeLists::Speakers(*mDocument.GetSPText()));
    values.Set(kRevisionsInColorKey, options.GetPrintColoredRevisions());
    values.Set(kIncludeTitlePageKey, options.GetPrintTitlePage());
    values.Set(kTextInColorKey, options.GetPrintColoredText());
    values.Set(kBackToFrontKey, options.GetPrintBackwards());
    values.Set(kFormatScanKey, OBPrintOptions::GetRunFormatAssistant());
    values.Set(kCharSidesToTopOfPageKey, options.GetCharSidesToTopOfPage());
    WriteRevisions(values);
    values.Set(kOddEvenAllPagesKey, static_cast<std::int32_t>(options.GetPrintWhichPages()));
    values.Set(kRevisionSetKey, static_cast<std::int32_t>(options.GetPrintRevisionSet()));
    record.SetPrintSettings(settings);
}

// The sets from the last full revision on; a script without sets offers none and selects none.
void OMSPPrintDialog::WriteRevisions(OBPrintSettingValues& values) const
{
    OBRevisionMgr& manager = mDocument.GetSPText()->Data().Data().mRevisionMgr;
    const std::vector<OBRevisionObject>& sets = manager.GetRevisions();
    std::vector<std::string> offered;
    std::string selected;
    if (!sets.empty()) {
        // A negative index counts as 0, so all sets are offered. With four sets and a last full
        // revision at index 2, the third and fourth are offered.
        const std::int32_t first = std::max(manager.LastFullRevisionIndex(), 0);
        for (auto set = sets.begin() + first; set != sets.end(); ++set)
            offered.push_back(set->GetName());
        // A current revision before the first one offered gives way to it, so the selected name is
        // always among those offered: current 1 and first 2 select the set at index 2.
        selected = sets[std::max(manager.GetCurrentRevisionIndex(), first)].GetName();
    }
    values.Set(kRevisionsKey, offered);
    values.Set(kSelectedRevisionKey, selected);
}

void OMSPPrintDialog::AfterDialog(OBPrintSpec& spec, bool accepted)
{
    if (!accepted)
        return;
    const OBPrintSettingValues& values = RecordOf(spec).GetPrintSettings().values;
    ReadRange(values, spec);
    ReadOptions(values);
    // Comes last, once both readers have changed the shared options.
    OBPrintOptions::Get().WriteToPreferences();
}

void OMSPPrintDialog::ReadRange(const OBPrintSettingValues& values, OBPrintSpec& spec) const
{
    OBPrintOptions& options = OBPrintOptions::Get();
    const std::optional<std::string> sceneRange = values.GetString(kSceneRangeOverrideKey);
    // A missing choice counts as 0, which means pages; a missing page range then becomes an empty
    // text.
    if (values.GetNumber(kPagesOrScenesKey).value_or(0) == 0) {
        options.SetSceneRangeOverride(false);
        spec.SetPageRangeText(values.GetString(kPageRangeOverrideKey).value_or(""));
    } else if (sceneRange) {
        options.SetSceneRangeOverride(true);
        // The spec takes page labels, so scenes are turned into the pages they run over: scenes on
        // pages 4 and 5 give "4,5".
        spec.SetPageRangeText(SceneRangeToPageRange(*sceneRange, mDocument.GetScript()));
    } else {
        // Scenes were chosen but no scene text came with them, so the override is cleared along
        // with the range.
        options.SetSceneRangeOverride(false);
        spec.SetPageRangeText("");
    }
}

void OMSPPrintDialog::ReadOptions(const OBPrintSettingValues& values)
{
    OBPrintOptions& options = OBPrintOptions::Get();
    // Unlike the booleans below, a missing text is not skipped: it clears the character side or
    // the selected revision.
    options.SetCharacterSides(values.GetString(kCharacterSideKey).value_or(""));
    options.SetSelectedRevision(values.GetString(kSelectedRevisionKey).value_or(""));
    ReadBoolean(values, kRevisionsInColorKey, [&](bool on) { options.SetPrintColoredRevisions(on); });
    ReadBoolean(values, kIncludeTitlePageKey, [&](bool on) { options.SetPrintTitlePage(on); });
    ReadBoolean(values, kTextInColorKey, [&](bool on) { options.SetPrintColoredText(on); });
    ReadBoolean(values, kBackToFrontKey, [&](bool on) { options.SetPrintBackwards(on); });
    ReadBoolean(values, kFormatScanKey, [](bool on) { OBPrintOptions::SetRunFormatAssistant(on); });
    ReadBoolean(values, kCharSidesToTopOfPageKey, [&](bool on) { options.SetCharSidesToTopOfPage(on); });
    // Checked before the cast, so a number outside 0 to 2 cannot become an enum value.
    if (const std::optional<std::int32_t> pages = values.GetNumber(kOddEvenAllPagesKey))
        options.SetPrintWhichPages(static_cast<OBPrintWhichPages>(InTable(*pages, 2)));
    // This table has one more entry: 3 is kept and 4 becomes 0.
    if (const std::optional<std::int32_t> revisions = values.GetNumber(kRevisionSetKey))
        options.SetPrintRevisionSet(static_cast<OBPrintRevisionPages>(InTable(*revisions, 3)));
}
