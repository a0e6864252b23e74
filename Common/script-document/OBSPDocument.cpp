/*
 * Builds a screenplay document with its defaults and ties the script, its text and the title page
 * to saving, printing and reports. The script is made first and the title page after it, and only
 * then can the lock state go to both texts. Searches for a file format fall through from one list
 * to the next. Output runs between BeginOutput and EndOutput, and text changes made while dual
 * dialogue is in output are kept from the base class.
 */
#include "Common/script-document/OBSPDocument.h"

#include "Common/script-document/OBReportFactory.h"
#include "Common/script-reports/OBReportDialogImp.h"
#include "Common/elements/OBElementList.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBDerivedListAdapter.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/save-as-pdf/OBSaveAsPDFDialog.h"
#include "Common/script-document/printing/OBSPToPDFExportObject.h"
#include "Common/script-document/OBSaveAsFormatLists.h"
#include "Common/script-document/printing/OBScriptPrintMgr.h"
#include "Common/script-document/printing/StHideOmittedScenes.h"
#include "Common/script-document/printing/StHideScriptNotes.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Core/Common/printing/OBPrintMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/graphics/OBWaitCursor.h"

#include <algorithm>

namespace {

using NameList = OBBaseListAdapter<OBNameObject>;

enum class SecondForm { TitleCase, SmallLetters };

// Each name gives up to three spellings, and the set drops those that coincide: "Day" with
// SmallLetters adds Day, DAY and day, while "Int" with TitleCase adds only Int and INT.
void AddNames(std::set<std::string>& words, const NameList& names, SecondForm form)
{
    for (std::size_t index = 0; index < names.Count(); ++index) {
        const std::string name = names.At(index)->GetName();
        std::string capitals = name;
        OBStringUtil::ToUpper(capitals);
        std::string other = name;
        if (form == SecondForm::TitleCase)
            OBStringUtil::ToTitleCase(other.begin(), other.end());
        else
            OBStringUtil::ToLower(other);
        words.insert({name, capitals, other});
    }
}

// Returns a copy of the first format whose extension matches, letter case ignored, or else the
// fallback, which the caller has already worked out by then.
OBSaveAsFormat FindByExtension(const std::vector<OBSaveAsFormat>& formats, const std::string& extension,
                               const OBSaveAsFormat& otherwise)
{
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const OBSaveAsFormat& format) {
        return OBStringUtil::EqualNoCase(format.GetExtension(), extension);
    });
    return found == formats.end() ? otherwise : *found;
}

} // namespace

// The order matters: the screenplay text exists from the initializer on, but the title page is
// null until it is made here, and SetFlagOnTexts dereferences both. The defaults come last because
// they fill both texts.
OBSPDocument::OBSPDocument(OBPlatformDocument* platformDocument)
    : mScript(std::make_unique<OBScript>(this))
{
    GetSPText()->SetListener(this);
    Initialize(platformDocument);
    mTitlePage = std::make_shared<OBRTText>(nullptr, nullptr);
    SetFlagOnTexts(IsLocked());
    UpdatePageSetup();
    InstallDefaults();
}

