/*
 * Recognises, reads and writes documents whose root element is Ombrel. OpenFile looks at the first
 * byte, reads the file and hands it to OpenBytes, which parses it and checks the root. The
 * questions about a file's kind go through RootAttributeOf, which leaves the parse in a shared
 * slot for OpenFile to take while a StKeepParsedFile lives. ReadInto sets the parts and reports
 * progress around Read, and Save writes the root before Write; by default both pass a fresh
 * OBXMLText to the derived class's ReadContent or WriteContent.
 */
#include "Common/file-formats/OBXMLDocument.h"

#include "Common/script-text/OBScript.h"
#include "Common/file-formats/xml-text/OBXMLPageLayoutNode.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/questions/OBProgressMessages.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr const char* kRoot = "Ombrel";

// Whatever the encoding mark and blanks before it, an XML document starts with "<".
bool LooksLikeXML(std::string_view bytes)
{
    constexpr std::string_view kEncodingMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kEncodingMark))
        bytes.remove_prefix(kEncodingMark.size());
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

// A file's bytes, read into room that is not cleared first.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

std::optional<FileBytes> ReadWholeFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit itself is allowed: 256u << 20 is 268,435,456 bytes, and a file one byte longer is
    // refused before room is made for it.
    if (error || size > OBXMLDocument::kLargestFile)
        return std::nullopt;
    std::ifstream input(path, std::ios::binary);
    if (!input)
        return std::nullopt;
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size)),
                    static_cast<std::size_t>(size)};
    // The file may change after its size was taken. A shorter one fails the read, and a longer one
    // still has a byte for peek to find; either is refused rather than parsed in part.
    if (!input.read(bytes.data.get(), static_cast<std::streamsize>(bytes.size)) || input.peek() != EOF)
        return std::nullopt;
    return bytes;
}

// Whether the file's first byte can begin an XML document in any encoding the parser detects (a byte-order mark, "<"
// or a blank in ASCII, UTF-16, UCS-4 or EBCDIC). A file that cannot, a binary script say, is refused without being
// read whole.
bool MayBeginXML(const std::string& path)
{
    // Only a regular file is opened: opening a pipe that no one writes would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream input(path, std::ios::binary);
    char first = 0;
    // An empty or unreadable file passes here and is left to the full read and the parse to judge.
    if (!input.get(first))
        return true;
    // The length is given because the set starts with a NUL, at which a plain literal would end.
    constexpr std::string_view kFirstBytes("\x00<\xFE\xFF\xEF\x4C \t\n\r\x40\x25\x05", 13);
    return kFirstBytes.find(first) != std::string_view::npos;
}

// What tells whether a file changed: its size and time of writing.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path)
{
    std::error_code sizeError;
    std::error_code timeError;
    const FileStamp stamp{std::filesystem::file_size(path, sizeError),
                          std::filesystem::last_write_time(path, timeError)};
    if (sizeError || timeError)
        return std::nullopt;
    return stamp;
}

// The parse that StKeepParsedFile keeps.
struct KeptFile {
    int keepers = 0;
    std::string path;
    FileStamp stamp;
    std::unique_ptr<OBXML> xml;
};

KeptFile& Kept()
{
    static KeptFile kept;
    return kept;
}

bool IsKept(const std::string& path)
{
    const KeptFile& kept = Kept();
    // An empty stamp equals no kept stamp, so a file that has vanished since is not taken as kept.
    return kept.xml && kept.path == path && StampOf(path) == kept.stamp;
}

void Keep(const std::string& path, const std::optional<FileStamp>& stamp, std::unique_ptr<OBXML> xml)
{
    KeptFile& kept = Kept();
    // Without a living keeper the parse is not stored and is freed with the parameter. A null
    // parse or a missing stamp leaves the slot as it is.
    if (kept.keepers > 0 && xml && stamp) {
        kept.path = path;
        kept.stamp = *stamp;
        kept.xml = std::move(xml);
    }
}

// Ends the progress display however the read ends.
class ProgressStopper {
public:
    ProgressStopper() = default;
    ProgressStopper(const ProgressStopper&) = delete;
    ProgressStopper& operator=(const ProgressStopper&) = delete;
    ~ProgressStopper() { OBNotificationCenter::Instance().Post(OBProgressMessages::kStopProgress, nullptr); }
};

OBXMLDocumentParts Completed(OBXMLDocumentParts parts)
{
    // A text given with the script wins; the script's own is used only when none was given.
    if (parts.script != nullptr && parts.text == nullptr)
        parts.text = parts.script->GetText();
    return parts;
}

} // namespace

OBXMLDocument::OBXMLDocument(std::shared_ptr<OBXML> xml, const OBXMLDocumentParts& parts)
    : mParts(Completed(parts)), mXML(std::move(xml))
{
}

std::unique_ptr<OBXML> OBXMLDocument::OpenBytes(std::string_view bytes)
{
    if (bytes.size() > kLargestFile)
        return nullptr;
    std::unique_ptr<OBXML> xml = OBXMLFactory::Instance()->CreateParsed(bytes);
    if (!xml || xml->GetNodeName() != kRoot)
        return nullptr;
    const std::string type = xml->GetAttribute("DocumentType");
    if (type != "Script" && type != "Text")
        return nullptr;
    // Only the lower bound is checked: a file marked 2 opens just as one marked 1 does.
    if (xml->GetIntAttribute("Version") < 1)
        return nullptr;
    return xml;
}

