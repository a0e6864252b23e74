// The document command that drops unsaved changes by closing the document and opening its
// file again.
#pragma once

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/files/OBFileSpec.h"

#include <functional>

// What reverting needs of a document.
class OBRevertibleDocument {
public:
    virtual ~OBRevertibleDocument() = default;
    virtual bool IsModified() const = 0;
    // An untitled document's file does not exist.
    virtual OBFileSpec GetFileSpec() const = 0;
    // Closes and deletes the document, and its window, without asking to save.
    virtual void CloseWithoutSaving() = 0;
};

class OBRevertCommand : public OBCommandImp {
public:
    // Opens a file as a document; the application's open.
    using Reopen = std::function<void(const OBFileSpec&)>;

    // The document must outlive the command until the command has closed it.
    OBRevertCommand(OBRevertibleDocument& document, Reopen reopen) : mDocument(&document), mReopen(std::move(reopen)) {}

    // True when the document was closed and its file opened again; false when there was
    // nothing to revert to.
    bool Execute() override;
    // Enabled while the document is modified and its file exists.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    bool CanRevert() const;

    OBRevertibleDocument* mDocument; // null once closed
    Reopen mReopen;
};
