// Reads untrusted bytes as a script file of the XML format, as the program opens one. An accepted file must save,
// and what it saves must read back and save to the same bytes.
#include "fuzz/FuzzScriptXML.h"
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include <cstdlib>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return false;
    return OmbrelFuzzWithEngine([&] {
        const std::optional<std::string> saved =
            OmbrelFuzzReadXMLAndSave(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!saved)
            return false;
        const std::optional<std::string> again = OmbrelFuzzReadXMLAndSave(*saved);
        if (again != saved)
            std::abort();
        return true;
    });
}
