/*
 * Orders data browser items against each other, or an item against a name searched for, by the
 * text of their name property and through one shared comparison.
 */
#include "Macintosh/app/OMTemplateComparator.h"

#include "Macintosh/controls/LDataBrowser.h"

#include <algorithm>
#include <cctype>

namespace {

std::string TemplateNameOf(const void* item)
{
    return LDataBrowser::GetItemData(*static_cast<const LDataBrowserItem*>(item), LDataBrowserItem::kNameProperty).text;
}

} // namespace

SInt32 OMTemplateComparator::Compare(const void* item1, const void* item2) const
{
    return CompareNames(TemplateNameOf(item1), TemplateNameOf(item2));
}

SInt32 OMTemplateComparator::CompareToKey(const void* item, const void* key) const
{
    return CompareNames(TemplateNameOf(item), *static_cast<const std::string*>(key));
}

// Compares the lowered bytes in both directions: "apple" against "Banana" makes before true and
// after false, so the result is -1. When both are false the names differ at most in case and the
// raw bytes decide: "Ab" against "ab" gives -1, as A is 65 and a is 97.
SInt32 OMTemplateComparator::CompareNames(const std::string& first, const std::string& second)
{
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool before = std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(),
                                                     [&lower](unsigned char a, unsigned char b) { return lower(a) < lower(b); });
    const bool after = std::lexicographical_compare(second.begin(), second.end(), first.begin(), first.end(),
                                                    [&lower](unsigned char a, unsigned char b) { return lower(a) < lower(b); });
    if (before != after)
        return before ? -1 : 1;
    return first < second ? -1 : (second < first ? 1 : 0);
}
