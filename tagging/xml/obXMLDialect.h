// What sets the advice browser's build of the toolkit apart from the tagging program's, as one value:
// the files' encoding, how text sections read line ends, and whether a reader that reports a failed
// parse adds its second message.
#pragma once

#include "Core/Common/strings/OBMacRoman.h"

#include <string>
#include <string_view>

class obXMLDialect {
public:
    enum class Encoding { UTF8, Latin1 };
    enum class LineEnds { AsRead, ToLineFeed };

    Encoding fileEncoding = Encoding::UTF8;
    // Text sections only: CR LF and a lone CR read as LF.
    LineEnds textLineEnds = LineEnds::AsRead;
    bool secondParseMessage = false;

    static obXMLDialect TaggingProgram() { return {}; }
    static obXMLDialect AdviceBrowser() { return {Encoding::Latin1, LineEnds::ToLineFeed, true}; }

    // File bytes in this encoding appended as Mac OS Roman; a character it lacks counts as replaced.
    void AppendFileText(OBMacRoman::Conversion& out, std::string_view bytes) const;
    // Mac OS Roman in this encoding; a character Latin-1 lacks becomes a character reference.
    std::string ToFile(std::string_view roman) const;
};
