// One advice data file: found in the program's data folder, parsed with the advice settings, its header
// kept, its pages built into a Document; and the authoring operations on the kept tree, which nothing
// writes back. Names of elements and attributes compare ignoring case.
#pragma once

#include "advice/model/Document.h"
#include "platform/rbframework/FolderItem.h"
#include "tagging/xml/obXMLContainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace advice {

class obXMLFileClass {
public:
    static constexpr std::size_t kMaximumBytes = std::size_t{4} << 20;

    // The file in the data folder that ships beside the program.
    explicit obXMLFileClass(std::string filename);
    obXMLFileClass(std::string filename, FolderItem dataFolder);

    static FolderItem DataFolder();

    void SetFilename(std::string filename) { mFilename = std::move(filename); }

    // Reads the file and its header, telling the user what failed. After a missing data folder the program
    // cannot go on: MustAbort() is true and the caller ends it with exit status 1.
    bool Init();
    bool MustAbort() const { return mMustAbort; }
    // The one reading of a file's bytes: parsed, header read. The message for the user, empty when read.
    std::string Read(std::string_view bytes);
    // The pages, each link on the page just read. False when there is no "Document".
    bool GetDocument(Document& document);

    const std::string& GetAppName() const { return mAppName; }
    const std::string& GetAppVersion() const { return mAppVersion; }
    std::int32_t GetLastPageID() const { return mLastPageID; }

    // Appends a page with the next id. Texts are plain; the writer escapes them.
    void AddPage(const std::string& title, const std::string& text);
    void AddPage(const std::string& title, const std::string& text1, const std::string& text2);
    void AddPage(const std::string& title, const std::string& text1, const std::string& text2,
                 const std::string& text3);
    // The page at the position the id gives; its "Text" children that exist, a missing "Links" added last.
    void UpdatePage(const std::string& pageID, const std::string& title, const std::string& text);
    void UpdatePage(const std::string& pageID, const std::string& title, const std::string& text1,
                    const std::string& text2);
    void UpdatePage(const std::string& pageID, const std::string& title, const std::string& text1,
                    const std::string& text2, const std::string& text3);
    void IncrementPageID();
    // In tenths, written with one decimal: "1.9" gives "2.0", "7" gives "7.1".
    void IncrementVersion();

    // Appended to the page's "Links"; a page without one is left alone.
    void AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                 const std::string& linkToPage, std::int32_t linkType);
    void AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                 const std::string& linkToPage, std::int32_t linkType, std::int32_t column);
    void AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                 const std::string& linkToPage, std::int32_t linkType, std::int32_t column,
                 const std::string& filename);
    // The linkIndex-th "Link" from 1; one without "Offset" is reported.
    void UpdateLink(const std::string& pageID, std::int32_t linkIndex, const std::string& offset,
                    const std::string& length, const std::string& linkToPage, std::int32_t linkType);
    // Empties the first link at that offset in its place.
    void DeleteLink(const std::string& pageID, const std::string& offset);

    // The kept tree as XML, for a tool that saves it.
    std::string GetXMLString() const;

private:
    using ElementRef = obXMLElement::Ref;

    void ReadHeader();
    void AddPageFromElement(Document& document, const obXMLElement& page, std::int32_t position) const;
    void AddPageElement(const std::string& title, const std::vector<std::string>& texts);
    void UpdatePageElement(const std::string& pageID, const std::string& title, const std::vector<std::string>& texts);
    void AddLinkElement(const std::string& pageID, const std::vector<ElementRef>& children,
                        std::optional<std::int32_t> column);
    ElementRef PageElement(const std::string& pageID) const;
    ElementRef LinksOf(const std::string& pageID) const;

    std::string mFilename;
    FolderItem mDataFolder;
    std::unique_ptr<obXMLContainer> mContainer;
    ElementRef mRoot;
    ElementRef mAppInfo;
    ElementRef mDocument;
    std::string mAppName;
    std::string mAppVersion;
    std::int32_t mLastPageID = 0;
    bool mMustAbort = false;
};

} // namespace advice
