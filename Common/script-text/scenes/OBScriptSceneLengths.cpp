// The scene lengths a script writes beside its stored text, for readers of other programs; it never reads them back.
#include "Common/script-text/OBScript.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Core/Common/strings/OBString.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <utility>

namespace {

const OBString kPageMarker("PAGE");

} // namespace

// Covers the text before the first heading, or the whole text when there is no scene.
OBGenericRange<int> OBScript::LeadInRange()
{
    return {0, GetSceneCount() > 0 ? GetScene(0).Offset() : mText->TextLength()};
}

std::string OBScript::LeadInLengthText()
{
    const OBGenericRange<int> leadIn = LeadInRange();
    // Without scenes the length is "0", although LeadInRange then covers the whole text.
    return GetSceneCount() == 0 || leadIn.mEnd == 0 ? "0" : SceneLengthText(leadIn, *mText);
}

void OBScript::WriteSceneLengths(OBOStream& stream)
{
    // The lead-in comes first, so lengths has one entry more than labels: three scenes give four
    // lengths and three labels.
    std::vector<std::string> lengths{LeadInLengthText()};
    std::vector<std::string> labels;
    for (const OBParagraphRef& scene : mScenes) {
        lengths.push_back(scene.LengthText());
        labels.push_back(scene.PageLabel());
    }
    stream.WriteObject(OBStreamObjectVector<std::string>(std::as_const(lengths)));
    stream.WriteStdString(kPageMarker);
    stream.WriteObject(OBStreamObjectVector<std::string>(std::as_const(labels)));
}

void OBScript::ReadSceneLengths(OBIStream& stream)
{
    // Lengths are measured again, never loaded.
    std::vector<std::string> ignored;
    // Reads in the order WriteSceneLengths writes, lengths, marker, labels, only to leave the
    // stream at what follows; both lists land in the same discarded vector.
    OBString marker;
    OBStreamObjectVector<std::string> strings(ignored);
    stream.ReadObject(strings);
    stream.ReadStringNonEmpty(marker);
    stream.ReadObject(strings);
}
