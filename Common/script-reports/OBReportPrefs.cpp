/*
 * Moves report records between memory and the preferences store, and turns a failed write into an
 * alert shown at most once per run.
 */
#include "Common/script-reports/OBReportPrefs.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/questions/OBDialogFactory.h"

#include <exception>
#include <utility>

namespace {

bool sWriteFailureTold = false;

void TellWriteFailure(const std::string& reason)
{
    // The flag is set before the alert is shown, so a further failure stays silent even if showing
    // the alert throws.
    if (std::exchange(sWriteFailureTold, true))
        return;
    OBShowAlert("The report settings could not be saved: " + reason,
                "The settings you chose last until the program quits.", 0, OBDialogTypeCaution);
}

} // namespace

void OBReportPrefs::ReadStored(OBStreamObject& record, const std::string& key)
{
    OBPrefsDataStore::Get().Read(record, key);
}

void OBReportPrefs::WriteStored(const OBStreamObject& record, const std::string& key) noexcept
{
    // The outer try catches what TellWriteFailure itself throws, and exceptions of other types.
    // Anything that left this noexcept function would end the program.
    try {
        try {
            OBPrefsDataStore::Get().Write(record, key);
        } catch (const OBException& error) {
            TellWriteFailure(error.GetMessage());
        } catch (const std::exception& error) {
            TellWriteFailure(error.what());
        }
    } catch (...) {
    }
}
