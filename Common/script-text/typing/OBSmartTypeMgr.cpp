/*
 * Hands out the one installed manager or an idle default, and passes list work straight to the
 * static list rules with the text to change. Neither the lists nor the options live in a manager,
 * so swapping managers loses neither.
 */
#include "Common/script-text/typing/OBSmartTypeMgr.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"

namespace {

OBSmartTypeMgr* gInstalled = nullptr;

} // namespace

OBSmartTypeMgr& OBSmartTypeMgr::Get()
{
    static OBSmartTypeMgr idle;
    return gInstalled != nullptr ? *gInstalled : idle;
}

void OBSmartTypeMgr::Install(OBSmartTypeMgr* manager)
{
    // Nothing is freed here, so whoever destroys the installed manager has to install null or
    // another one first, or Get returns a dangling reference.
    gInstalled = manager;
}

OBSmartTypePrefs& OBSmartTypeMgr::Prefs()
{
    static OBSmartTypePrefs prefs;
    return prefs;
}

void OBSmartTypeMgr::LearnParagraph(const std::string& paragraph, OBSPText& text, std::int32_t elementType)
{
    OBSmartTypeLists::Learn(text, paragraph, elementType);
}

void OBSmartTypeMgr::RebuildList(OBSPText& text, std::int32_t kind)
{
    OBSmartTypeLists::Rebuild(text, kind);
}

void OBSmartTypeMgr::SetList(OBSPText& text, const std::vector<std::string>& names, std::int32_t kind)
{
    OBSmartTypeLists::SetList(text, names, kind);
}

bool OBSmartTypeMgr::IsKnownCharacter(const OBSPText& text, const std::string& cue) const
{
    return OBSmartTypeLists::IsKnownCharacter(text.Data().Data(), cue);
}

void OBSmartTypeMgr::AddSmartTypeWordsToSpelling(const OBSPText& text, const std::vector<std::string>& speakers) const
{
    OBSmartTypeLists::AddWordsToSpelling(text, speakers);
}
