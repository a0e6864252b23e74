// One page of advice or one glossary entry: its id, title, one to three column texts and its links.
#pragma once

#include "advice/model/Link.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace advice {

class Page {
public:
    using LinkRef = std::shared_ptr<Link>;

    Page() = default;
    Page(std::string id, std::string title, std::string text);
    Page(std::string id, std::string title, std::string text1, std::string text2);
    Page(std::string id, std::string title, std::string text1, std::string text2, std::string text3);

    void SetPageID(std::string id) { mPageID = std::move(id); }
    const std::string& GetPageID() const { return mPageID; }
    const std::string& GetTitle() const { return mTitle; }
    void SetTitle(std::string title) { mTitle = std::move(title); }

    // Each sets the column count to the number of texts given; higher columns keep their texts.
    void SetText(std::string text);
    void SetText(std::string text1, std::string text2);
    void SetText(std::string text1, std::string text2, std::string text3);
    std::int32_t GetColumns() const { return mColumns; }
    const std::string& GetText() const { return mText1; }
    // Columns 1 and 2; any other number gives the third.
    const std::string& GetText(std::int32_t column) const;

    void AddLink(LinkRef link);
    void AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type);
    void AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type,
                 std::int32_t column);
    void AddLink(std::string offset, std::string length, std::string linkToPage, std::int32_t type,
                 std::int32_t column, std::string filename);
    // The page's own links, replacing what the list held.
    void GetLinks(std::vector<LinkRef>& links) const;

    // Offsets and lengths compare as whole texts: "5" is not "05". The first match counts.
    bool LinkExists(const std::string& offset, const std::string& length) const;
    bool LinkExists(const std::string& offset, const std::string& length, std::int32_t column) const;
    LinkRef GetLink(const std::string& offset, const std::string& length) const;

    // A position outside the list changes nothing.
    void UpdateLink(std::int32_t index, std::string offset, std::string length, std::string linkToPage,
                    std::int32_t type);
    void DeleteLink(std::int32_t index);
    // Removes the first link at that offset only.
    void DeleteLink(const std::string& offset);

private:
    bool HasIndex(std::int32_t index) const;

    std::string mPageID;
    std::string mText1;
    std::string mTitle;
    std::vector<LinkRef> mLinks;
    std::string mText2;
    std::string mText3;
    std::int32_t mColumns = 0;
};

} // namespace advice
