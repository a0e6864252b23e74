#include "carbon-wrappers/OMCURL.h"

#include "carbon-wrappers/OMCRef.h"

#include <algorithm>
#include <stdexcept>

// Releases the URL it holds when the last value holding it goes.
class OMCURL::Imp {
public:
    Imp(CFURLRef url, bool retain) : mURL(url)
    {
        if (mURL && retain)
            CFRetain(mURL);
    }
    ~Imp()
    {
        if (mURL)
            CFRelease(mURL);
    }
    Imp(const Imp&) = delete;
    Imp& operator=(const Imp&) = delete;

    CFURLRef Get() const { return mURL; }

private:
    CFURLRef mURL;
};

OMCURL::OMCURL() : mImp(std::make_shared<Imp>(nullptr, false)) {}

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
    mImp = std::make_shared<Imp>(url, retain);
}

void OMCURL::SetFromCString(const char* text)
{
    const OMCString roman(text ? std::string(text) : std::string());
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
    const OMCString path(CFStringCreateWithCString(nullptr, spec.GetPath().c_str(), kCFStringEncodingUTF8), true);
    Set(CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, false), false);
}

CFURLRef OMCURL::GetCFURL() const
{
    return mImp->Get();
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
    return path.substr(0, path.size() - std::min(path.size(), GetLastPathComponent().size()));
}

OMCURL OMCURL::Append(const std::string& component) const
{
    return OMCURL(GetPath() + "/" + component, false);
}
