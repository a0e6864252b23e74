/*
 * Reverts in a fixed order: note the file, close the document, forget it, open the file.
 */
#include "Core/Common/documents/OBRevertCommand.h"

bool OBRevertCommand::CanRevert() const
{
    return mDocument && mDocument->IsModified() && mDocument->GetFileSpec().Exists();
}

bool OBRevertCommand::Execute()
{
    if (!CanRevert())
        return false;
    // Copied first, because the document that knows its file is deleted by the next call.
    const OBFileSpec file = mDocument->GetFileSpec();
    mDocument->CloseWithoutSaving();
    // From here on CanRevert answers false, so running the command again does nothing.
    mDocument = nullptr;
    mReopen(file);
    return true;
}

bool OBRevertCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(CanRevert());
    return true;
}
