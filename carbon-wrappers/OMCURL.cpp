/*
 * Builds URLs from text, paths and file specs and reads their parts back. The setters all end in
 * Set, which puts a new holder in place instead of changing the shared one; the other constructors
 * first delegate to the empty one, so a holder exists throughout. Readers test for a null URL
 * before handing it to Core Foundation.
 */
#include "carbon-wrappers/OMCURL.h"

#include <algorithm>
#include <stdexcept>

OMCURL::OMCURL() : mURL(std::make_shared<OMCRef<CFURLRef>>(nullptr, true)) {}

OMCURL::OMCURL(CFURLRef url, bool retain) : OMCURL()
{
    Set(url, retain);
}

OMCURL::OMCURL(const char* text) : OMCURL()
{
    SetFromCString(text);
}

OMCURL::OMCURL(const std::string& path, bool isDirectory) : OMCURL()
{
    SetFromPath(path, isDirectory);
}

OMCURL::OMCURL(const OBFileSpec& spec) : OMCURL()
{
    SetFromFileSpec(spec);
}

void OMCURL::Set(CFURLRef url, bool retain)
{
    // The holder releases one count in the end: a kept URL needs an extra one, a newly created URL
    // brings its own. Retaining first also allows setting the URL already held.
    if (url && retain)
        CFRetain(url);
    mURL = std::make_shared<OMCRef<CFURLRef>>(url, true);
}

void OMCURL::SetFromCString(const char* text)
{
    const OMCString roman(text ? std::string(text) : std::string());
    // A space, for example, becomes %20.
    const OMCString escaped(
        CFURLCreateStringByAddingPercentEscapes(nullptr, roman.Get(), nullptr, nullptr, kCFStringEncodingUTF8), true);
    Set(CFURLCreateWithString(nullptr, escaped.Get(), nullptr), false);
}

void OMCURL::SetFromPath(const std::string& path, bool isDirectory)
{
    Set(CFURLCreateWithFileSystemPath(nullptr, OMCString(path).Get(), kCFURLPOSIXPathStyle, isDirectory), false);
}

void OMCURL::SetFromFileSpec(const OBFileSpec& spec)
{
    // The file spec's path is read as UTF-8, so it does not go through the Mac OS Roman
    // conversion.
    const OMCString path(CFStringCreateWithCString(nullptr, spec.GetPath().c_str(), kCFStringEncodingUTF8), true);
    Set(CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, false), false);
}

CFURLRef OMCURL::GetCFURL() const
{
    return mURL->Get();
}

std::string OMCURL::GetString() const
{
    return GetCFURL() ? OMCString(CFURLGetString(GetCFURL()), false).ToStdString() : std::string();
}

OBFileSpec OMCURL::GetFileSpec() const
{
    if (!GetCFURL())
        throw std::logic_error("invalid url");
    return OBFileSpec(CFURLGetFileSystemPath(GetCFURL()));
}

bool OMCURL::Exists() const
{
    return GetCFURL() && GetFileSpec().Exists();
}

std::string OMCURL::GetPath() const
{
    return GetCFURL() ? OMCString(CFURLCopyFileSystemPath(GetCFURL(), kCFURLPOSIXPathStyle), true).ToStdString()
                      : std::string();
}

std::string OMCURL::GetLastPathComponent() const
{
    return GetCFURL() ? OMCString(CFURLCopyLastPathComponent(GetCFURL()), true).ToStdString() : std::string();
}

std::string OMCURL::GetParentPath() const
{
    const std::string path = GetPath();
    // "/tmp/a.txt" has 10 characters and its last component 5, which leaves "/tmp/". The min keeps
    // the unsigned subtraction from wrapping round.
    return path.substr(0, path.size() - std::min(path.size(), GetLastPathComponent().size()));
}

OMCURL OMCURL::Append(const std::string& component) const
{
    return OMCURL(GetPath() + "/" + component, false);
}
