// What a script's report command drives any report sheet through: it shows the sheet, and on OK hands over the
// settings record the sheet filled.
#pragma once

#include <cstdint>
#include <memory>

class OBReportPrefs;

class OBReportDialogImp {
public:
    static constexpr std::int32_t kConfirmed = 0;
    static constexpr std::int32_t kCancelled = 1;

    virtual ~OBReportDialogImp() = default;

    virtual std::int32_t DoDialog() = 0;
    // Empty until the sheet made its record.
    std::shared_ptr<OBReportPrefs> GetPrefs() const { return mPrefs; }

protected:
    std::shared_ptr<OBReportPrefs> mPrefs;
};
