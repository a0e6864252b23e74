/*
 * Loads an advice data file into an XML tree, copies its pages into a Document and applies edits
 * to the tree. Init reads the file through Read, which also takes the header values, and
 * GetDocument then finds the Document element that page and link edits need; before that call they
 * do nothing. Edits go to the tree and not to a Document filled earlier, so a caller that shows
 * both has to change both. GetXMLString returns the edited tree as text.
 */
#include "advice/model/obXMLFileClass.h"

#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace advice {

namespace {

using obXMLToolkitGlobals::obXMLElementPlainText;

std::int32_t Number(std::string_view text)
{
    return RBString::ToInteger(RBString::Val(text));
}

// A leaf's text: its first content, "" when it is empty or missing.
std::string Value(const obXMLElement::Ref& leaf)
{
    if (!leaf || leaf->ContentCount() == 0)
        return {};
    // The toolkit counts contents and elements from 1, unlike the vectors in the model.
    return leaf->GetContent(1)->GetData();
}

// The fallback stands in only for a missing attribute; one that is present is converted whatever
// its text.
std::int32_t AttributeNumber(const obXMLElement& element, std::string_view name, std::int32_t absent)
{
    const obXMLElement::AttributeRef attribute = element.GetAttribute(name);
    return attribute ? Number(attribute->GetValue()) : absent;
}

// An element without a text section keeps the value out.
void SetSectionData(const obXMLElement::Ref& element, std::string_view value)
{
    if (!element)
        return;
    if (const auto section = element->GetTextSection())
        section->SetData(value);
}

// Builds new elements on each call, ready to be added under one Link. UpdateLink later looks these
// four up by name.
std::vector<obXMLElement::Ref> LinkChildren(const std::string& offset, const std::string& length,
                                            const std::string& linkToPage, std::int32_t linkType)
{
    return {obXMLElementPlainText("Offset", offset), obXMLElementPlainText("Length", length),
            obXMLElementPlainText("LinkToPage", linkToPage),
            obXMLElementPlainText("LinkType", RBString::Str(linkType))};
}

// Needs one to three texts: the last branch reads three without checking, and the clamp in
// AddPageFromElement keeps the size in range.
void AddPageTo(Document& document, std::string id, std::string title, std::vector<std::string> texts)
{
    if (texts.size() == 1)
        document.AddPage(std::move(id), std::move(title), std::move(texts[0]));
    else if (texts.size() == 2)
        document.AddPage(std::move(id), std::move(title), std::move(texts[0]), std::move(texts[1]));
    else
        document.AddPage(std::move(id), std::move(title), std::move(texts[0]), std::move(texts[1]),
                         std::move(texts[2]));
}

void AddLinksTo(Page& page, const obXMLElement& links)
{
    for (int m = 1; const obXMLElement::Ref link = links.GetElement("Link", m); ++m) {
        // DeleteLink leaves an emptied Link behind in the tree, and this test keeps such remains
        // out of the page. The loop goes on, so the links after it are still read.
        if (!link->GetElement("Offset"))
            continue;
        // A link without a type counts as type 0, a page link.
        const obXMLElement::Ref type = link->GetElement("LinkType");
        page.AddLink(Value(link->GetElement("Offset")), Value(link->GetElement("Length")),
                     Value(link->GetElement("LinkToPage")), type ? Number(Value(type)) : 0,
                     AttributeNumber(*link, "column", 1), Value(link->GetElement("Filename")));
    }
}

} // namespace

obXMLFileClass::obXMLFileClass(std::string filename) : obXMLFileClass(std::move(filename), DataFolder()) {}

obXMLFileClass::obXMLFileClass(std::string filename, FolderItem dataFolder)
    : mFilename(std::move(filename)), mDataFolder(std::move(dataFolder))
{
}

// The resources folder is looked for beside the application's folder, not inside it.
FolderItem obXMLFileClass::DataFolder()
{
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Orvalis").Child("Data");
}

