// A scene heading cut into its three parts for the scene navigator's table, one column each: the intro before the
// script's scene-intro separator, the location, and the time of day after the last time-of-day separator.
#pragma once

#include "Common/script-text/OBSPTextData.h"

#include <string>

class OBParagraphRef;
class OBScript;

class OBSceneDynamicSceneHeading {
public:
    // An invalid reference reads as an empty heading.
    OBSceneDynamicSceneHeading(const OBParagraphRef& heading, const OBScript& script);
    // A given heading against a text's separators and lists.
    OBSceneDynamicSceneHeading(const std::string& heading, const OBSPTextData::Stored& lists);
    virtual ~OBSceneDynamicSceneHeading() = default;

    std::string GetIntro() const { return mIntro; }
    std::string GetLocation() const { return mLocation; }
    std::string GetTimeOfDay() const { return mTime; }

private:
    void Parse(const std::string& heading, const OBSPTextData::Stored& lists);
    void SplitIntro(const std::string& heading, const std::string& introSeparator);
    void SplitTime(const OBSPTextData::Stored& lists);
    // The location from the separator on becomes the time, trimmed of the set.
    void CutTimeAt(std::size_t separator, const std::string& trimSet);

    std::string mIntro;
    std::string mLocation;
    std::string mTime;
};
