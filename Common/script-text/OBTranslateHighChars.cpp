/*
 * Runs a string through the text engine's high-character map in a byte buffer and copies the
 * result back.
 */
#include "Common/script-text/OBTranslateHighChars.h"

#include "Core/Common/base/OBException.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeFileHooks.h"
#include "text-engine/txeBlockLookup.h"

#include <cstdint>
#include <vector>

void OBStringUtil::TranslateHighChars(std::string& text)
{
    const txeGlobals* globals = OBTxeEngineGlobals();
    OB_ASSERT(globals, "Common/OBTranslateHighChars");
    // The map is given unsigned bytes, so a signed char of -23 goes in as 233.
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    txeMapHighCharacters(globals, bytes.data(), static_cast<std::int32_t>(bytes.size()),
                         kOBWindowsToStoredCharacters.data());
    text.assign(bytes.begin(), bytes.end());
}
