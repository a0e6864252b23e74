/*
 * Spells a type code in a private MIME type name as eight zero-padded hex digits, so 0x54455854
 * ends in "-54455854".
 */
#include "platform/toolbox/QtScrapTypes.h"

QString MimeTypeOfScrap(OSType type)
{
    return QStringLiteral("application/x-ombrel-type-%1").arg(type, 8, 16, QLatin1Char('0'));
}
