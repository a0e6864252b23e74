// The script's dialogs that the program provides as sheets of the script's window: page layout, more and
// continued, script notes, revisions, SmartType, macros and casting; its title page and reformat windows, its
// paragraph numbers and bookmarks dialogs, its print preview, the speech panel and the reports; the exports of the
// notes' list and of the characters into a chosen folder; and sending the script by e-mail. The rest of the set
// stays unoffered.
#pragma once

#include "Macintosh/documents/OMSPDocumentDialogs.h"

class OMSPDocumentSheets : public OMNullSPDocumentDialogs {
public:
    bool Offers(Entry entry) const override;
    // An entry not offered opens nothing.
    void Open(Entry entry, OMSPDocument& document, std::int32_t command) override;
    ExportWriter MakeExport(Entry entry, OMSPDocument& document) override;
    std::shared_ptr<Dialog> MakeTitlePage(OMSPDocument& document) override;
    void StorePendingInspectorEdits(OMSPDocument& document) override;
};
