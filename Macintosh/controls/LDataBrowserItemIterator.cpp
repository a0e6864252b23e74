/*
 * Copies the matching items' pointers once at construction and hands them out by position, so a
 * selection changed mid-walk alters nothing.
 */
#include "Macintosh/controls/LDataBrowserItemIterator.h"

#include "Macintosh/controls/LDataBrowser.h"

LDataBrowserItemIterator::LDataBrowserItemIterator(const LDataBrowser& browser, DataBrowserItemState state)
    : mItems(browser.GetItems(state))
{
}

bool LDataBrowserItemIterator::Next(LDataBrowserItem*& outItem)
{
    if (mNext >= mItems.size())
        return false;
    outItem = mItems[mNext++];
    return true;
}
