/*
 * Fills the class registry that turns a class identifier in a view resource into an object.
 * RegisterDialogClasses pairs each identifier with a creating function, mostly through the
 * Register template, and must run before a layout naming one of these classes is read.
 * OMCharacterNamesDialog is not in the list, because its own Open registers it.
 */
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"

#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Core/Macintosh/controls/OMTableView.h"
#include "Macintosh/app/OMTemplateControlTable.h"
#include "Macintosh/app/OMTemplateDataBrowser.h"
#include "Macintosh/controls/CHelpTagAttachment.h"
#include "Macintosh/controls/CURLPushButton.h"
#include "Macintosh/controls/OMPopupWithEntry.h"
#include "Macintosh/controls/OMTextEdit.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/controls/OBMultiStyleStaticText.h"
#include "Macintosh/controls/OMArrowStaticText.h"
#include "Macintosh/controls/OMCmdPlacard.h"
#include "Macintosh/script-window/OMEraseWhiteView.h"
#include "Macintosh/sheets-dialogs/OMElementsDialog.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "Macintosh/controls/OMOtherPopupButton.h"
#include "Macintosh/script-window/OMParAttachmentPane.h"
#include "Macintosh/printing/OMPrintPreviewDialog.h"
#include "Macintosh/sheets-dialogs/OMReformatDialog.h"
#include "Macintosh/script-window/OMRuler.h"
#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "Macintosh/sheets-dialogs/OMPreferencesDialog.h"
#include "Macintosh/sheets-dialogs/OMSpeechControlDlg.h"
#include "Macintosh/sheets-dialogs/OMTechSupportInfoWindow.h"
#include "Macintosh/sheets-dialogs/OMTextualProgressDialog.h"
#include "Macintosh/script-window/OMTxeScrollerPP.h"
#include "Macintosh/script-window/OMViewScroller.h"
#include "Macintosh/printing/PrintPreviewPane.h"
#include "Macintosh/controls/SLDateStaticText.h"
#include "Macintosh/controls/SLSingleKeyEditText.h"
#include "Macintosh/controls/SLVersionStaticText.h"
#include "platform/framework/FrameworkClasses.h"

namespace {

// T must have a class_ID and be something CreateFromStream can build from a stream; a class
// lacking the identifier fails to compile here.
template <class T>
void Register()
{
    URegistrar::RegisterClass(T::class_ID, &CreateFromStream<T>);
}

} // namespace

void RegisterDialogClasses()
{
    RegisterFrameworkClasses();
    Register<OMTextualProgressDialog>();
    Register<OMMultiPanelView>();
    // Pairs the preferences identifier with a plain OMDialog, so the object made for it is no
    // OMPreferencesDialog and a dynamic_cast to that class gives null.
    // Register<OMPreferencesDialog>() would pair it with a different creating function.
    URegistrar::RegisterClass(OMPreferencesDialog::class_ID, &CreateFromStream<OMDialog>);
    Register<OMCmdPlacard>();
    Register<OBMultiStyleStaticText>();
    Register<SLSingleKeyEditText>();
    Register<OMEraseWhiteView>();
    Register<SLVersionStaticText>();
    Register<SLDateStaticText>();
    Register<OMArrowStaticDecText>();
    Register<OMArrowStaticText>();
    Register<OMTableView>();
    Register<OMDataIDTable>();
    Register<LDataBrowser>();
    Register<OMTemplateDataBrowser>();
    Register<OMTemplateControlTable>();
    Register<OMRuler>();
    Register<OMViewScroller>();
    Register<OMTxeScrollerPP>();
    Register<OMParAttachmentPane>();
    Register<OMSizePopupButton>();
    Register<OMSpacePopupButton>();
    Register<OMColorPopupButton>();
    Register<OMPrintPreviewDialog>();
    Register<OMElementsDialog>();
    Register<OMReformatDialog>();
    Register<PrintPreviewPane>();
    Register<OMSpeechControlDlg>();
    Register<OMTechSupportInfoWindow>();
    // This attachment has a registration function of its own, so the template is not used for it.
    CHelpTagAttachment::Register();
    Register<OMPopupWithEntry>();
    Register<CURLPushButton>();
    Register<OMTextEdit>();
}
