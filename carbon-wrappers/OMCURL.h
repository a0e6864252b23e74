// A location as a value: a shared holder of one URL. Copies share the URL; setting a value anew
// gives it a URL of its own and leaves its former copies as they were. Texts, names and paths
// are the system's Mac OS Roman; an OBFileSpec stands for the item on disk.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/CoreFoundation.h"

#include <memory>
#include <string>

class OMCURL {
public:
    // Holds no URL.
    OMCURL();
    // `retain` keeps a URL the caller goes on owning; otherwise the caller's count is adopted.
    OMCURL(CFURLRef url, bool retain);
    explicit OMCURL(const char* text);
    OMCURL(const std::string& path, bool isDirectory);
    explicit OMCURL(const OBFileSpec& spec);

    void Set(CFURLRef url, bool retain);
    // The text is escaped where a URL cannot hold it; text that is no URL leaves none held.
    void SetFromCString(const char* text);
    void SetFromPath(const std::string& path, bool isDirectory);
    void SetFromFileSpec(const OBFileSpec& spec);

    // Null when none is held.
    CFURLRef GetCFURL() const;
    // Empty when no URL is held.
    std::string GetString() const;
    // Throws std::logic_error("invalid url") when no URL is held.
    OBFileSpec GetFileSpec() const;
    // False when no URL is held.
    bool Exists() const;
    // These three answer "" when no URL is held.
    std::string GetPath() const;
    std::string GetLastPathComponent() const;
    // The path without its last component; the separator before it stays.
    std::string GetParentPath() const;
    // The path, "/" and the component, as a file's URL.
    OMCURL Append(const std::string& component) const;

private:
    // Never null; it releases the URL when the last value holding it goes.
    std::shared_ptr<OMCRef<CFURLRef>> mURL;
};
