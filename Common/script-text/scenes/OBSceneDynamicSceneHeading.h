// A scene heading cut into its three parts for the scene navigator's table, one column each.
#pragma once

#include <string>

class OBSceneDynamicSceneHeading {
public:
    virtual ~OBSceneDynamicSceneHeading() = default;

    std::string GetIntro() const { return mIntro; }
    std::string GetLocation() const { return mLocation; }
    std::string GetTimeOfDay() const { return mTime; }

private:
    std::string mIntro;
    std::string mLocation;
    std::string mTime;
};