// True means that the file was read and has both Root and AppInfo. Only a missing data folder sets
// mMustAbort; a file that cannot be read or parsed shows a message and returns false with the flag
// down.
bool obXMLFileClass::Init()
{
    mMustAbort = !mDataFolder.Exists();
    if (mMustAbort) {
        MsgBox("Unable to locate " + mFilename + ".  Program Aborting.");
        return false;
    }
    std::string message;
    try {
        // The bytes are fetched before Read starts, so a read error leaves a tree loaded earlier
        // in place, while a parse error comes after Read has dropped it.
        message = Read(mDataFolder.Child(mFilename).ReadAll(kMaximumBytes));
    } catch (const IOException& error) {
        message = error.GetMessage();
    }
    if (!message.empty())
        MsgBox(message);
    return message.empty();
}

// Returns an empty string on success and otherwise the message to show. The dialect has to be set
// before the container is built, since building it parses the bytes.
std::string obXMLFileClass::Read(std::string_view bytes)
{
    // Every advice file is Latin-1, its text sections reading CR LF and CR as LF.
    obXMLToolkitGlobals::SetDialect(obXMLDialect::AdviceBrowser());
    mContainer.reset();
    // The element references are dropped with their container, so after a failed read the edit
    // methods find no page of the former file.
    mRoot = mAppInfo = mDocument = nullptr;
    try {
        mContainer = std::make_unique<obXMLContainer>(bytes);
    } catch (const obXMLParsingException& error) {
        return "Unable to parse " + mFilename + "\n" + error.GetMessage();
    }
    const ElementRef root = mContainer->GetElement("Root");
    if (!root)
        return "No Root found in " + mFilename;
    mAppInfo = root->GetElement("AppInfo");
    if (!mAppInfo)
        return "No AppInfo found in " + mFilename;
    // Only a file whose header was read goes on to its pages.
    mRoot = root;
    ReadHeader();
    return {};
}

// A header element that is missing leaves its member as it was, so a second read can keep a value
// from the first.
void obXMLFileClass::ReadHeader()
{
    if (const ElementRef name = mAppInfo->GetElement("Application"))
        mAppName = Value(name);
    if (const ElementRef version = mAppInfo->GetElement("Version"))
        mAppVersion = Value(version);
    if (const ElementRef last = mAppInfo->GetElement("LastPageID"))
        mLastPageID = Number(Value(last));
}

// Pages are appended to whatever the document already holds. The result is true even for a
// Document element without pages; false means there is no such element or no successful read.
bool obXMLFileClass::GetDocument(Document& document)
{
    mDocument = mRoot ? mRoot->GetElement("Document") : nullptr;
    if (!mDocument)
        return false;
    for (int n = 1; const ElementRef page = mDocument->GetElement("Page", n); ++n)
        AddPageFromElement(document, *page, n - 1);
    return true;
}

void obXMLFileClass::AddPageFromElement(Document& document, const obXMLElement& page, std::int32_t position) const
{
    // A Columns value of 5 is taken as 3 and 0 as 1. A Text element that is missing still gives an
    // empty string, so the number of texts equals the number of columns.
    const std::int32_t columns = std::clamp(AttributeNumber(page, "Columns", 1), 1, 3);
    std::vector<std::string> texts;
    for (int column = 1; column <= columns; ++column)
        texts.push_back(Value(page.GetElement("Text", column)));
    // A page without a PageID gets its position in the file, counted from 0, so the first page
    // becomes "0".
    const ElementRef id = page.GetElement("PageID");
    AddPageTo(document, id ? Value(id) : RBString::Str(position), Value(page.GetElement("Title")), std::move(texts));
    // The page just added is the last in the list, so it is found without using its id, which may
    // be repeated or out of step.
    if (const ElementRef links = page.GetElement("Links"))
        AddLinksTo(*document.GetPageByOffset(document.GetUbound()), *links);
}

void obXMLFileClass::AddPage(const std::string& title, const std::string& text)
{
    AddPageElement(title, {text});
}

void obXMLFileClass::AddPage(const std::string& title, const std::string& text1, const std::string& text2)
{
    AddPageElement(title, {text1, text2});
}