OBSPDocument::~OBSPDocument()
{
    // Before the script goes: its texts must not reach a document that is being taken apart.
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBMultiPageText* OBSPDocument::GetText()
{
    return GetSPText();
}

OBSPText* OBSPDocument::GetSPText() const
{
    return mScript->GetText();
}

OBTextInterface* OBSPDocument::GetSPTextInterface() const
{
    return mScript->GetText();
}

void OBSPDocument::SetFlagOnTexts(bool locked)
{
    SetLocked(locked);
    // The lock travels as a pointer: this document when locked, null when not.
    void* value = locked ? this : nullptr;
    GetSPText()->SetDocumentValue(value);
    mTitlePage->SetDocumentValue(value);
}

OBSaveAsFormat OBSPDocument::FindSaveAsFormat(const std::string& extension)
{
    // PDF is no save-as format of a script's list, yet a script saves as one.
    const OBSaveAsFormat pdf(std::make_shared<OBSPToPDFExportObject>(OBPrintOptions::Get().GetPrintTitlePage()));
    if (OBStringUtil::EqualNoCase(pdf.GetExtension(), extension))
        return pdf;
    // The export search is an argument, so it runs before the save-as list is searched, even when
    // that list has the match.
    return FindByExtension(GetSaveAsFormats(), extension, FindExportFormat(extension));
}

bool OBSPDocument::SaveAsPDF()
{
    return OBSaveScriptAsPDFDialog(*this, GetBaseName(1)).Run();
}

std::vector<OBSaveAsFormat> OBSPDocument::GetSaveAsFormats()
{
    return BuildSaveAsFormats();
}

std::vector<OBSaveAsFormat> OBSPDocument::GetExportFormats()
{
    return BuildExportFormats();
}

OBXMLDocumentParts OBSPDocument::GetXMLParts()
{
    // These are bare pointers into this document, which keeps ownership and must outlive the
    // parts.
    return {this, nullptr, &GetUserData(), mScript.get(), mTitlePage.get(), false, &GetSplitViewHost()};
}

void OBSPDocument::ReadFromXML(const OBFileSpec& file)
{
    OBXMLDocumentFactory::Instance().ReadFile(file, GetXMLParts());
    SetFlagOnTexts(IsLocked());
    ObserveTexts();
    mScript->SceneListChanged();
}

void OBSPDocument::SaveAsXML(const OBFileSpec& file)
{
    OBXMLDocumentFactory::Instance().CreateFor(GetXMLParts())->Save(file);
}

OBSaveAsFormat OBSPDocument::FindExportFormat(const std::string& extension)
{
    return FindByExtension(GetExportFormats(), extension, OBDocument::FindExportFormat(extension));
}

std::unique_ptr<OBPrintMgr> OBSPDocument::MakePrintMgr()
{
    return std::make_unique<OBScriptPrintMgr>(GetPrintSpec(), *this);
}

void OBSPDocument::BeginOutput()
{
    // The guards are members because the hiding must outlast this call; EndOutput ends it by
    // destroying them.
    mHideNotesGuard = std::make_unique<StHideScriptNotes>(*this);
    mHideOmittedGuard = std::make_unique<StHideOmittedScenes>(*this);
}

void OBSPDocument::EndOutput()
{
    mHideNotesGuard.reset();
    mHideOmittedGuard.reset();
}

void OBSPDocument::ObserveTexts()
{
    OBTxeDocument::ObserveTexts();
    OBNotificationCenter::Instance().AddObserver(this, kDocModified, GetSPTextInterface());
}

void OBSPDocument::TextChangedEvent(const OBTextEvent& event)
{
    // Pairs with the same test in Notify: a change can arrive as an event or as a notification,
    // and a filter on one alone would let the other through to the base class.
    if (!GetSPText()->IsInDualDialogueOutput())
        OBTxeDocument::TextChangedEvent(event);
}

void OBSPDocument::Notify(const OBNotification& notification)
{
    if (!GetSPText()->IsInDualDialogueOutput())
        OBTxeDocument::Notify(notification);
}

std::set<std::string> OBSPDocument::GetNameLists()
{
    std::set<std::string> words = OBTxeDocument::GetNameLists();
    OBSPTextData::Stored& lists = GetSPText()->Data().Data();
    // The characters' list holds another type than the five lists below, so it cannot join their
    // loop.
    AddNames(words, OBDerivedListAdapter<OBNameObject, OBCharacter>(lists.mSmartTypeCharacters), SecondForm::TitleCase);
    for (auto* list : {&lists.mSmartTypeLocations, &lists.mSmartTypeSceneIntros, &lists.mSmartTypeTimesOfDay,
                       &lists.mSmartTypeExtensions, &lists.mSmartTypeTransitions}) {
        const bool titleCase = list == &lists.mSmartTypeSceneIntros || list == &lists.mSmartTypeExtensions;
        AddNames(words, OBDerivedListAdapter<OBNameObject, OBNameObject>(*list),
                 titleCase ? SecondForm::TitleCase : SecondForm::SmallLetters);
    }
    return words;
}

void OBSPDocument::MakeReport(std::int32_t kind)
{
    OBReportFactory* factory = OBReportFactory::Instance();
    if (factory == nullptr)
        return;
    std::unique_ptr<OBReportDialogImp> sheet = factory->CreateReportDialog(kind, GetWindow(), *GetSPText());
    if (sheet == nullptr || sheet->DoDialog() != OBReportDialogImp::kConfirmed)
        return;
    // Held until the report is written, then stored as it goes.
    const std::shared_ptr<OBReportPrefs> prefs = sheet->GetPrefs();
    // The sheet goes before the report opens its document; the shared settings outlive it.
    sheet.reset();
    if (prefs != nullptr)
        factory->RunReport(*this, kind, *prefs);
}

void OBSPDocument::InstallElements(const OBElementList& elements)
{
    OBWaitCursor waiting;
    OBSPText& text = *GetSPText();
    // Only the start is kept, so a selection from 10 to 20 comes back as a caret at 10.
    const std::int32_t caret = text.RangeOf(OBSelectionRangeSpec()).mStart;
    {
        OBTextUpdateGuard update(text, 0);
        text.ApplyElementFormats(elements);
        mScript->CompleteElements();
    }
    text.SetSelection(OBRangeSpec(caret), 0);
}

void OBSPDocument::ApplyElementList(OBScript& script, const OBElementList& elements)
{
    script.SetElements(elements.GetElements());
    // Walks the script's own list, not the argument, and by reference, because PrepareElement gets
    // a pointer to the element: it must point at the stored one, not at a copy that ends with each
    // round.
    for (OBElement& element : script.GetElements().GetElements())
        script.PrepareElement(&element);
}

OBScript* OBSPDocument::GetScriptOfActiveDocument(OBDisplayMgr* provider)
{
    auto* document = dynamic_cast<OBSPDocument*>(provider != nullptr ? provider->GetActiveDocument() : nullptr);
    return document != nullptr ? &document->GetScript() : nullptr;
}
