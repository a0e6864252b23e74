/*
 * Asks the user how to print a document and keeps an accepted answer in the print record behind
 * the spec. The record's settings are copied into a question, the interaction service returns an
 * answer, and the answer's choice is copied back. Two virtual hooks enclose this exchange, so a
 * subclass can prepare settings before they are read and look at them after they are stored.
 */
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"

namespace {

OBPrintChoice ChoiceOf(const Printing::PrintSettings& settings)
{
    OBPrintChoice choice;
    choice.mPrinterName = settings.printerName;
    choice.mMinPage = settings.minPage;
    choice.mMaxPage = settings.maxPage;
    choice.mFirstPage = settings.firstPage;
    choice.mLastPage = settings.lastPage;
    choice.mCopies = settings.copies;
    choice.mOutputFile = settings.outputFile;
    choice.mSettings = settings.values;
    return choice;
}

// Starts from the record's present settings, so what is not copied, such as the lowest and highest
// page allowed, stays as it was.
void Apply(const OBPrintChoice& choice, Printing::PrintRecord& record)
{
    Printing::PrintSettings settings = record.GetPrintSettings();
    settings.printerName = choice.mPrinterName;
    settings.firstPage = choice.mFirstPage;
    settings.lastPage = choice.mLastPage;
    settings.copies = choice.mCopies;
    settings.outputFile = choice.mOutputFile;
    settings.values = choice.mSettings;
    record.SetPrintSettings(settings);
}

} // namespace

OMGenericPrintDialog::OMGenericPrintDialog(const OBDocument& document)
    : mDocumentName(document.GetName()),
      mDocumentFolder(OBPosixPath::ParentPath(document.GetFileSpec().GetPath()))
{
}

Printing::PrintRecord& OMGenericPrintDialog::RecordOf(OBPrintSpec& spec)
{
    // The cast gives null both for a spec without an implementation and for one of another type,
    // so the assert covers both.
    auto* platformSpec = dynamic_cast<OMPrintSpec*>(spec.GetImp());
    OB_ASSERT(platformSpec != nullptr, "Core/Macintosh/printing/OMGenericPrintDialog.cpp");
    return platformSpec->GetPrintRecord();
}

bool OMGenericPrintDialog::Run(OBPrintSpec& spec)
{
    Printing::PrintRecord& record = RecordOf(spec);
    // Must come before ChoiceOf reads the settings, or changes the hook makes to them would be
    // missing from the question.
    BeforeDialog(spec);
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Print;
    question.mTitle = "Print";
    question.mPrint = ChoiceOf(record.GetPrintSettings());
    question.mPrint.mDocumentType = DocumentType();
    question.mPrint.mDocumentName = mDocumentName;
    question.mPrint.mDocumentFolder = mDocumentFolder;
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    const bool accepted = answer.mChoice == OBAnswer::kOK;
    if (accepted) {
        Apply(answer.mPrint, record);
        // The pages chosen in the dialog are the ones that print.
        spec.SetPageRangeText("");
    }
    // Runs after a cancelled dialog too, with accepted false; after an accepted one the record
    // already holds the new choice.
    AfterDialog(spec, accepted);
    return accepted;
}
