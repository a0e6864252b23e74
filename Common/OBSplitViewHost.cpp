#include "Common/OBSplitViewHost.h"

#include "Core/Common/OBColor.h"
#include "Core/Common/OBFontMappingMgr.h"
#include "Core/Common/OBFontTable.h"

namespace {

constexpr std::int32_t kCardFontSize = 9;
constexpr std::int32_t kDefaultCardsAcross = 2;
constexpr std::int32_t kMostCardsAcross = 9;

} // namespace

OBIndexCardOptions::OBIndexCardOptions()
    : font(OBFontMappingMgr::kFallbackFont, kCardFontSize, 0, OBColor::Black(), OBColor::White(), 0, 0)
{
}

// A font missing from the table loses its size as well, going back to 9 points; a known font keeps
// its size. Cards across stay as they are from 1 to 9, while 0 or 10 becomes 2.
void OBIndexCardOptions::MakeValid()
{
    if (!OBFontTable::Instance().Contains(font.GetName())) {
        font.SetName(OBFontMappingMgr::kFallbackFont);
        font.SetSize(kCardFontSize);
    }
    if (cardsAcross < 1 || cardsAcross > kMostCardsAcross)
        cardsAcross = kDefaultCardsAcross;
}

OBNullSplitViewHost& OBNullSplitViewHost::Instance()
{
    // One host, made on the first call and shared by all callers.
    static OBNullSplitViewHost host;
    return host;
}

OBSplitViewState OBNullSplitViewHost::GetSplitViewState() const
{
    // An all-zero state cannot be stored, so a document without a window keeps what a new window shows.
    return {0, 0, OBSplitViewState::kScriptPanel, 0, 1, 0, 0};
}