void obXMLFileClass::AddPage(const std::string& title, const std::string& text1, const std::string& text2,
                             const std::string& text3)
{
    AddPageElement(title, {text1, text2, text3});
}

// Appends the page at the end of the Document element. PageElement finds pages by position, so the
// new id fits only if LastPageID was the id of the last page: with pages 0 to 4 and a LastPageID
// of 4, the new page is 5 and stands sixth.
void obXMLFileClass::AddPageElement(const std::string& title, const std::vector<std::string>& texts)
{
    if (!mDocument)
        return;
    // Must come before the PageID element is built, which takes the raised number.
    IncrementPageID();
    auto page = std::make_shared<obXMLElement>("Page");
    page->SetAttribute("Columns", static_cast<std::int32_t>(texts.size()));
    page->AddObject(obXMLElementPlainText("PageID", RBString::Str(mLastPageID)));
    page->AddObject(obXMLElementPlainText("Title", title));
    for (const std::string& text : texts)
        page->AddObject(obXMLElementPlainText("Text", text));
    // An empty Links element is needed from the start, because AddLinkElement gives up on a page
    // that has none.
    page->AddObject(std::make_shared<obXMLElement>("Links"));
    mDocument->AddObject(page);
}

void obXMLFileClass::UpdatePage(const std::string& pageID, const std::string& title, const std::string& text)
{
    UpdatePageElement(pageID, title, {text});
}

void obXMLFileClass::UpdatePage(const std::string& pageID, const std::string& title, const std::string& text1,
                                const std::string& text2)
{
    UpdatePageElement(pageID, title, {text1, text2});
}

void obXMLFileClass::UpdatePage(const std::string& pageID, const std::string& title, const std::string& text1,
                                const std::string& text2, const std::string& text3)
{
    UpdatePageElement(pageID, title, {text1, text2, text3});
}

// Changes the Title and Text elements the page already has. It adds no Text element and leaves the
// Columns attribute alone, and an unknown page is passed over.
void obXMLFileClass::UpdatePageElement(const std::string& pageID, const std::string& title,
                                       const std::vector<std::string>& texts)
{
    const ElementRef page = PageElement(pageID);
    if (!page)
        return;
    SetSectionData(page->GetElement("Title"), title);
    for (std::size_t k = 0; k < texts.size(); ++k)
        SetSectionData(page->GetElement("Text", static_cast<int>(k) + 1), texts[k]);
    // Gives an older page without Links a place where AddLink can put its elements.
    if (!page->GetElement("Links"))
        page->AddObject(std::make_shared<obXMLElement>("Links"));
}

void obXMLFileClass::IncrementPageID()
{
    // Added as a double because adding 1 to the largest 32-bit integer would overflow, which C++
    // leaves undefined.
    mLastPageID = RBString::ToInteger(static_cast<double>(mLastPageID) + 1);
    if (mAppInfo)
        SetSectionData(mAppInfo->GetElement("LastPageID"), RBString::Str(mLastPageID));
}

void obXMLFileClass::IncrementVersion()
{
    // Whole tenths, so that 1.9 becomes 2.0 and not a float's 1.99999.
    const std::int64_t tenths = std::int64_t{RBString::ToInteger(RBString::Val(mAppVersion) * 10)} + 1;
    // The digits are taken from the size without its sign, since the remainder of a negative
    // number would be negative and put a second minus after the point.
    const std::int64_t size = std::llabs(tenths);
    // "1.2" gives 12 tenths, then 13, and is written "1.3". "-0.5" gives -5, then -4; 4 / 10 is 0
    // and would lose the sign, so the minus is written separately, giving "-0.4".
    mAppVersion = (tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." + std::to_string(size % 10);
    if (mAppInfo)
        SetSectionData(mAppInfo->GetElement("Version"), mAppVersion);
}

void obXMLFileClass::AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                             const std::string& linkToPage, std::int32_t linkType)
{
    // No column is passed, so the Link element is written without that attribute.
    AddLinkElement(pageID, LinkChildren(offset, length, linkToPage, linkType), std::nullopt);
}

