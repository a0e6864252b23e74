// The platform half of a document whose content is one styled text: it reads and saves through the platform-neutral
// document, telling the binary form by the file's header, prints through it, and keeps the menus in step with the
// text's selection and undo.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Macintosh/documents/OMDocument.h"

class OBFile;
class OBTxeDocument;

class OMTxeDocument : public OMDocument, public OBObserver {
public:
    explicit OMTxeDocument(LCommander* superCommander);
    ~OMTxeDocument() override;

    // Null while the platform-neutral document is not bound yet.
    OBTxeDocument* TxeDocument() const;

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // A file that is not a binary document of this program throws OBNotAOmbrelFileException.
    void ReadFile() override;
    void WriteContent(OBFile& file) override;
    // The text is framed by the new page and laid out again.
    void PageSetupChanged() override;
    int GetFileKind() const override { return 5; }
    OBCommand MakeSaveCommand() override { return {}; }
    // The text reports its changes at the next pass of the timers; a save reports them first.
    void SettleChanges() override;

    // As its window shows: the application's display settings go to the text when the document uses them.
    void ApplyToWindow();

    // Whether the file opens with a binary document's stream header.
    static bool IsBinaryDocument(const OBFile& file);

    // Menus ask for command status again after a change of the selection or of undo.
    void Notify(const OBNotification& notification) override;

protected:
    // Called by the subclass once its platform-neutral document is bound.
    void ObserveText();
};
