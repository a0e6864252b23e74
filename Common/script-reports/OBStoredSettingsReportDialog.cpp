/*
 * Picks the settings record for a report kind and, for a character report, fills in whom the
 * report is about from the script's character list. The constructor leaves the finished record in
 * mPrefs, so the dialog can confirm without asking.
 */
#include "Common/script-reports/OBStoredSettingsReportDialog.h"

#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

OBStoredSettingsReportDialog::OBStoredSettingsReportDialog(std::int32_t kind, OBSPText& source)
{
    mPrefs = MakePrefs(kind);
    auto* character = dynamic_cast<OBCharacterReportPrefs*>(mPrefs.get());
    // The record's own type decides here, so the other kinds are done once their record is made.
    if (character == nullptr)
        return;
    const std::vector<std::string> characters = OBSmartTypeLists::ScriptCharacters(source);
    // A script without characters keeps the name the record already has; max_element would give
    // end() for an empty list, which must not be dereferenced.
    if (characters.empty())
        return;
    // With a less-than that ignores case, "Anna", "bob" and "CARL" give "CARL"; of names that
    // differ only in case, the first listed wins.
    const auto last = std::max_element(characters.begin(), characters.end(), [](const auto& a, const auto& b) {
        return OBStringUtil::CompareNoCase(a, b) < 0;
    });
    character->SetCharacterName(*last);
}

std::shared_ptr<OBReportPrefs> OBStoredSettingsReportDialog::MakePrefs(std::int32_t kind)
{
    switch (kind) {
    case OBReportImp::kSceneReport: return std::make_shared<OBSceneReportPrefs>();
    case OBReportImp::kScriptNoteReport: return std::make_shared<OBScriptNoteReportPrefs>();
    case OBReportImp::kScriptReport: return std::make_shared<OBScriptReportPrefs>();
    case OBReportImp::kCharacterReport: return std::make_shared<OBCharacterReportPrefs>();
    case OBReportImp::kLocationReport: return std::make_shared<OBLocationReportPrefs>();
    case OBReportImp::kCastReport: return std::make_shared<OBCastReportPrefs>();
    default: return std::make_shared<OBStatisticsReportPrefs>();
    }
}
