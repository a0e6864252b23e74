/*
 * Keeps pages in the order they are added and hands them out as shared references, so a change
 * made through one shows in the list too. Links are attached through GetPageByOffset, which takes
 * the id's number as a list position, while GetPage compares that number with each page's own id.
 * The two agree only while ids match positions, and a page must be in the list before links can be
 * added to it.
 */
#include "advice/model/Document.h"

#include "platform/rbframework/RBString.h"

#include <algorithm>
#include <utility>

namespace advice {

namespace {

std::int32_t NumberOf(const std::string& text)
{
    return RBString::ToInteger(RBString::Val(text));
}

} // namespace

void Document::AddPage(std::string id, std::string title, std::string text)
{
    mPageList.push_back(std::make_shared<Page>(std::move(id), std::move(title), std::move(text)));
}

void Document::AddPage(std::string id, std::string title, std::string text1, std::string text2)
{
    mPageList.push_back(std::make_shared<Page>(std::move(id), std::move(title), std::move(text1), std::move(text2)));
}

void Document::AddPage(std::string id, std::string title, std::string text1, std::string text2, std::string text3)
{
    mPageList.push_back(std::make_shared<Page>(std::move(id), std::move(title), std::move(text1), std::move(text2),
                                               std::move(text3)));
}

// Without a column argument the link keeps column 0, which differs from naming column 1.
void Document::AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                       std::int32_t type)
{
    if (const PageRef page = GetPageByOffset(NumberOf(pageID)))
        page->AddLink(std::move(offset), std::move(length), std::move(linkToPage), type);
}

void Document::AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                       std::int32_t type, std::int32_t column)
{
    if (const PageRef page = GetPageByOffset(NumberOf(pageID)))
        page->AddLink(std::move(offset), std::move(length), std::move(linkToPage), type, column);
}

void Document::AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                       std::int32_t type, std::int32_t column, std::string filename)
{
    if (const PageRef page = GetPageByOffset(NumberOf(pageID)))
        page->AddLink(std::move(offset), std::move(length), std::move(linkToPage), type, column, std::move(filename));
}

Document::PageRef Document::GetPage(std::int32_t id) const
{
    // Ids are turned into numbers again on each search, so a page whose id was changed is found
    // under its new one.
    const auto found = std::find_if(mPageList.begin(), mPageList.end(),
                                    [id](const PageRef& page) { return NumberOf(page->GetPageID()) == id; });
    return found == mPageList.end() ? nullptr : *found;
}

Document::PageRef Document::GetPageByOffset(std::int32_t position) const
{
    // An empty list has an upper bound of -1, so even position 0 is refused. Negative positions
    // must be caught before the cast, which would turn them into huge indexes.
    if (position < 0 || position > GetUbound())
        return nullptr;
    return mPageList[static_cast<std::size_t>(position)];
}

} // namespace advice
