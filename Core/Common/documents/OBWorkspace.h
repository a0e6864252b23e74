// The documents that were open when the program last quit, kept in the settings so that the next start opens them
// again: "WorkspaceFile1", "WorkspaceFile2", … hold their files from the back-most window to the front-most.
#pragma once

#include <string>

class OBWorkspace {
public:
    static constexpr const char* kKeyStem = "WorkspaceFile";

    // The key of a position from 1.
    static std::string KeyFor(int position);

    // Replaces the stored list with the open documents' files, back-most window first; untitled documents and those
    // whose file is gone are left out. Every earlier entry goes, whatever its number.
    void Save() const;
    // Asks the application to open each stored file that still exists, in the stored order, so that the front-most
    // ends in front; the list ends at the first missing number. True when a file was handed over. The stored list
    // stays as it was.
    bool Open() const;
};
