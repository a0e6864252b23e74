// A scene summary carried inside the stored text, at the end of its scene heading: it takes no room and is never
// drawn.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <string>

class OBSceneSummaryEmbedRef : public OBEmbeddedRef {
public:
    static constexpr std::int32_t kType = 7;

    explicit OBSceneSummaryEmbedRef(std::string summary);
    // Reads the summary the item stores.
    explicit OBSceneSummaryEmbedRef(txeMemory item);

    void ReadFrom(OBIStream& stream) override;
    void WriteTo(OBOStream& stream) const override;

    const std::string& Summary() const { return mSummary; }

private:
    std::string mSummary;
};
