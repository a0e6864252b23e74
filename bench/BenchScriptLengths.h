// The generated scripts of 120, 600 and 1,200 pages, as text rows and as script files, by their length in pages.
// The build gives their paths.
#pragma once

#include <cstdint>

inline const char* ScriptTsvOfPages(std::int64_t pages)
{
    return pages == 120 ? OMBREL_SCRIPT_120_TSV : pages == 1200 ? OMBREL_SCRIPT_1200_TSV : OMBREL_SCRIPT_TSV;
}

inline const char* ScriptObxOfPages(std::int64_t pages)
{
    return pages == 120 ? OMBREL_SCRIPT_120_OBX : pages == 1200 ? OMBREL_SCRIPT_1200_OBX : OMBREL_SCRIPT_OBX;
}
