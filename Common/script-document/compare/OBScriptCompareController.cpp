/*
 * Leads from the user's choice of a file to a comparison with the open script. Run() asks,
 * HandleResult() has OpenScript() read the file into a temporary document, and Compare() receives
 * that document. Creating documents and writing the result are left to a derived class. The
 * revised document is owned by HandleResult() and destroyed when it returns, so Compare() must not
 * keep a reference to it.
 */
#include "Common/script-document/compare/OBScriptCompareController.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBIDataStream.h"

namespace {

constexpr int kBinaryScriptKind = 5;
constexpr int kXMLScriptKind = 6;
constexpr std::int32_t kCompareButton = 513;
constexpr std::int32_t kMessageBefore = 514;
constexpr std::int32_t kMessageAfter = 515;
constexpr std::int32_t kTitle = 516;
constexpr std::int32_t kNotTwoScripts = 365;

// A file that cannot be opened counts as no script, so it ends in the general alert without a
// reason.
bool IsBinaryScript(const OBFile& file)
{
    OBFileStream fileStream(file, OBFileStreamMode::kRead);
    if (fileStream.GetOpenError() != 0)
        return false;
    OBIDataStream stream(fileStream);
    return OBSPDocument::IsReadableFile(stream);
}

} // namespace

void OBScriptCompareController::Run()
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseFiles;
    question.mTitle = OBOmbrelString(kTitle);
    question.mMessage = OBOmbrelString(kMessageBefore) + mDocument.GetName() + OBOmbrelString(kMessageAfter);
    question.mOKText = OBOmbrelString(kCompareButton);
    question.mExtensions = {".obr", ".obx"};
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice == OBAnswer::kOK && !answer.mPaths.empty())
        HandleResult(OBFileSpec(answer.mPaths.front()));
}

// Failure comes in two forms: an OBException supplies the reason, while a null document leaves it
// empty. Both end in the same alert.
void OBScriptCompareController::HandleResult(const OBFileSpec& file)
{
    std::unique_ptr<OBSPDocument> revised;
    std::string reason;
    try {
        revised = OpenScript(file);
    } catch (const OBException& error) {
        reason = error.GetMessage();
    }
    if (!revised) {
        OBShowAlert(OBGetResString({"Additional Strings", kNotTwoScripts}), reason, 0, OBDialogTypeNote);
        return;
    }
    Compare(*revised);
}

// "Pilot.obx" gives "Pilot Changes".
std::string OBScriptCompareController::ResultName() const
{
    return OBStringUtil::RemoveExtension(mDocument.GetName()) + " Changes";
}

std::unique_ptr<OBSPDocument> OBScriptCompareController::OpenScript(const OBFileSpec& file)
{
    const OBFile chosen(file);
    std::unique_ptr<OBSPDocument> script;
    // The kind is tested before the content, and a document is created only after both fit. If
    // reading throws, the unique_ptr destroys the half-read document.
    if (chosen.GetKind() == kBinaryScriptKind && IsBinaryScript(chosen)) {
        script = CreateDocument();
        script->ReadFromFile(chosen);
    } else if (chosen.GetKind() == kXMLScriptKind && OBXMLDocument::IsScriptFile(file)) {
        script = CreateDocument();
        script->ReadFromXML(file);
    }
    return script;
}
