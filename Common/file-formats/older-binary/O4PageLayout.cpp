/*
 * Packs a font and fourteen values, kept in memory in file order so that one call can move the
 * whole array.
 */
#include "Common/file-formats/older-binary/O4PageLayout.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

namespace {

constexpr std::int32_t kHeaderMargin = 10;
constexpr std::int32_t kFooterMargin = 11;
constexpr std::int16_t kDefaultMargin = 36;

} // namespace

// The file holds L1 to L9, L12 to L14, then L10 and L11.
std::size_t O4PageLayout::Slot(std::int32_t n)
{
    // L10 goes to place 12 and L11 to 13, while L9 takes 8, L12 takes 9 and L14 takes 11.
    if (n == kHeaderMargin || n == kFooterMargin)
        return static_cast<std::size_t>(n + 2);
    return static_cast<std::size_t>(n < kHeaderMargin ? n - 1 : n - 3);
}

void O4PageLayout::WriteFields(txeFileWalker* walker) const
{
    O4WriteRecord(walker, font);
    txePackValues(walker, mValues.data(), kValueCount);
}

void O4PageLayout::ReadFields(txeFileWalker* walker)
{
    O4ReadRecord(walker, &font);
    txeUnpackValues(walker, mValues.data(), kValueCount);
    // A pair of 0 and 20 is kept; only two zeros become 36.
    if (L(kHeaderMargin) == 0 && L(kFooterMargin) == 0) {
        SetL(kHeaderMargin, kDefaultMargin);
        SetL(kFooterMargin, kDefaultMargin);
    }
}
