/*
 * Turns a semicolon-separated list of extensions into a chooser filter with dotted ones:
 * "txt;;.rtf" gives ".txt" and ".rtf".
 */
#include "platform/rbframework/FileType.h"

#include "platform/rbframework/RBString.h"

OBFileFilter FileType::Filter() const
{
    OBFileFilter filter{mName, {}};
    for (const std::string& extension : RBString::Split(mExtensions, ";"))
        if (!extension.empty())
            filter.mExtensions.push_back(extension.front() == '.' ? extension : "." + extension);
    return filter;
}
