// The kind of an alert (stop, note, caution), shared by the alerts that show it.
#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>

class OBDialogTypeImp {
public:
    explicit OBDialogTypeImp(std::int32_t value) : mValue(value) {}
    virtual ~OBDialogTypeImp() = default;

    std::int32_t GetValue() const { return mValue; }
    // The low 16 bits: 0 stop, 1 note, 2 caution.
    std::int32_t GetAlertType() const { return mValue & 0xFFFF; }

private:
    std::int32_t mValue;
};

using OBDialogType = boost::shared_ptr<OBDialogTypeImp>;

extern const OBDialogType OBDialogTypeNote;
extern const OBDialogType OBDialogTypeCaution;
extern const OBDialogType OBDialogTypeStop;
extern const OBDialogType OBDialogTypeInfo;
