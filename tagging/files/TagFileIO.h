// The tag document, a tagged script's seven lists in a file of their own, in its binary form (three
// generations read, the last one written) and its XML form; the category file; and the import of a tag
// document's tags into the open script. Files are untrusted: a reader takes the bytes into a new document's
// lists or refuses them whole, and only then does an operation put those lists into the open document. Every
// refusal and failure is told to the user and leaves the document, the kept generation and the file as they
// were.
#pragma once

#include "platform/rbframework/FolderItem.h"
#include "tagging/model/TagFileType.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Document;
class FileProgress;

class TagFileIO {
public:
    // Larger files are refused.
    static constexpr std::size_t kMaximumBytes = std::size_t{64} << 20;

    // Neither is owned: the progress window, and the generation of the last binary tag document read, which
    // the program keeps for display.
    TagFileIO(FileProgress& progress, TagFileType& generation);

    // The file replaced whole or not at all; false, the user told why, when it cannot be. A save of the tag
    // document clears the document's modified flag.
    bool Save(const FolderItem& file, Document& document);
    bool SaveCategoryList(const FolderItem& file, const Document& document);
    bool SaveXML(const FolderItem& file, Document& document);

    // False, the user told why, for a file that cannot be read or is refused. The modified flag stays.
    bool Load(const FolderItem& file, Document& document);
    // False also for no file. Always in the widths of the binary form's last generation.
    bool LoadCategoryList(const FolderItem* file, Document& document);
    // The tag document's categories, elements and instances in place of the open script's, each instance on
    // the script's paragraph at the position its paragraph has in the tag document; the script's paragraphs
    // and their formats stay. The user is asked first, told what is replaced and, when the tag document seems
    // made from another script, that too; false when they cancel. An import marks the document modified.
    bool Import(const FolderItem& file, Document& document);
    // A list the file lacks stays as it was.
    bool LoadXML(const FolderItem& file, Document& document);

    // The stored forms. Writers throw TagFormatException for a list that the binary form cannot hold. Readers
    // fill the lists of a new document, counting in it the characters read as "?", among them the control
    // characters of names, which no script could store; they throw TagFormatException naming what is wrong, with
    // the code kNotATagFile for bytes of another kind.
    std::string WriteBinary(const Document& document);
    // The file's generation.
    static TagFileType ReadBinary(std::string_view bytes, Document& lists);
    static std::string WriteCategoryList(const Document& document);
    static void ReadCategoryList(std::string_view bytes, Document& lists);
    std::string WriteXMLText(const Document& document);
    // The lists the text holds, as Document's flags; the others stay empty.
    unsigned ReadXMLText(std::string_view bytes, std::string_view fileName, Document& lists);

private:
    // The file's generation; nothing, the user told why, when it is refused.
    static std::optional<TagFileType> ReadBinaryFile(const FolderItem& file, Document& lists);
    // The file's bytes given to the reader, which fills the lists; false, the user told why, when either fails.
    // Characters the lists could not hold are told of once.
    static bool Read(const FolderItem& file, const Document& lists, const std::function<void(std::string_view)>& read);
    // The bytes made and written; false, the user told why after the heading (when there is one), when either
    // fails.
    static bool Write(const FolderItem& file, std::string_view heading, const std::function<std::string()>& make);

    FileProgress& mProgress;
    TagFileType& mGeneration;
};