void obXMLFileClass::AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                             const std::string& linkToPage, std::int32_t linkType, std::int32_t column)
{
    AddLinkElement(pageID, LinkChildren(offset, length, linkToPage, linkType), column);
}

void obXMLFileClass::AddLink(const std::string& pageID, const std::string& offset, const std::string& length,
                             const std::string& linkToPage, std::int32_t linkType, std::int32_t column,
                             const std::string& filename)
{
    std::vector<ElementRef> children = LinkChildren(offset, length, linkToPage, linkType);
    children.push_back(obXMLElementPlainText("Filename", filename));
    AddLinkElement(pageID, children, column);
}

// The children go in as given, so their order in the list is their order in the file. Nothing is
// added when the page or its Links element is missing.
void obXMLFileClass::AddLinkElement(const std::string& pageID, const std::vector<ElementRef>& children,
                                    std::optional<std::int32_t> column)
{
    const ElementRef links = LinksOf(pageID);
    if (!links)
        return;
    auto link = std::make_shared<obXMLElement>("Link");
    if (column)
        link->SetAttribute("Column", *column);
    for (const ElementRef& child : children)
        link->AddObject(child);
    links->AddObject(link);
}

// The index counts Link elements from 1, and emptied ones count too. If the second of three was
// deleted, the third is still 3 here, although a Page loaded from the tree holds it at position 1.
// The column and filename are not touched.
void obXMLFileClass::UpdateLink(const std::string& pageID, std::int32_t linkIndex, const std::string& offset,
                                const std::string& length, const std::string& linkToPage, std::int32_t linkType)
{
    const ElementRef links = LinksOf(pageID);
    const ElementRef link = links ? links->GetElement("Link", linkIndex) : nullptr;
    if (!link)
        return;
    // An emptied link is still found by its index but has no Offset, so the user is told and
    // nothing is written. An index past the end returns silently above.
    if (!link->GetElement("Offset")) {
        MsgBox("Unable to locate link " + RBString::Str(linkIndex));
        return;
    }
    SetSectionData(link->GetElement("Offset"), offset);
    SetSectionData(link->GetElement("Length"), length);
    SetSectionData(link->GetElement("LinkToPage"), linkToPage);
    SetSectionData(link->GetElement("LinkType"), RBString::Str(linkType));
}

void obXMLFileClass::DeleteLink(const std::string& pageID, const std::string& offset)
{
    const ElementRef links = LinksOf(pageID);
    if (!links)
        return;
    // Offsets are compared as whole texts and the search ends at the first match, so a second link
    // at the same offset stays.
    for (int i = 1; const ElementRef link = links->GetElement(i); ++i) {
        const ElementRef linkOffset = link->GetElement("Offset");
        const auto section = linkOffset ? linkOffset->GetTextSection() : nullptr;
        if (section && section->GetData() == offset) {
            // The Link element itself stays and only its contents go, so later links keep their
            // indexes for UpdateLink. Content 1 is removed each time because the rest move down.
            while (link->ContentCount() > 0)
                link->RemoveContent(1);
            return;
        }
    }
}

// Empty until a file has been parsed. A file that parsed but lacks Root or AppInfo still gives its
// text, since the container is kept.
std::string obXMLFileClass::GetXMLString() const
{
    return mContainer ? mContainer->GetXMLString() : std::string{};
}

obXMLElement::Ref obXMLFileClass::PageElement(const std::string& pageID) const
{
    // The id's number serves as a position counted from 0 and is raised by one for the toolkit:
    // "4" asks for the fifth Page. The PageID element is not consulted, so ids have to run 0, 1, 2
    // in file order.
    return mDocument ? mDocument->GetElement("Page", RBString::ToInteger(RBString::Val(pageID) + 1)) : nullptr;
}

// Null covers no document, no such page and a page without Links alike, so callers need a single
// test.
obXMLElement::Ref obXMLFileClass::LinksOf(const std::string& pageID) const
{
    const ElementRef page = PageElement(pageID);
    return page ? page->GetElement("Links") : nullptr;
}

} // namespace advice
