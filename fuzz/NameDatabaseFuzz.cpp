// Reads untrusted bytes as the character names window's database, looking up a beginning of each kind: one letter,
// several letters and the last letter, whose names run to the end of the file. Refused or read, never past the end.
#include "fuzz/OmbrelFuzz.h"

#include "Common/dialogs/OBNameDatabase.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 16))
        return false;
    OBMemObject memory;
    memory.Write(data, static_cast<std::int32_t>(size));
    try {
        for (const char* beginning : {"a", "Mar", "z"}) {
            OBIStream stream(memory);
            OBNameDatabase::FindNamesIn(stream, beginning);
        }
        return true;
    } catch (const OBException&) {
        return false;
    }
}
