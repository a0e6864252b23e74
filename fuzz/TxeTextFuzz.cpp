// Reads untrusted bytes as a styled text as documents store it: engine data, then the text's settings.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Core/Common/base/OBException.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <cstdlib>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        OBTxeText text(nullptr, nullptr);
        try {
            text.Read(input);
        } catch (const OBException&) {
            // Nothing of a refused text may stay.
            if (text.TextLength() != 0)
                std::abort();
            return false;
        }
        return true;
    });
}
