/*
 * Keeps an ordered list of font substitutions and uses it to choose a font for a name. MapFont
 * asks the font table first and Lookup second, and both judge "installed" through Installed. The
 * list is streamed as one object vector, and the preferences store the manager through the same
 * Read and Write.
 */
#include "Core/Common/graphics/OBFontMappingMgr.h"

#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>

void OBFontMapObject::Read(OBIStream& stream)
{
    // The order must match Write, because the two strings carry no labels.
    stream.ReadString(mFrom);
    stream.ReadString(mTo);
}

void OBFontMapObject::Write(OBOStream& stream) const
{
    stream.WriteString(mFrom);
    stream.WriteString(mTo);
}

OBFontMappingMgr::OBFontMappingMgr()
{
    for (const char* from : {"Courier New", "Courier BC", "System", "Ombrel Heavy", "VTScreenplayCourier"})
        mMappings.emplace_back(from, kFallbackFont);
    mMappings.emplace_back(kSceneFont, kSceneFontStandIn);
}

void OBFontMappingMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBFontMapObject> vector(mMappings);
    stream.ReadObject(vector);
}

void OBFontMappingMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(OBStreamObjectVector<OBFontMapObject>(mMappings));
}

std::string OBFontMappingMgr::MapFont(const std::string& name) const
{
    std::string mapped = name;
    // Lookup runs only for a font that is not installed, and on success it overwrites mapped with
    // the target.
    if (Installed().Contains(mapped) || Lookup(mapped))
        return mapped;
    return kFallbackFont;
}

bool OBFontMappingMgr::Lookup(std::string& name) const
{
    const auto found = std::find_if(mMappings.begin(), mMappings.end(),
                                    [&](const OBFontMapObject& mapping) { return mapping.GetFrom() == name; });
    // Only the first match counts: if its target is not installed, a later entry for the same name
    // is not tried.
    if (found == mMappings.end() || !Installed().Contains(found->GetTo()))
        return false;
    name = found->GetTo();
    return true;
}

const OBFontTable& OBFontMappingMgr::Installed() const
{
    return mFontTable ? *mFontTable : OBFontTable::Instance();
}

void OBFontMappingMgr::LoadFromPreferences()
{
    OBPrefsDataStore::Get().Read(*this, kPreferenceKey);
}

void OBFontMappingMgr::SaveToPreferences() const
{
    OBPrefsDataStore::Get().Write(*this, kPreferenceKey);
}
