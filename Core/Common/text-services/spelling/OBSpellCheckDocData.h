// A document's spelling exceptions: occurrences ignored once and words ignored everywhere;
// written and read with the document.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/text-services/OBSmartRanges.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <set>
#include <string>

class OBSpellCheckDocData : public OBStreamObject {
public:
    // Typing inside an ignored occurrence, or at either end, makes it a new word to check.
    OBSmartRanges<OBGenericRange<int>> mIgnoredRanges{OBSmartRangesMode::Dropping};
    std::set<std::string> mIgnoredWords;

    // An insertion (delta >= 0) of delta characters at the offset, or a deletion of -delta.
    void TextChanged(int offset, int delta);

    // Read words are added to those already held.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
};
