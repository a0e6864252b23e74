/*
 * Turns a script's breakdown into a byte string of tagged packets and saves it where the user
 * chooses. Export runs the chooser and reports failures, while Build makes the bytes in memory,
 * appending to mBytes through WritePacket. The categories must be written before the scenes,
 * because WriteCategories also fills the sorted list in which GetCategorySorted looks up each
 * element's category. The packets of a scene share one running number, which ties its elements and
 * length to its heading.
 */
#include "tagging/files/ScheduleExporter.h"

#include "platform/rbframework/FileDialog.h"
#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "tagging/files/FileTypes.h"
#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::string_view kSuffix = ".sex";
constexpr std::uint16_t kPacketMarker = 35;
constexpr std::int32_t kCategoryPacket = 0;
constexpr std::int32_t kHeadingPacket = 1;
constexpr std::int32_t kElementPacket = 2;
constexpr std::int32_t kLengthPacket = 3;
// The importer's limit: a longer text is cut.
constexpr std::size_t kLongestElementText = 10000;
// A text of 10000 bytes still goes out whole; one of 10001 is cut to 9900, not to the limit
// itself.
constexpr std::size_t kCutElementText = 9900;
constexpr std::int64_t kLargest16 = std::numeric_limits<std::uint16_t>::max();

// High byte first: 258 becomes the bytes 1 and 2. Higher bits are dropped silently, so 65536 would
// come out as 0; scene numbers and lengths are therefore checked before they get here.
void Append16(std::string& bytes, std::int64_t value)
{
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

void Append32(std::string& bytes, std::int64_t value)
{
    Append16(bytes, value >> 16);
    Append16(bytes, value);
}

// The digits at the start of the text after blanks; 0 without any. Stops growing past what 16 bits hold, so
// that a long run of digits still reads as too large.
std::int64_t Number(std::string_view text)
{
    // A text of blanks alone finds nothing, and the minimum turns that into the text's end, so the
    // loop below does not run.
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    std::int64_t number = 0;
    for (std::size_t at = first; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = std::min(number * 10 + (text[at] - '0'), kLargest16 + 1);
    return number;
}

} // namespace

void ScheduleExporter::Export(const Document& document, const std::string& startFolder)
{
    FileDialog dialog(FileDialog::Purpose::Save);
    dialog.mInitialFolder = startFolder;
    dialog.mTitle = "Export";
    dialog.mActionButtonCaption = "Export";
    dialog.mPromptText = "Export to Schedule";
    dialog.mSuggestedFileName = SuggestedName(document.FileName);
    dialog.mFilters.push_back(FileTypes::SchedulingExportDocumentSex());
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return;
    const std::optional<std::string> path = ExportPath(chosen->Path());
    if (!path)
        return;
    try {
        // Build finishes before Write is called, so a script that does not fit throws while the
        // old file is still untouched.
        FolderItem(*path).Write(Build(document));
    } catch (const std::length_error& tooLarge) {
        MsgBox(tooLarge.what());
    } catch (const IOException& failure) {
        MsgBox("The schedule could not be exported.  " + failure.GetMessage());
    }
}

std::optional<std::string> ScheduleExporter::ExportPath(const std::string& chosen)
{
    return FileTypes::PathWithExtension(chosen, kSuffix);
}

// Keeps a pointer to the document, which must outlive any later call of GetCategorySorted. The
// bytes are cleared first because an earlier Build that threw leaves its unfinished packets
// behind.
std::string ScheduleExporter::Build(const Document& document)
{
    mDoc = &document;
    mBytes.clear();
    WriteHeader();
    WriteCategories();
    WriteSceneHeaders();
    return std::move(mBytes);
}

// "Script.v2.doc" gives "Script.sex"; without a dot the whole name is kept.
std::string ScheduleExporter::SuggestedName(std::string_view fileName)
{
    return std::string(fileName.substr(0, fileName.find('.'))) + std::string(kSuffix);
}

// For "2 3/8" the blank is at 1 and the slash at 3: pages come from "2" and eighths from " 3". For
// "3/8" there is no blank, so pages are 0 and the eighths start at the text's beginning. What
// follows the slash is not read.
void ScheduleExporter::ParsePages(std::string_view length, std::int64_t& pages, std::int64_t& eighths)
{
    const std::size_t slash = length.find('/');
    if (slash == std::string_view::npos) {
        pages = Number(length);
        eighths = 0;
        return;
    }
    const std::size_t blank = length.find(' ');
    pages = blank == std::string_view::npos ? 0 : Number(length.substr(0, blank));
    const std::size_t from = blank == std::string_view::npos ? 0 : blank;
    // The test keeps slash - from from wrapping around when the first blank comes after the slash.
    eighths = from <= slash ? Number(length.substr(from, slash - from)) : 0;
}

// Of names that differ only in letter case the first one's position is given for all.
std::int32_t ScheduleExporter::GetCategorySorted(std::int32_t categoryID) const
{
    const ZAZCategoryListManager::Ref category = mDoc->ZAZCategoryList.GetCategoryByID(categoryID);
    if (!category)
        return 0;
    const auto found = std::find_if(mCategorySortList.begin(), mCategorySortList.end(),
                                    [&category](const std::string& name) { return RBString::Equal(name, category->GetText()); });
    return found == mCategorySortList.end() ? 0 : static_cast<std::int32_t>(found - mCategorySortList.begin());
}

void ScheduleExporter::WriteHeader()
{
    mBytes += "SSI*";
}

// The length counts the two bytes of the kind and the payload, but neither the marker nor itself.
// The six payload bytes of a length packet give 8, and the whole packet takes 14 bytes.
void ScheduleExporter::WritePacket(std::int32_t kind, std::string_view payload)
{
    Append16(mBytes, kPacketMarker);
    Append32(mBytes, static_cast<std::int64_t>(payload.size()) + 2);
    Append16(mBytes, kind);
    mBytes += payload;
}

// Each name ends with a zero byte, and the sort list grows in the same order, so an index into it
// is the name's place in the packet. Without categories the packet is still written, with an empty
// payload.
void ScheduleExporter::WriteCategories()
{
    mCategorySortList.clear();
    std::string payload;
    for (const ZAZCategoryListManager::Ref& category : mDoc->ZAZCategoryList.List()) {
        payload += category->GetText();
        payload += '\0';
        mCategorySortList.push_back(category->GetText());
    }
    WritePacket(kCategoryPacket, payload);
}

// Scenes are counted from 1 by their headings in list order, independently of the printed scene
// number, which goes into the heading's text. Tags are fetched per heading by its paragraph index.
void ScheduleExporter::WriteSceneHeaders()
{
    const ScriptParagraphListManager& paragraphs = mDoc->ParagraphList;
    const std::int32_t headingCode = paragraphs.SceneHeadingCode();
    const SceneNumbers numbers(paragraphs);
    std::int64_t scene = 1;
    ElementSceneListManager::Elements elements;
    for (const ScriptParagraphListManager::Ref& paragraph : paragraphs.List()) {
        if (paragraph->GetElementType() != headingCode)
            continue;
        if (scene > kLargest16)
            throw std::length_error("The script has more than 65535 scenes, more than a schedule can hold.  "
                                    "Nothing was exported.");
        std::int64_t pages = 0;
        std::int64_t eighths = 0;
        ParsePages(paragraph->PageLength(), pages, eighths);
        // Number stops at 65536, one past the largest value, so an overlong run of digits is still
        // caught here.
        if (pages > kLargest16 || eighths > kLargest16)
            throw std::length_error("Scene " + std::to_string(scene) + " is " + paragraph->PageLength() +
                                    " pages long, more than a schedule can hold.  Nothing was exported.");
        std::string heading;
        Append16(heading, scene);
        // The scheduling program takes the heading as the script prints it.
        const std::string text = mDoc->ScriptElementList.PrintedText(*paragraph);
        heading += paragraph->PageStart() + '\t' + numbers.Of(*paragraph) + '\t' +
                   (RBString::Equal(text, "OMITTED") ? std::string(" OMITTED-") : text) + '\t';
        WritePacket(kHeadingPacket, heading);
        // Scene 5 with a length of "2 3/8" gives the 16-bit values 5, 2 and 3.
        std::string length;
        for (const std::int64_t value : {scene, pages, eighths})
            Append16(length, value);
        WritePacket(kLengthPacket, length);
        mDoc->ElementSceneList.GetAllElementsFromScene(paragraph->ParagraphIndex(), elements);
        for (const auto& element : elements)
            WriteElement(*element, static_cast<std::int32_t>(scene));
        ++scene;
    }
}

// The text has no terminator; the packet's length marks its end.
void ScheduleExporter::WriteElement(const ZAZElement& element, std::int32_t scene)
{
    std::string payload;
    Append16(payload, scene);
    Append16(payload, GetCategorySorted(element.Category()));
    const std::string& text = element.Text();
    payload += text.size() > kLongestElementText ? std::string_view(text).substr(0, kCutElementText) : text;
    WritePacket(kElementPacket, payload);
}
