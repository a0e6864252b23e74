/*
 * Builds the list of saved character documents as text, in steps that a caller drives one
 * character at a time. Each step turns one pair of name and file into an enhancement and inserts
 * it at the end of the target, so the order of the pairs is the order in the result. The steps do
 * not insert Head or Tail; these have to be put around them.
 */
#include "Common/exporters/video-xml/OBAvidXMLFileWriter.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>

namespace {

// Label and value are both escaped, since a quote or ampersand in a character's name would
// otherwise break the attribute. Lines end in a carriage return alone.
std::string Line(const std::string& tag, const std::string& label, const std::string& value,
                 const std::string& beforeValue = " ")
{
    return "<" + tag + " type= \"" + OBStringUtil::EscapeMarkupAttribute(label) + "\"" + beforeValue + "value= \"" +
           OBStringUtil::EscapeMarkupAttribute(value) + "\"/>\r";
}

// A folder's location, whichever separator its path was written with, with a file's name after it.
std::string Location(std::string folderPath, const std::string& file)
{
    std::replace(folderPath.begin(), folderPath.end(), '\\', '/');
    return "file:///" + folderPath + file;
}

} // namespace

OBAvidXMLFileWriter::OBAvidXMLFileWriter(std::vector<std::pair<std::string, std::string>> characterFiles,
                                         std::string folderPath, std::string applicationPath, std::string creator,
                                         OBTxeText& target, std::set<std::string> failed, DateSource date)
    : mCharacterFiles(std::move(characterFiles)), mFolderPath(std::move(folderPath)),
      mApplicationPath(std::move(applicationPath)), mCreator(std::move(creator)), mTarget(target),
      mFailed(std::move(failed)), mDate(std::move(date))
{
}

std::string OBAvidXMLFileWriter::Head()
{
    return "<?xml version=\"1.0\"?>\r<!DOCTYPE enhancements SYSTEM \"Enhancements_Import_1_0.dtd\">\r"
           "<enhancements version=\"1\">\r";
}

std::string OBAvidXMLFileWriter::Tail()
{
    return "</enhancements>";
}

// Returns whether more characters remain. With three characters of which the second failed, the
// steps return true, true and false and two enhancements are written; an empty list returns false
// at once.
bool OBAvidXMLFileWriter::DoStep(std::uint32_t& character)
{
    if (character >= mCharacterFiles.size())
        return false;
    const std::string date = mDate();
    const auto& [name, file] = mCharacterFiles[character];
    if (!mFailed.contains(name))
        mTarget.InsertString(Enhancement(name, file, date), OBRangeSpec(mTarget.TextLength()));
    ++character;
    return character < mCharacterFiles.size();
}

std::string OBAvidXMLFileWriter::Enhancement(const std::string& character, const std::string& file,
                                             const std::string& date) const
{
    return "<enhancement><core_attribute_list>" + Line("name", "META Name", character) +
           Line("type", "META Type", "Opaque") + Line("sub-type", "META Sub-type", "Ombrel Script") +
           Line("MIME-type", "MIME Type", "richtext") + Line("locator", "File Location", Location(mFolderPath, file)) +
           Line("native", "Native Application", Location(mApplicationPath, "Ombrel.exe")) +
           Line("created_by", "Created by", mCreator) + Line("created_on", "Created on", date, "  ") +
           Line("modified_by", "Modified by", mCreator) + Line("modified_on", "Modified on", date) +
           Line("modified_from", "Modified from", "MetaSync Manager") + "</core_attribute_list></enhancement>";
}
