/*
 * Holds a page's column texts and its ordered list of links. The constructors pass their texts to
 * SetText, which also sets the column count, and the AddLink forms build a Link and append it
 * through the one that takes a reference. Links can be found by position from 0 or by their offset
 * and length texts. The list holds shared references, so an update made here reaches everyone who
 * has fetched the same link.
 */
#include "advice/model/Page.h"

#include <algorithm>
#include <utility>

namespace advice {

Page::Page(std::string id, std::string title, std::string text) : mPageID(std::move(id)), mTitle(std::move(title))
{
    SetText(std::move(text));
}

Page::Page(std::string id, std::string title, std::string text1, std::string text2)
    : mPageID(std::move(id)), mTitle(std::move(title))
{
    SetText(std::move(text1), std::move(text2));
}

Page::Page(std::string id, std::string title, std::string text1, std::string text2, std::string text3)
    : mPageID(std::move(id)), mTitle(std::move(title))
{
    SetText(std::move(text1), std::move(text2), std::move(text3));
}

void Page::SetText(std::string text)
{
    mText1 = std::move(text);
    mColumns = 1;
}

void Page::SetText(std::string text1, std::string text2)
{
    // The shorter form sets the count to 1, so this form must set its own count after the call,
    // not before.
    SetText(std::move(text1));
    mText2 = std::move(text2);
    mColumns = 2;
}

void Page::SetText(std::string text1, std::string text2, std::string text3)
{
    SetText(std::move(text1), std::move(text2));
    mText3 = std::move(text3);
    mColumns = 3;
}

const std::string& Page::GetText(std::int32_t column) const
{
    if (column == 1)
        return mText1;
    return column == 2 ? mText2 : mText3;
}

// The reference must not be null, because the searches below look into every link without a test.
void Page::AddLink(LinkRef link)
{
    mLinks.push_back(std::move(link));
}

void Page::AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type)
{
    AddLink(std::make_shared<Link>(std::move(offset), std::move(length), std::move(linkToPage), type));
}

void Page::AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type,
                   std::int32_t column)
{
    AddLink(std::make_shared<Link>(std::move(offset), std::move(length), std::move(linkToPage), type, column));
}

void Page::AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type,
                   std::int32_t column, std::string filename)
{
    AddLink(std::make_shared<Link>(std::move(offset), std::move(length), std::move(linkToPage), type, column,
                                   std::move(filename)));
}

// Copies the list but not the links: adding to or erasing from the copy leaves the page alone,
// while editing a link in it changes the page's link.
void Page::GetLinks(std::vector<LinkRef>& links) const
{
    links = mLinks;
}

bool Page::LinkExists(const std::string& offset, const std::string& length) const
{
    return GetLink(offset, length) != nullptr;
}

bool Page::LinkExists(const std::string& offset, const std::string& length, std::int32_t column) const
{
    // This cannot go through GetLink, which stops at the first match whatever its column. With "5"
    // and "3" in columns 1 and 2, GetLink finds the first link, and a question about column 2
    // would wrongly get no.
    return std::any_of(mLinks.begin(), mLinks.end(), [&](const LinkRef& link) {
        return link->GetOffset() == offset && link->GetLength() == length && link->GetColumn() == column;
    });
}

Page::LinkRef Page::GetLink(const std::string& offset, const std::string& length) const
{
    const auto found = std::find_if(mLinks.begin(), mLinks.end(), [&](const LinkRef& link) {
        return link->GetOffset() == offset && link->GetLength() == length;
    });
    return found == mLinks.end() ? nullptr : *found;
}

void Page::UpdateLink(std::int32_t index, std::string offset, std::string length, std::string linkToPage,
                      std::int32_t type)
{
    if (!HasIndex(index))
        return;
    // The link is changed in place, so its column, filename and coordinates stay as they were.
    Link& link = *mLinks[static_cast<std::size_t>(index)];
    link.SetOffset(std::move(offset));
    link.SetLength(std::move(length));
    link.SetLinkToPage(std::move(linkToPage));
    link.SetType(type);
}

void Page::DeleteLink(std::int32_t index)
{
    // Later links move down one position, so an index kept from before the call may now name
    // another link.
    if (HasIndex(index))
        mLinks.erase(mLinks.begin() + index);
}

void Page::DeleteLink(const std::string& offset)
{
    const auto found = std::find_if(mLinks.begin(), mLinks.end(),
                                    [&](const LinkRef& link) { return link->GetOffset() == offset; });
    if (found != mLinks.end())
        mLinks.erase(found);
}

bool Page::HasIndex(std::int32_t index) const
{
    // The sign is tested first because the cast would turn a negative index into a large positive
    // one.
    return index >= 0 && static_cast<std::size_t>(index) < mLinks.size();
}

} // namespace advice
