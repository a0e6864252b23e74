#include "TxeText/Common/pages/OBPagePartText.h"

#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

std::int32_t LengthOf(const std::string& characters)
{
    return static_cast<std::int32_t>(characters.size());
}

} // namespace

OBPagePartText::OBPagePartText() = default;

OBPagePartText::~OBPagePartText() = default;

OBTxeText& OBPagePartText::ForPage(std::uint32_t revision, const OBGenericRect<int>& area, int zoomPerMille,
                                   const NewCopy& newCopy, const FieldText& fieldText)
{
    // A scaled text cannot be moved to another place as a fresh copy would be placed there, so a new place takes a
    // new copy; printing draws every page's part in one place.
    if (!mText || revision != mRevision || zoomPerMille != mZoom || area != mArea) {
        TakeCopy(newCopy(), zoomPerMille);
        mRevision = revision;
        mArea = area;
    }
    ShowFields(fieldText);
    return *mText;
}

void OBPagePartText::TakeCopy(std::unique_ptr<OBTxeText> copy, int zoomPerMille)
{
    mText = std::move(copy);
    mZoom = zoomPerMille;
    mText->SetScaleThousandths(zoomPerMille);
    mText->SetVisibleArea({-2000, -2000, 2000, 2000});
    // Only the text being edited shows a caret.
    mText->Activate(false);
    mFields.clear();
    const OBTextUpdateGuard quiet(*mText, 0);
    // Each field is taken out, to be shown as plain characters page by page.
    const auto takeOut = [&](const OBEmbeddedRef& field, std::int32_t position) {
        mFields.push_back(Field{position, field.Value1(), std::string()});
        return std::string();
    };
    OBHeaderMgr::ReplaceFields(*mText, OBHeaderMgr::PlacedFieldText(takeOut));
}

void OBPagePartText::ShowFields(const FieldText& fieldText)
{
    const OBTextUpdateGuard quiet(*mText, 0);
    std::int32_t shift = 0;
    for (Field& field : mFields) {
        field.position += shift;
        std::string characters = fieldText(field.kind);
        if (characters == field.shown)
            continue;
        mText->DeleteText(OBRangeSpec(field.position, field.position + LengthOf(field.shown)));
        mText->InsertText(characters, OBRangeSpec(field.position, field.position), false, false);
        shift += LengthOf(characters) - LengthOf(field.shown);
        field.shown = std::move(characters);
    }
}
