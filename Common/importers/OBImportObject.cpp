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
    : mTarget(target), mScriptText(dynamic_cast<OBSPText*>(&target)), mInput(input), mFileName(std::move(fileName)),
      mLastParagraphPlain(target.TextLength() == 0)
{
}

std::int32_t OBImportObject::Run()
{
    const OBTextUpdateGuard update(mTarget, 1);
    const StBackgroundWorkHeld held(mTarget);
    OBProgressTaskRunner runner;
    runner.Run(OBOmbrelString(kImportingTitle) + mFileName, "", *this);
    const std::int32_t result = runner.RunSteps();
    FinishParagraph();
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
    FinishParagraph();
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
    // Setting an element reads its whole paragraph for soft returns: text that neither ends the paragraph nor holds
    // one, run on into a paragraph without one, takes its element with the text that follows, as it would have lost
    // it to that text's anyway.
    const char softReturn = static_cast<char>(OBTxeText::LineBreakCharacter());
    const std::string breaks{'\r', softReturn};
    const bool runsOn = mLastParagraphPlain && text.find_first_of(breaks) == std::string::npos;
    if (!runsOn)
        FinishParagraph();
    const std::int32_t start = mTarget.TextLength();
    mTarget.InsertString(text, gDocumentEndSpec);
    if (runsOn) {
        mOpenParagraph = {start, elementType};
        return;
    }
    ApplyElementType(elementType, start);
    const std::size_t lastReturn = text.rfind('\r');
    mLastParagraphPlain = lastReturn != std::string::npos && text.find(softReturn, lastReturn) == std::string::npos;
}

void OBImportObject::FinishParagraph()
{
    if (!mOpenParagraph)
        return;
    ApplyElementType(mOpenParagraph->elementType, mOpenParagraph->start);
    mOpenParagraph.reset();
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
