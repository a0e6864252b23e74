// The program's database of given names, which the character names window searches by their beginning: a letter
// index of file offsets at the start of the file, then the names, scrambled, grouped by first letter in letter order.
// The file comes with the program but is read as outside data: every offset and length is checked against it.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OBIStream;

class OBNameDatabase : public OBStreamObject {
public:
    static constexpr int kLetterCount = 26;
    static constexpr std::int32_t kNoNames = -1;
    // Every byte of a stored name is combined with it by exclusive or; the generator in scripts/ uses the same.
    static constexpr std::uint8_t kScrambleKey = 0xA7;
    // The framed index: its length word and the 26 offsets.
    static constexpr std::int32_t kIndexSize = 4 + kLetterCount * 4;

    // Every letter without names.
    OBNameDatabase();

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Letter 0 is "A"; kNoNames when no name begins with it.
    std::int32_t GetOffset(int letter) const { return mOffsets.at(static_cast<std::size_t>(letter)); }
    void SetOffset(int letter, std::int32_t offset) { mOffsets.at(static_cast<std::size_t>(letter)) = offset; }

    // The names of the installed database ("Names/Name Database.obdat" in the data folder) that begin with the text,
    // ignoring case, as stored and in the file's order. Empty for an empty text; a text that does not begin with a
    // letter from A to Z beeps and finds nothing. Throws OBException when the file is missing and "Corrupted file"
    // when it is damaged.
    static std::vector<std::string> FindNames(const std::string& text);
    // The same search over a database read from the stream; a text not beginning with a letter finds nothing.
    static std::vector<std::string> FindNamesIn(OBIStream& stream, const std::string& text);

    // Scrambling and unscrambling are the same operation.
    static std::string Scramble(std::string name);

private:
    std::array<std::int32_t, kLetterCount> mOffsets;
};
