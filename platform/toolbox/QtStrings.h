// Strings between the value library and Qt, character for character.
#pragma once

#include "platform/toolbox/CoreFoundation.h"

#include <QString>

#include <string>

QString QStringFromCFString(CFStringRef text);
// Owned by the caller.
CFStringRef CFStringCreateWithQString(const QString& text);

// The program's own text is Mac Roman; what cannot be written in it is lost on the way back.
QString FromRoman(const std::string& text);
std::string ToRoman(const QString& text);
