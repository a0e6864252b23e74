/*
 * Adds pages to a styled text: page layout flags in the engine document, margins that make room
 * for headers and footers, and page labels. The engine asks for the margins through the hooks
 * installed here, and the answer depends on the header manager and the current page area. Page
 * indexes count from 0 inside, while labels add 1 and the header manager's offset. The header data
 * in mData is streamed after the base text's own.
 */
#include "TxeText/Common/OBMultiPageText.h"

#include "Core/Common/OBNotificationCenter.h"
#include "Core/Common/OBStringUtil.h"
#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "TxeText/Common/OBHeaderDisplayObject.h"
#include "TxeText/Common/OBMultiPageTextHooks.h"
#include "TxeText/Common/OBTxeConversions.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeDocumentPasses.h"

namespace {

constexpr std::uint32_t kPageLayoutBits = kTxePagesBelow | kTxePageAreaFixed;

std::string DecimalPageNumber(std::int32_t number)
{
    return std::to_string(number);
}

std::int32_t ParsedPageNumber(const std::string& label)
{
    return OBStringUtil::StringToInt(label);
}

} // namespace

OBMultiPageText::OBMultiPageText(OBUndoMgr* undoMgr, OBTextListener* listener)
    : OBTxeText(undoMgr, listener), mPageNumberToString(DecimalPageNumber), mPageNumberFromString(ParsedPageNumber)
{
    // Both calls belong here and not in the base constructor, which runs before mData and the
    // formatters exist.
    SetPageLayout(true);
    InstallHooks();
}

OBMultiPageText::~OBMultiPageText() = default;

void OBMultiPageText::InstallHooks()
{
    txeHookTable hooks;
    // Starting from the document's present table keeps the hooks the base text installed; a blank
    // table would drop them.
    txeGetDocumentHooks(&hooks, EngineDocument());
    OBInstallMultiPageTextHooks(&hooks);
    txeSetDocumentHooks(&hooks, EngineDocument(), txeLayOutAgain::Yes);
}

void OBMultiPageText::TurnPageLayoutOff()
{
    SetPageLayout(false);
    mData.mPageView = false;
}

std::unique_ptr<OBHeaderDisplayObject> OBMultiPageText::NewHeaderField(std::int32_t kind)
{
    return std::make_unique<OBHeaderDisplayObject>(kind, *this);
}

std::int32_t OBMultiPageText::EffectiveTopMargin()
{
    // The larger value wins, so a tall header pushes the text down: top margin 72, header height
    // 40 and header margin 36 give 76. With the header hidden its height counts as 0, but its
    // margin still counts.
    return std::max(mData.mTopMargin, HeaderFooterHeights().first + mData.mHeaderMargin);
}

std::int32_t OBMultiPageText::EffectiveBottomMargin()
{
    return std::max(mData.mBottomMargin, HeaderFooterHeights().second + mData.mFooterMargin);
}

std::string OBMultiPageText::PageLabel(std::int32_t pageIndex)
{
    // With an offset of 4, page index 2 is formatted from 2 + 4 + 1 = 7; PageIndexFromLabel turns
    // 7 back into 2.
    return mPageNumberToString(pageIndex + mData.mHeaderMgr.PageNumberOffset() + 1);
}

std::int32_t OBMultiPageText::PageIndexFromLabel(const std::string& label)
{
    return mPageNumberFromString(label) - mData.mHeaderMgr.PageNumberOffset() - 1;
}

bool OBMultiPageText::IsPageLayoutOn() const
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    // Both bits must be set; a document with only one of them does not count as paged.
    return (layout.layoutFlags & kPageLayoutBits) == kPageLayoutBits;
}

void OBMultiPageText::SetPageLayout(bool on)
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    if (on)
        layout.layoutFlags |= kPageLayoutBits;
    else
        layout.layoutFlags &= ~kPageLayoutBits;
    // Cleared whether pages go on or off.
    layout.layoutFlags &= ~kTxeNoLazyPlaceholders;
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::Yes, EffectiveDrawMode(kTxeDrawDefault));
    OBNotificationCenter::Instance().Post("Check to see if max scroll changed", this);
}

void OBMultiPageText::SetPageNumberFormatters(PageNumberToString toString, PageNumberFromString fromString)
{
    // The two must be inverses of each other, or a label will not lead back to its page.
    mPageNumberToString = std::move(toString);
    mPageNumberFromString = std::move(fromString);
}

std::pair<int, int> OBMultiPageText::HeaderFooterHeights()
{
    OBHeaderMgr& headers = mData.mHeaderMgr;
    const OBGenericRect<int> area = CurrentPageArea();
    return {headers.IsHeaderVisible() ? headers.HeaderHeight(area) : 0,
            headers.IsFooterVisible() ? headers.FooterHeight(area) : 0};
}

void OBMultiPageText::WriteExtra(OBOStream& stream) const
{
    OBTxeText::WriteExtra(stream);
    stream.WriteObject(mData);
}

void OBMultiPageText::ReadExtra(OBIStream& stream)
{
    // The base part comes first, in the same order as WriteExtra, or the stream is read out of
    // step.
    OBTxeText::ReadExtra(stream);
    stream.ReadObject(mData);
}

OBGenericRect<int> OBMultiPageText::CurrentPageArea() const
{
    txeRect bounds;
    txeGetAreaBounds(EngineDocument(), &bounds, nullptr);
    return OBFromTxeRect(bounds);
}
