/*
 * Stores a character with its actor's name, and splits a cue into its bare name and its extension.
 * For "JOHN (V.O.) (CONT'D)" the two functions give "JOHN" and "(CONT'D)", so the middle extension
 * is in neither result.
 */
#include "Common/script-text/characters/OBCharacter.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {
constexpr std::string_view kCueBlanks = "\t\r ";
}

void OBCharacter::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    stream.ReadString(mActorName);
}

void OBCharacter::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    stream.WriteString(mActorName);
}

std::string OBStripCharacterExtension(const std::string& name)
{
    std::string bare = name;
    OBStringUtil::TrimLeft(bare, kCueBlanks);
    if (const auto open = bare.find('('); open != std::string::npos)
        bare.erase(open);
    // Trimmed after the cut, which leaves the blank before the bracket at the end.
    OBStringUtil::TrimRight(bare, kCueBlanks);
    return bare;
}

std::string OBCharacterExtension(const std::string& name)
{
    // No closing bracket is needed: everything from the last "(" on is taken.
    const auto open = name.rfind('(');
    if (open == std::string::npos)
        return {};
    std::string extension = name.substr(open);
    OBStringUtil::Trim(extension, kCueBlanks);
    return extension;
}
