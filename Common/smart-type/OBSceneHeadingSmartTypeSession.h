// Smart type in a scene heading: the intro, the location and the time of day, each with its separator before the
// next part.
#pragma once

#include "Common/smart-type/OBSmartTypeSession.h"

class OBSceneHeading;

class OBSceneHeadingSmartTypeSession : public OBSmartTypeSession {
public:
    using OBSmartTypeSession::OBSmartTypeSession;

    std::int32_t GetPartIndex() override;
    std::vector<std::string> ListFor(std::int32_t part) override;
    std::unique_ptr<OBTextElement> NewParser() override;
    std::string GetPartText() override;
    bool OnTab(const OBKeyEvent& event) override;
    void AppendSeparator(std::string& text) override;
    bool IsAtCompletablePosition() override { return IsCaretAtParagraphEnd(); }
    bool KeepsTrailingBlanks() const override { return true; }
};
