/*
 * Keeps one program-wide list of processor pointers, which processors enter and leave in their own
 * constructors and destructors. Edits are passed to the processors whose text pointer matches. The
 * loops walk the list itself, so no processor may be created or destroyed from inside these calls.
 */
#include "Core/Common/text-services/OBTextProcessorRegistry.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextProcessor.h"

#include <algorithm>

OBTextProcessorRegistry& OBTextProcessorRegistry::Instance()
{
    static OBTextProcessorRegistry registry;
    return registry;
}

void OBTextProcessorRegistry::TextChanged(OBTextInterface* text, int offset, int delta)
{
    for (OBTextProcessor* processor : mProcessors) {
        if (processor->Text() == text)
            processor->TextChanged(offset, delta);
    }
}

void OBTextProcessorRegistry::InvalidateAll(OBTextInterface* text)
{
    for (OBTextProcessor* processor : mProcessors) {
        if (processor->Text() == text)
            processor->Queue(text->GetRange(OBDocumentRangeSpec()), OBTextProcessor::Urgency::Pending);
    }
}

void OBTextProcessorRegistry::Add(OBTextProcessor* processor)
{
    mProcessors.push_back(processor);
}

void OBTextProcessorRegistry::Remove(OBTextProcessor* processor)
{
    const auto found = std::find(mProcessors.begin(), mProcessors.end(), processor);
    // The destructor of an unregistered processor comes here too; it is not found and the list
    // stays as it is.
    if (found != mProcessors.end())
        mProcessors.erase(found);
}
