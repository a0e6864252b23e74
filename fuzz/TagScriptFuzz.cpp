// Reads untrusted bytes as the word processor's script into a tagging document. An accepted input must save,
// read back and save again to the same bytes.
#include "fuzz/OmbrelFuzz.h"
#include "fuzz/SilentFileProgress.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/model/Document.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Every message answered at once, unseen.
class SilentUser : public OBUserInteraction {
public:
    OBAnswer Ask(const OBQuestion&) override { return {}; }
    void Beep() override {}
    bool IsBusy() const override { return false; }
    void ShowWatchCursor(bool) override {}
};

// The bytes a reader of them saves; nothing when they are refused, or are a script without Content, which
// opens but cannot be saved.
std::optional<std::string> SavedAfterReading(std::string_view bytes)
{
    SilentFileProgress progress;
    // No stationery: a script without element settings reads none, as fast as it can.
    OBXFileIO reader(progress, FolderItem("/nonexistent/Screenplay.obxt"));
    Document document;
    document.ZAZCategoryList.LoadDefaultCategories();
    if (!reader.ReadXML(bytes, "Fuzz.obx", document))
        return std::nullopt;
    return reader.WriteFile(document);
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    static SilentUser user;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> saved = SavedAfterReading(bytes);
    if (!saved)
        return false;
    const std::optional<std::string> again = SavedAfterReading(*saved);
    if (!again || *again != *saved)
        std::abort();
    return true;
}
