/*
 * Compares the text's two margins with the least ones the print context allows, and asks the user
 * once when either is too small. Only the Fix answer changes anything, and a margin that is
 * already large enough keeps its value.
 */
#include "TxeText/Common/pages/OBCheckHeaderFooterMargins.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintContext.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

constexpr const char* kOutsideMessage =
    "The Header or Footer margins are set outside the printable area of the page. This will clip your "
    "header/footer text and may affect pagination. Choose the Fix button to increase the appropriate margins.";
constexpr std::int32_t kFixAnswer = 0;

} // namespace

void OBCheckHeaderFooterMargins(OBMultiPageText& text, const OBPrintSpec& pageFormat)
{
    if (!pageFormat.GetImp())
        return;
    const OBPrintContext context(pageFormat.GetImp()->NewContext());
    OBPrintAreaInfo area;
    const std::int32_t leastHeaderMargin = area.GetTopMargin(context);
    const std::int32_t leastFooterMargin = area.GetBottomMargin(context);
    // A reference, so the footer assignment below changes the text's own data.
    OBMultiPageData& data = text.PageData();
    if (data.mHeaderMargin >= leastHeaderMargin && data.mFooterMargin >= leastFooterMargin)
        return;
    if (OBShowAlert(kOutsideMessage, {}, 1, OBDialogTypeCaution, 0, "Fix", "Ignore") != kFixAnswer)
        return;
    // The larger value wins: a margin of 10 with a least of 18 becomes 18, while 36 stays 36.
    data.mFooterMargin = std::max(data.mFooterMargin, leastFooterMargin);
    if (data.mHeaderMargin < leastHeaderMargin)
        text.SetHeaderMargin(leastHeaderMargin);
}
