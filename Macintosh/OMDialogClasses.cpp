/*
 * Enters the program's pane classes in URegistrar, each under its class_ID with a function that
 * builds it from a stream, so that layouts can name them. RegisterDialogClasses has to run before
 * a layout that uses these classes is read.
 */
#include "Macintosh/OMDialogClasses.h"

#include "Core/Macintosh/OMTableView.h"
#include "Macintosh/LDataBrowser.h"
#include "Macintosh/OBMultiStyleStaticText.h"
#include "Macintosh/OMArrowStaticText.h"
#include "Macintosh/OMCmdPlacard.h"
#include "Macintosh/OMEraseWhiteView.h"
#include "Macintosh/OMMultiPanelView.h"
#include "Macintosh/OMOtherPopupButton.h"
#include "Macintosh/OMParAttachmentPane.h"
#include "Macintosh/OMPrintPreviewDialog.h"
#include "Macintosh/OMRuler.h"
#include "Macintosh/OMTextualProgressDialog.h"
#include "Macintosh/OMTxeScrollerPP.h"
#include "Macintosh/OMViewScroller.h"
#include "Macintosh/PrintPreviewPane.h"
#include "Macintosh/SLDateStaticText.h"
#include "Macintosh/SLSingleKeyEditText.h"
#include "Macintosh/SLVersionStaticText.h"
#include "platform/FrameworkClasses.h"

namespace {

template <class T>
void Register()
{
    // T needs a static class_ID, the key that ties a layout's entry to its creator, so no two
    // registered classes should share one.
    URegistrar::RegisterClass(T::class_ID, &CreateFromStream<T>);
}

} // namespace

void RegisterDialogClasses()
{
    // One call covers the framework's classes too; a new program class that appears in a layout
    // needs its own line below.
    RegisterFrameworkClasses();
    Register<OMTextualProgressDialog>();
    Register<OMMultiPanelView>();
    Register<OMCmdPlacard>();
    Register<OBMultiStyleStaticText>();
    Register<SLSingleKeyEditText>();
    Register<OMEraseWhiteView>();
    Register<SLVersionStaticText>();
    Register<SLDateStaticText>();
    Register<OMArrowStaticDecText>();
    Register<OMArrowStaticText>();
    Register<OMTableView>();
    Register<LDataBrowser>();
    Register<OMRuler>();
    Register<OMViewScroller>();
    Register<OMTxeScrollerPP>();
    Register<OMParAttachmentPane>();
    Register<OMSizePopupButton>();
    Register<OMSpacePopupButton>();
    Register<OMColorPopupButton>();
    Register<OMPrintPreviewDialog>();
    Register<PrintPreviewPane>();
}
