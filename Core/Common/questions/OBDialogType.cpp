/*
 * Defines the shared alert types; note and info carry the same value, 1, in separate objects.
 */
#include "Core/Common/questions/OBDialogType.h"

const OBDialogType OBDialogTypeNote(new OBDialogTypeImp(1));
const OBDialogType OBDialogTypeCaution(new OBDialogTypeImp(2));
const OBDialogType OBDialogTypeStop(new OBDialogTypeImp(0));
const OBDialogType OBDialogTypeInfo(new OBDialogTypeImp(1));
