// The one table that ties every kind of file the word processor knows to its extension
// and its Mac file type, both ways.
#pragma once

#include "Core/Common/strings/OBFourCharCode.h"

#include <map>
#include <string>
#include <string_view>

class OBFileTypeRegistry {
public:
    // Kind codes that no file extension or type carries.
    static constexpr int kUnknownKind = 27;
    static constexpr int kFolderKind = 28;

    static const OBFileTypeRegistry& Instance();

    // The match is exact: callers lower-case the extension first. kUnknownKind when absent.
    static int KindOfExtension(std::string_view extension);
    // kUnknownKind when absent, and for the types that are written but not recognised.
    static int KindOfMacType(const OBFourCharCode& type);
    // A code with an empty text and the number kUnknownKind when the kind has no type.
    static OBFourCharCode MacTypeOfKind(int kind);
    // "" when absent.
    static std::string ExtensionOfKind(int kind);

private:
    OBFileTypeRegistry();

    std::map<std::string, int, std::less<>> mExtensionToKind;
    std::map<int, std::string> mKindToExtension;
    std::map<int, OBFourCharCode> mKindToMacType;
    std::map<OBFourCharCode, int> mMacTypeToKind;
};
