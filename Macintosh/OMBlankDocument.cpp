#include "Macintosh/OMBlankDocument.h"

#include "Core/Common/OBException.h"
#include "carbon-wrappers/OMCNibManager.h"

OMBlankDocument::OMBlankDocument(LCommander& application) : LCommander(&application)
{
    const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Untitled"), CFSTR("Windows"));
    if (!window)
        throw OBException("The document window is missing from the program's installation", -1);
    mWindow = std::make_unique<LWindow>(window, this);
    mWindow->Show();
}

OMBlankDocument::~OMBlankDocument() = default;
