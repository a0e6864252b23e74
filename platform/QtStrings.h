// Strings between the value library and Qt, character for character.
#pragma once

#include "platform/CoreFoundation.h"

#include <QString>

QString QStringFromCFString(CFStringRef text);
// Owned by the caller.
CFStringRef CFStringCreateWithQString(const QString& text);
