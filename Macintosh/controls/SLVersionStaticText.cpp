/*
 * Reads the version from the bundle's information during construction and makes it the control's
 * text.
 */
#include "Macintosh/controls/SLVersionStaticText.h"

#include "carbon-wrappers/OMCBundle.h"

SLVersionStaticText::SLVersionStaticText(LStream& stream) : LStaticText(stream)
{
    const std::string version = OMCBundle().GetInfoString(CFSTR("CFBundleShortVersionString"));
    if (!version.empty())
        SetDescriptor(version);
}
