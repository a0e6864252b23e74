// The dialogs, sheets and jobs that a script's commands open and that live in other parts of the program: one entry
// for each, filled in as those parts arrive. The null set, installed until then, offers none: their commands are
// disabled and, if sent, do nothing.
#pragma once

#include "Core/Common/files/OBDirectorySpec.h"

#include <cstdint>
#include <functional>
#include <memory>

class OMSPDocument;

class OMSPDocumentDialogs {
public:
    enum class Entry {
        Email,
        PrintPreview,
        ParagraphNumbers,
        Elements,
        PageLayout,
        MoreContinued,
        HeaderFooter,
        SmartType,
        Macros,
        Reformat,
        FormatAssistant,
        SpeechControl,
        SpeechCasting,
        Revisions,
        Bookmarks,
        ScriptNotes,
        Report,
        AvidExport,
        ScriptNotesExport,
    };
    // A dialog kept by the document and brought back when asked again.
    class Dialog {
    public:
        virtual ~Dialog() = default;
        virtual void Show() = 0;
    };
    // Writes an export into the folder the user chose.
    using ExportWriter = std::function<void(const OBDirectorySpec& folder)>;

    // The installed set; the null set until another is installed.
    static OMSPDocumentDialogs& Get();
    // Null installs the null set again.
    static void Install(std::unique_ptr<OMSPDocumentDialogs> dialogs);

    virtual ~OMSPDocumentDialogs() = default;

    virtual bool Offers(Entry entry) const = 0;
    // The report entry is given the report's command number; the others ignore it.
    virtual void Open(Entry entry, OMSPDocument& document, std::int32_t command) = 0;
    // Empty when the export is not offered.
    virtual ExportWriter MakeExport(Entry entry, OMSPDocument& document) = 0;
    // Null when there is none.
    virtual std::shared_ptr<Dialog> MakeTitlePage(OMSPDocument& document) = 0;
    // Before the document closes: edits typed into the scene inspector and not yet committed are stored.
    virtual void StorePendingInspectorEdits(OMSPDocument& document) = 0;
};

class OMNullSPDocumentDialogs : public OMSPDocumentDialogs {
public:
    bool Offers(Entry) const override { return false; }
    void Open(Entry, OMSPDocument&, std::int32_t) override {}
    ExportWriter MakeExport(Entry, OMSPDocument&) override { return {}; }
    std::shared_ptr<Dialog> MakeTitlePage(OMSPDocument&) override { return nullptr; }
    void StorePendingInspectorEdits(OMSPDocument&) override {}
};
