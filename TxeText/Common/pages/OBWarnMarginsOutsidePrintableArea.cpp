/*
 * Compares a text's top and bottom margins with the least the printer allows and shows one caution
 * when either is smaller. Nothing in the text is changed.
 */
#include "TxeText/Common/pages/OBWarnMarginsOutsidePrintableArea.h"

#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintContext.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

constexpr const char* kOutsideMessage =
    "The top or bottom margin is set outside the printable area of the page. The script still prints where its "
    "margins say, but the printer may leave out the lines it cannot reach.";

} // namespace

void OBWarnMarginsOutsidePrintableArea(const OBMultiPageText& text, const OBPrintSpec& pageFormat)
{
    // This test must come first, as the context below is made through the pointer.
    if (!pageFormat.GetImp())
        return;
    const OBPrintContext context(pageFormat.GetImp()->NewContext());
    OBPrintAreaInfo area;
    const OBMultiPageData& data = text.PageData();
    // A margin equal to the printer's counts as inside: against a limit of 18, 18 passes and 17
    // brings the alert.
    if (data.mTopMargin >= area.GetTopMargin(context) && data.mBottomMargin >= area.GetBottomMargin(context))
        return;
    OBShowAlert(kOutsideMessage, {}, 0, OBDialogTypeCaution);
}
