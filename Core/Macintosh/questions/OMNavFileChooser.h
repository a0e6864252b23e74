// Asks the user for files to open or for a folder, through the interaction service.
#pragma once

#include "Core/Common/files/OBDirectorySpec.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/questions/OBUserInteraction.h"

#include <string>
#include <vector>

class OMNavFileChooser {
public:
    // The prompt is shown in the dialog unless empty.
    explicit OMNavFileChooser(std::string prompt = {}) : mPrompt(std::move(prompt)) {}
    virtual ~OMNavFileChooser() = default;

    // Lists folders and the files whose extension (dot included) is in the set written all in
    // lower or all in upper case. False when nothing was chosen.
    bool ChooseFiles(const std::vector<std::string>& extensions, bool allowMultiple);
    // Offers the kinds by name, starting in the folder (empty: the user's documents folder); a
    // file chosen must be of one of them. False when nothing was chosen.
    bool ChooseFilesOfKinds(const std::vector<OBFileFilter>& kinds, const std::string& folder, bool allowMultiple);
    // Starts in the given folder; false when nothing was chosen.
    bool ChooseFolder(const OBDirectorySpec& start);

    // The first chosen file.
    OBFileSpec GetChosenFile() const;
    const std::vector<OBFileSpec>& GetSelection() const { return mSelection; }
    OBDirectorySpec GetChosenFolder() const { return mFolder; }

private:
    bool AskForFiles(OBQuestion& question, const std::vector<OBFileFilter>& kinds, bool allowMultiple);

    std::string mPrompt;
    std::vector<OBFileSpec> mSelection;
    OBDirectorySpec mFolder;
};

// Whether the file name's extension is in the set, written all in lower or all in upper case;
// a name without a dot has none.
bool OMExtensionListed(const std::string& fileName, const std::vector<std::string>& extensions);

// The save-changes question for a document: 1 save, 2 cancel, 3 do not save.
int OMAskSaveChanges(bool closing, const std::string& documentName);
