/*
 * Gives access to the installed panel factory, asserting that there is one before the pointer
 * becomes a reference.
 */
#include "Common/save-as-pdf/OBSaveAsPDFDialogImpFactory.h"

OBSaveAsPDFDialogImpFactory& OBSaveAsPDFDialogImpFactory::Get()
{
    OBSaveAsPDFDialogImpFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Common/save-as-pdf/OBSaveAsPDFDialogImpFactory.cpp");
    return *factory;
}
