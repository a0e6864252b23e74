#include "Common/importers/OBImportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBRomanCharClass.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <utility>

namespace {

constexpr std::int32_t kImportingTitle = 220;

// Spelling as one types and the text's other background work wait while the import runs, and then take the imported
// text once, rather than a piece after every paragraph.
class StBackgroundWorkHeld {
public:
    explicit StBackgroundWorkHeld(OBTxeText& text) : mText(text), mWasEnabled(Registry().IsEnabled())
    {
        Registry().SetEnabled(false);
    }
    ~StBackgroundWorkHeld()
    {
        Registry().SetEnabled(mWasEnabled);
        Registry().InvalidateAll(&mText);
    }
    StBackgroundWorkHeld(const StBackgroundWorkHeld&) = delete;
    StBackgroundWorkHeld& operator=(const StBackgroundWorkHeld&) = delete;

private:
    static OBTextProcessorRegistry& Registry() { return OBTextProcessorRegistry::Instance(); }

    OBTxeText& mText;
    bool mWasEnabled;
};

} // namespace

OBImportObject::OBImportObject(OBTxeText& target, OBIStream& input, std::string fileName)
    : mTarget(target), mScriptText(dynamic_cast<OBSPText*>(&target)), mInput(input), mFileName(std::move(fileName))
{
}

std::int32_t OBImportObject::Run()
{
    const OBTextUpdateGuard update(mTarget, 1);
    const StBackgroundWorkHeld held(mTarget);
    OBProgressTaskRunner runner;
    runner.Run(OBOmbrelString(kImportingTitle) + mFileName, "", *this);
    const std::int32_t result = runner.RunSteps();
    PlaceCaretAtStart();
    return result;
}

void OBImportObject::RunQuietly()
{
    const OBTextUpdateGuard update(mTarget, 1);
    const StBackgroundWorkHeld held(mTarget);
    std::uint32_t units = 0;
    while (Step(units)) {
    }
    PlaceCaretAtStart();
}

void OBImportObject::PlaceCaretAtStart()
{
    // Insertions at the end leave the selection where it was, which the text may have outgrown or never reached.
    mTarget.SetSelection(OBRangeSpec(0), 0);
}

std::string OBImportObject::WithoutControlBytes(std::string text)
{
    std::erase_if(text, [](char c) {
        return c != '\t' && c != '\r' && c != '\n' && !OBStringUtil::IsRomanPrintable(c);
    });
    return text;
}

void OBImportObject::AppendParagraph(std::int32_t elementType, const std::string& paragraph)
{
    if (mScriptText == nullptr)
        return;
    const std::string text = WithoutControlBytes(paragraph);
    OBSmartTypeMgr::Get().LearnParagraph(text, *mScriptText, elementType);
    const std::int32_t start = mTarget.TextLength();
    mTarget.InsertString(text, gDocumentEndSpec);
    ApplyElementType(elementType, start);
}

void OBImportObject::ApplyElementType(std::int32_t elementType, std::int32_t offset)
{
    if (mScriptText == nullptr)
        return;
    OBElementList& elements = mScriptText->Elements();
    const OBElement* element = elements.FindByType(elementType);
    if (element == nullptr)
        element = elements.FindByType(OBElement::kGeneral);
    if (element != nullptr)
        mScriptText->SetElement(*element, OBRangeSpec(offset), true);
}
