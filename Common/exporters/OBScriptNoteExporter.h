// Writes a script's notes as a small XML list, one line each, named after the output file: the note's definition
// as the element, its number, marker and text, and the scene and page it stands on.
#pragma once

#include "Common/exporters/OBExportObject.h"

#include <cstdint>
#include <string>
#include <vector>

class OBScriptNoteExporter : public OBExportObject {
public:
    // The notes, their scenes and pages are taken now; a text that is not a script's has none.
    OBScriptNoteExporter(OBMultiPageText* source, const OBFileSpec& file);

    // One line a step; the units count the lines written.
    bool DoStep(std::uint32_t& line) override;
    // The notes and the four lines around them.
    std::uint32_t GetStepCount() override;

    // The definition's name made a valid XML element name: characters a name cannot hold become "_", and an
    // empty name is "Note".
    static std::string ElementName(const std::string& definitionName);

private:
    struct Record {
        std::int32_t definitionID;
        std::string text;
        std::string sceneOrdinal; // empty before the first scene heading
        std::string pageLabel;
    };

    void CollectNotes();
    std::vector<std::int32_t> SceneHeadingStarts();
    // Empty when the note's definition is gone.
    std::string NoteLine(const Record& record, std::int32_t number) const;
    void WriteLine(const std::string& roman);

    std::string mEpisodeName;
    std::vector<Record> mRecords;
};
