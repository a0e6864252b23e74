/*
 * Writes the laid-out lines of a script into HTML files, one line per step. DoStep opens a file
 * with a head, counts its lines, and at a split point has BeginNextFile write the foot and switch
 * files; the head of the new file follows in the next step. The previous, current and next file
 * names are the shared state from which Navigation builds its links, so the order in which they
 * change matters.
 */
#include "Common/exporters/OBHTMLTextExportObject.h"

#include "Common/elements/OBElement.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

// Compared with "greater than" after the line is counted, so a file holds at least 600 lines
// before it may split, and from 800 on it splits at any line.
constexpr std::int32_t kLinesBeforeSplit = 599;
constexpr std::int32_t kLinesForcingSplit = 799;
constexpr std::int32_t kCharactersLeftToSplit = 500;

const std::string kMakerTelephone = "Telephone: +1 555 0100, fax: +1 555 0199 ";
const std::string kMakerAddress = "https://www.ombrel.example/";

// Only the target is escaped; the label goes in as it stands and must already be valid markup.
std::string Link(const std::string& target, const std::string& label)
{
    return "<A HREF=\"" + OBStringUtil::EscapeMarkupAttribute(target) + "\">" + label + "</A>\r";
}

} // namespace

OBHTMLTextExportObject::OBHTMLTextExportObject(OBMultiPageText* source, const OBFileSpec& file, Split split,
                                               ProductLink link)
    : OBLayoutTextExportObjectBase(source, file, PageHeaders::No, SceneNumbers::Yes),
      mCurrentFileName(file.GetName()), mSplit(split), mLink(link)
{
    const std::string path = file.GetPath();
    // Cutting the name off the end keeps the separator: "/out/Script.html" leaves "/out/". The
    // path must therefore end in the file's name.
    mFolder = path.substr(0, path.size() - mCurrentFileName.size());
    // The last dot counts, so "My.Script.html" gives the title "My.Script" and the extension
    // "html".
    const std::size_t dot = mCurrentFileName.rfind('.');
    mTitle = mCurrentFileName.substr(0, dot);
    if (dot != std::string::npos)
        mExtension = mCurrentFileName.substr(dot + 1);
}

bool OBHTMLTextExportObject::DoStep(std::uint32_t& position)
{
    auto offset = static_cast<std::int32_t>(position);
    const bool split = mSplit == Split::Yes;
    if (offset == 0 || (split && mNewFile)) {
        WritePageFrame(Frame::Head);
        mNewFile = false;
    }
    ++mLinesInFile;
    // An empty or null source skips WriteLine, which dereferences the source, but still gets a
    // head and a foot.
    if (offset < SourceLength())
        WriteLaidOut(WriteLine(offset));
    position = static_cast<std::uint32_t>(offset);
    const bool remains = offset < SourceLength();
    if (remains && split && mLinesInFile > kLinesBeforeSplit && IsSplitPoint(offset)) {
        mNewFile = true;
        mLinesInFile = 0;
    }
    if (remains && split && mNewFile) {
        BeginNextFile();
        return true;
    }
    if (remains)
        return true;
    // After a split this still holds the current file's own name, and the last foot would link to
    // itself as the next file.
    mNextFileName.clear();
    WritePageFrame(Frame::Foot);
    return false;
}

bool OBHTMLTextExportObject::IsSplitPoint(std::int32_t position) const
{
    // Keeps a short rest in the current file: with 10,000 characters, position 9,500 never splits
    // and 9,499 may.
    if (SourceLength() - position <= kCharactersLeftToSplit)
        return false;
    const bool newPage = Source()->GetParagraphDesc(OBRangeSpec(position)).GetNewPage();
    return ElementTypeAt(position) == OBElement::kSceneHeading || newPage || mLinesInFile > kLinesForcingSplit;
}

// "Script.html" is followed by "Script1.html" and "Script2.html". The next name must be set before
// the foot, which links to it, and the previous name changed after it, since the old file's foot
// still needs its own predecessor. BeginFile comes last because all writing goes to the newest
// file.
void OBHTMLTextExportObject::BeginNextFile()
{
    mNextFileName = mTitle + std::to_string(mFileNumber) + "." + mExtension;
    ++mFileNumber;
    WritePageFrame(Frame::Foot);
    mPreviousFileName = mCurrentFileName;
    mCurrentFileName = mNextFileName;
    BeginFile(mFolder + mCurrentFileName);
}

// Replaces the base's plain writing: the script's characters are escaped so that they cannot act
// as markup inside the preformatted block.
void OBHTMLTextExportObject::WriteLaidOut(const std::string& roman)
{
    Write(OBMacRoman::ToUTF8(OBStringUtil::EscapeMarkupText(roman)));
}

// Does not escape, because the frame is markup itself; callers escape the title and product name
// beforehand.
void OBHTMLTextExportObject::WriteFrameText(const std::string& roman)
{
    Write(OBMacRoman::ToUTF8(roman));
}

void OBHTMLTextExportObject::WritePageFrame(Frame frame)
{
    const std::string credit = "<center> Script created with " + ProductName() + OBOmbrelString(322) + " </center> \r";
    if (frame == Frame::Head) {
        WriteFrameText("<html>\r<body>\r<title>" + OBStringUtil::EscapeMarkupText(mTitle) +
                       "</title>\r<meta charset=\"utf-8\">\r\r");
        WriteFrameText("<!-- " + OBOmbrelString(205) + "-->\r<!--" + OBOmbrelString(206) + "-->\r");
        WriteFrameText("<!-- " + kMakerTelephone + "-->\r<!-- " + kMakerAddress + " -->\r");
        // The preformatted block opens last, so that the spaces and line ends of the layout count
        // from the first script line. The foot closes it first.
        WriteFrameText("\r<A NAME=\"top\"> </A>\r" + credit + "<hr>\r" + Navigation(frame) + "<pre>\r");
        return;
    }
    WriteFrameText("</pre>\r" + Navigation(frame) + "<A NAME=\"bottom\"> </A>\r<hr>\r" + credit);
    WriteFrameText("</body>\r</html>\r");
}

// A middle file has "previous | bottom" in its head and "top | previous | next" in its foot. The
// head offers no next link, as the following file is not named until the split.
std::string OBHTMLTextExportObject::Navigation(Frame frame) const
{
    std::string links;
    const auto add = [&links](const std::string& link) { links += (links.empty() ? "" : " | ") + link; };
    if (frame == Frame::Foot)
        add(Link("#top", "top"));
    if (!mPreviousFileName.empty())
        add(Link(mPreviousFileName, "previous"));
    if (frame == Frame::Foot && !mNextFileName.empty())
        add(Link(mNextFileName, "next"));
    if (frame == Frame::Head)
        add(Link("#bottom", "bottom"));
    return "<center>\r[\r" + links + "]\r</center>\r";
}

std::string OBHTMLTextExportObject::ProductName() const
{
    const std::string name = OBStringUtil::EscapeMarkupText(OBOmbrelString(78));
    if (mLink == ProductLink::No)
        return name;
    return "<a href = \"" + OBStringUtil::EscapeMarkupAttribute(kMakerAddress) + "\">" + name + "</a>";
}
