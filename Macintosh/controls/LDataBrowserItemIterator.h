// Walks the items of a data browser that are in a state, as they were when the walk began: each container before the
// items under it.
#pragma once

#include "Macintosh/controls/LDataBrowserItem.h"

#include <cstddef>
#include <vector>

class LDataBrowserItemIterator {
public:
    LDataBrowserItemIterator(const LDataBrowser& browser, DataBrowserItemState state);

    // False, and the item left as it was, once every item has been given.
    bool Next(LDataBrowserItem*& outItem);

private:
    std::vector<LDataBrowserItem*> mItems;
    std::size_t mNext = 0;
};
