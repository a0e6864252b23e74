// The reader of the earliest binary generation of scripts: a 20-byte header, then an engine file whose items the
// engine does not know hold the script's lists and settings as packed records. The file is read whole or not at
// all: damage anywhere raises the corrupted-file error with the text emptied.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <vector>

class OBIDataStream;
class OBIStream;
class OBSPDocument;

class OBFourFileReader {
public:
    virtual ~OBFourFileReader() = default;

    // Whether the stream holds a script of the earliest generation; leaves the stream rewound.
    static bool Probe(OBIDataStream& stream);
    // Reads the script into the document's text, lists and title page; leaves the stream rewound.
    void ReadDocument(OBIDataStream& stream, OBSPDocument& document);
    // Whether the header stands at the stream's position; with the engine check, whether an engine file follows it.
    // The stream stands behind the header afterwards.
    static bool ReadHeader(OBIStream& stream, bool checkEngine);

    // The engine's read routine for the program's item keys while a read is under way.
    static std::int32_t HandleItem(txeDocument* document, std::int16_t key, void* data, void* parameters,
                                   std::int32_t length, std::int32_t* round);

private:
    // The dual dialogues are rebuilt at the positions given, where the text holds their speeches.
    void FinishRead(OBSPDocument& document, const std::vector<std::int32_t>& dualDialogues) const;
};
