// File ▸ Send by E-mail…: the script's saved file becomes the attachment of a new message that the desktop's mail
// program composes. A modified script may be saved first.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <string>
#include <vector>

class OMSPDocument;

class OMEmailCommandImp : public OBCommandImp {
public:
    static constexpr std::int32_t kFileMissing = -43;

    // The document may be null.
    explicit OMEmailCommandImp(OMSPDocument* document) : mDocument(document) {}

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
    // A saved script, and a mail program to compose with.
    bool IsEnabled() const;

    // The document's name as the message's subject: UTF-8, without the control characters that would end the
    // subject's line and start another header.
    static std::string Subject(const std::string& name);
    static std::vector<std::string> SenderArguments(const std::string& subject, const std::string& path);

private:
    void AskToSaveBeforeSending();
    // Throws OBException, with the code, when the message cannot be made.
    void SendByEmail();
    std::string AttachmentPath() const;

    OMSPDocument* mDocument;
};
