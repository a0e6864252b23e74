// The script report's settings: whether it makes a script or a text, and the elements it leaves out by name.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include "Common/elements/OBElementList.h"

#include <cstdint>

class OBScriptReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "SprT";

    // The defaults, then what the settings hold.
    OBScriptReportPrefs();
    // Writes the record back to the settings.
    ~OBScriptReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // 0 a new script, 1 a new text document.
    std::int32_t GetOutputKind() const { return mOutputKind; }
    void SetOutputKind(std::int32_t kind) { mOutputKind = kind; }
    OBElementList GetExcludedElements() const { return mExcludedElements; }
    void SetExcludedElements(const OBElementList& elements) { mExcludedElements = elements; }

private:
    std::int32_t mOutputKind = 0;
    OBElementList mExcludedElements;
};