OBXMLDocument::StKeepParsedFile::StKeepParsedFile()
{
    ++Kept().keepers;
}

OBXMLDocument::StKeepParsedFile::~StKeepParsedFile()
{
    // Keepers may overlap: with two alive, the first to go leaves the parse and the last one frees
    // it.
    if (--Kept().keepers == 0)
        Kept() = KeptFile{};
}

std::unique_ptr<OBXML> OBXMLDocument::OpenFile(const OBFileSpec& file)
{
    // Moving the parse out empties the slot, so the caller owns it alone and another OpenFile
    // parses afresh unless the parse is put back.
    if (IsKept(file.GetPath()))
        return std::move(Kept().xml);
    if (!MayBeginXML(file.GetPath()))
        return nullptr;
    const std::optional<FileBytes> bytes = ReadWholeFile(file.GetPath());
    return bytes ? OpenBytes(bytes->View()) : nullptr;
}

std::string OBXMLDocument::RootAttributeOf(const OBFileSpec& file, const char* name)
{
    // Stamped before reading, so that a change during the read is not taken for the kept parse.
    const std::optional<FileStamp> stamp = StampOf(file.GetPath());
    std::unique_ptr<OBXML> xml = OpenFile(file);
    std::string value = xml ? xml->GetAttribute(name) : std::string();
    // Puts back the parse that OpenFile may have taken, so that asking for the type and then the
    // template flag parses once while a keeper lives. The value is fetched before this, as the
    // parse is given away here.
    Keep(file.GetPath(), stamp, std::move(xml));
    return value;
}

std::string OBXMLDocument::DocumentTypeOf(const OBFileSpec& file)
{
    return RootAttributeOf(file, "DocumentType");
}

bool OBXMLDocument::IsXMLDocumentFile(const OBFileSpec& file)
{
    // OpenBytes lets through only the types Script and Text, so an empty type means a refused
    // file.
    return !DocumentTypeOf(file).empty();
}

bool OBXMLDocument::IsTemplateFile(const OBFileSpec& file)
{
    return RootAttributeOf(file, "Template") == "Yes";
}

std::optional<OBXMLParseProblem> OBXMLDocument::DamageOf(const OBFileSpec& file)
{
    std::error_code error;
    // On an error file_size returns the largest value, which passes the comparison, so the error
    // has to be tested too, and after the call.
    if (std::filesystem::file_size(file.GetPath(), error) > kLargestFile && !error)
        return OBXMLParseProblem{0, "it is larger than this program reads", true};
    const std::optional<FileBytes> bytes = ReadWholeFile(file.GetPath());
    if (!bytes || !LooksLikeXML(bytes->View()))
        return std::nullopt;
    std::unique_ptr<OBXML> xml = OBXMLFactory::Instance()->Create();
    if (xml->Parse(bytes->View()))
        return std::nullopt;
    return xml->GetParseProblem();
}

bool OBXMLDocument::IsScriptFile(const OBFileSpec& file)
{
    return DocumentTypeOf(file) == "Script";
}

bool OBXMLDocument::IsTextFile(const OBFileSpec& file)
{
    return DocumentTypeOf(file) == "Text";
}

void OBXMLDocument::ReadInto(const OBXMLDocumentParts& parts, const std::string& fileName)
{
    const OBProgressMessages::OBStartProgressMessage start("Opening " + fileName, {0, mXML->CountElements()});
    OBNotificationCenter::Instance().Dispatch(OBNotification(&start, nullptr));
    mParts = Completed(parts);
    if (mParts.document != nullptr)
        mParts.document->SetStationery(mTemplate);
    {
        // The inner block ends the progress display before the alert below is shown, and also when
        // Read throws.
        const ProgressStopper stopper;
        Read();
    }
    if (mParts.document != nullptr && mXML->CountReplacedCharacters() > 0)
        OBShowReplacedCharactersAlert(fileName);
}

std::string OBXMLDocument::SaveToBytes()
{
    WriteRoot();
    Write();
    return mXML->Serialise();
}

void OBXMLDocument::Save(const OBFileSpec& file)
{
    const std::string bytes = SaveToBytes();
    OBAtomicFileWriter writer(file.GetPath());
    writer.Write(bytes.data(), bytes.size());
    writer.Commit(OBFileReplace::kExisting);
    if (mParts.document != nullptr)
        mParts.document->SetModified(false);
}

// Must agree with the checks on opening: version 1 is the lowest that OpenBytes accepts, and "Yes"
// is the exact word IsTemplateFile looks for.
void OBXMLDocument::WriteRoot()
{
    mXML->NewDocument(kRoot);
    mXML->SetAttribute("Version", 1);
    mXML->SetAttribute("DocumentType", GetDocumentType());
    mXML->SetAttribute("Template", mParts.saveAsTemplate ? "Yes" : "No");
}

void OBXMLDocument::Write()
{
    // The text object is a temporary that lives until WriteContent returns, so a derived class
    // must not keep a reference to it.
    WriteContent(*MakeXMLText());
}

void OBXMLDocument::Read()
{
    ReadContent(*MakeXMLText());
}
