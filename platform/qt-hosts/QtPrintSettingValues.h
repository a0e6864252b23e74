// A print job's named values as a print dialog's extensions hold them: Qt's variants, strings in Unicode.
#pragma once

#include "Core/Common/printing/OBPrintSettingValues.h"

#include <QVariantMap>

QVariantMap ToVariantMap(const OBPrintSettingValues& values);
// The values the extensions left in the map, in the order of those they were shown, new keys after them; a value of a
// type the job cannot hold is left out.
OBPrintSettingValues FromVariantMap(const QVariantMap& map, const OBPrintSettingValues& shown);
