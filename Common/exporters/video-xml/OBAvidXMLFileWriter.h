// Writes the body of MASTER.xml into a text: for each character whose document was saved, one enhancement that
// names the document, where it lies and when it was made.
#pragma once

#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class OBTxeText;

class OBAvidXMLFileWriter : public OBIncrementalActionTaker {
public:
    // Today's date as the user reads it.
    using DateSource = std::function<std::string()>;

    // Each character's document is the file named in the folder; the paths end in "/". The texts are the system's
    // Mac OS Roman ones; the target takes each piece at its end.
    OBAvidXMLFileWriter(std::vector<std::pair<std::string, std::string>> characterFiles, std::string folderPath,
                        std::string applicationPath, std::string creator, OBTxeText& target,
                        std::set<std::string> failed, DateSource date);

    // One character a step.
    bool DoStep(std::uint32_t& character) override;
    std::uint32_t GetStepCount() override { return static_cast<std::uint32_t>(mCharacterFiles.size()); }
    OBIncrementalActionTaker& Self() override { return *this; }

    // The lines before and after the enhancements.
    static std::string Head();
    static std::string Tail();

private:
    std::string Enhancement(const std::string& character, const std::string& file, const std::string& date) const;

    // Each character's name and the name of its document.
    std::vector<std::pair<std::string, std::string>> mCharacterFiles;
    std::string mFolderPath;
    std::string mApplicationPath;
    std::string mCreator;
    OBTxeText& mTarget;
    std::set<std::string> mFailed;
    DateSource mDate;
};
