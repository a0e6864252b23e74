// The save panel, asked through the interaction service: it asks for a place, a name and a format, tells the user
// once about a format that needs it, refuses a name or a file that cannot be used and asks again, and saves: in
// place when the file chosen is the document's own, otherwise in the format chosen, through a new file that takes
// the chosen one's place only once written whole. A failed save is shown and answers false.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/documents/OBSaveAsDialog.h"
#include "Core/Common/questions/OBUserInteraction.h"

#include <string>
#include <vector>

class OMSaveAsDialogBase : public OBSaveAsDialog {
public:
    // An empty file name proposes the document's name.
    OMSaveAsDialogBase(OBDocument& document, std::vector<std::string> formatNames,
                       std::vector<std::string> extensions, std::string title, const std::string& fileName);

    [[nodiscard]] bool Run(int option) override;

    // The name proposed, and after an accepted panel the one chosen.
    const std::string& GetFileName() const { return mFileName; }
    // Empty until a format was chosen.
    const std::string& GetFormatName() const { return mFormatName; }

protected:
    // Adds what this kind of panel shows besides the place and the name.
    virtual void ConfigurePanel(OBQuestion& question) = 0;
    // The display name of the format the answer chose; empty when there is none.
    virtual std::string GetFileFormat(const OBAnswer& answer) const = 0;
    // Throws when the save fails.
    virtual void Save(const OBFileSpec& file, const std::string& formatName, int option);

    // Whether the panel's check box was left ticked when the file was chosen.
    bool IsCheckBoxTicked() const { return mCheckBoxTicked; }
    const std::vector<std::string>& FormatNames() const { return mFormatNames; }
    const std::vector<std::string>& Extensions() const { return mExtensions; }

private:
    enum class Step { Saved, NotSaved, AskAgain };

    OBAnswer AskForFile();
    Step Accept(const OBAnswer& answer, int option);
    bool IsDocumentsOwnFile(const OBFileSpec& file) const;
    bool SaveInPlace();
    bool SaveAndReport(int option);

    std::string mTitle;
    std::string mFileName;
    // Where the panel opens: beside the document's file, then where the user last chose; empty for the usual
    // folder.
    std::string mFolder;
    std::string mFormatName;
    OBFileSpec mFileSpec;
    bool mCheckBoxTicked = false;
};
