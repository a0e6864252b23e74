// The bytes a parsed node came from; kept until the node changes, so that it writes them back unchanged.
#pragma once

#include <optional>
#include <string>

class obXMLSource {
public:
    void Keep(std::string bytes) { mBytes = std::move(bytes); }
    void Forget() { mBytes.reset(); }
    // Nothing once forgotten, or for a node the program made.
    const std::string* Bytes() const { return mBytes ? &*mBytes : nullptr; }

private:
    std::optional<std::string> mBytes;
};
