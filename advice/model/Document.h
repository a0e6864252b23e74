// The pages of one advice data file, in file order. Lookups scan the list; nothing checks for duplicates.
#pragma once

#include "advice/model/Page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace advice {

class Document {
public:
    using PageRef = std::shared_ptr<Page>;

    void AddPage(std::string id, std::string title, std::string text);
    void AddPage(std::string id, std::string title, std::string text1, std::string text2);
    void AddPage(std::string id, std::string title, std::string text1, std::string text2, std::string text3);

    // The page at the position that the id's number gives, trusting ids to run 0, 1, 2…; a position outside
    // the list adds nothing.
    void AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                 std::int32_t type);
    void AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                 std::int32_t type, std::int32_t column);
    void AddLink(const std::string& pageID, std::string offset, std::string length, std::string linkToPage,
                 std::int32_t type, std::int32_t column, std::string filename);

    // The first page whose id reads as that number, or nil.
    PageRef GetPage(std::int32_t id) const;
    // −1 when empty.
    std::int32_t GetUbound() const { return static_cast<std::int32_t>(mPageList.size()) - 1; }
    // Nil outside 0 to GetUbound().
    PageRef GetPageByOffset(std::int32_t position) const;

private:
    std::vector<PageRef> mPageList;
};

} // namespace advice
