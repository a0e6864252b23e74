// One item of an earliest-generation script that the engine left to the program: its key and its bytes as read,
// with what the engine document said of the file when the item was read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OBSPText;

class O4StoredItem {
public:
    // Entries 0, 1 and 5 of a default title page.
    using TitlePage = std::array<std::string, 3>;
    // What belongs to the document rather than the text, or must wait until every item is converted.
    struct Results {
        std::optional<TitlePage> titlePage;
        // Where the text holds a dual dialogue's two speeches as paragraphs, in the order stored.
        std::vector<std::int32_t> dualDialogues;
    };

    // The keys of the items the program reads, in no particular order.
    static const std::vector<std::int16_t>& Keys();

    O4StoredItem(std::int16_t key, std::vector<std::uint8_t> bytes, bool functionKeyShortcuts);

    // Unpacks the item and converts it into the text or the results; a damaged item raises the corrupted-file error.
    void Convert(OBSPText& text, Results& results) const;

private:
    std::int16_t mKey;
    std::vector<std::uint8_t> mBytes;
    bool mFunctionKeyShortcuts;
};
