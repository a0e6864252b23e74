/*
 * Supplies two texts of the command line as plain strings, the version text being read from the
 * program's bundle; printing them is left to the caller.
 */
#include "Macintosh/app/OMCommandLine.h"

#include "carbon-wrappers/OMCBundle.h"

std::string OMCommandLine::Usage()
{
    return "Usage: ombrel [FILE]...\n"
           "Opens each FILE in Ombrel, handing it to the copy that already runs, if any.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

std::string OMCommandLine::VersionText()
{
    return "Ombrel " + OMCBundle().GetInfoString(CFSTR("CFBundleGetInfoString"));
}
