// The reader of the earliest binary generation of scripts. Until it can read one, it recognises none.
#pragma once

class OBIDataStream;

class OBFourFileReader {
public:
    // Whether the stream holds a script of the earliest generation; leaves the stream rewound.
    static bool Probe(OBIDataStream& stream);
};
