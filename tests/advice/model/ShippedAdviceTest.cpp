/*
 * Checks the advice and glossary files that ship with the program in two independent ways. One
 * test rebuilds each file from its readable source through AdviceSource and compares the bytes, or
 * first writes them when the environment variable is set. The other loads the files through
 * obXMLFileClass and walks every link, checking that it sits on real words of its column and that
 * its target exists. Both run over the same table of file pairs, so a new mode is covered once it
 * is added there.
 */
#include "tests/support/TestPaths.h"
#include "advice/model/LinkType.h"
#include "advice/model/obXMLFileClass.h"
#include "platform/rbframework/RBString.h"
#include "tests/advice/model/AdviceSource.h"
#include "tests/advice/model/AdviceWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using advice::Document;
using advice::obXMLFileClass;
using advice::Page;

namespace {

// Each mode's advice file and glossary file, the start page first.
const std::pair<std::string, std::string> kModeFiles[] = {
    {"initORV.xml", "initglossary.xml"}, {"ScreenORV.xml", "ScreenGlossary.xml"},
    {"StageORV.xml", "StageGlossary.xml"}, {"TVORV.xml", "TVGlossary.xml"},
    {"wgaorv.xml", "wgaGlossary.xml"}, {"BioORV.xml", "BioGlossary.xml"},
};

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A function that returns a value cannot use ASSERT, so a failed load is recorded under the file's
// name and the document is returned as it stands.
Document Shipped(const std::string& name)
{
    obXMLFileClass file(name);
    EXPECT_TRUE(file.Init()) << name;
    Document document;
    EXPECT_TRUE(file.GetDocument(document)) << name;
    return document;
}

std::vector<Page::LinkRef> LinksOf(const Page& page)
{
    std::vector<Page::LinkRef> links;
    page.GetLinks(links);
    return links;
}

// The digit test comes before the conversion, so "-3" or "3a" is refused instead of being read as
// some number. The separate empty test is needed because an empty text has no wrong character to
// find.
bool NamesAPage(const Document& document, const std::string& id)
{
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos &&
           document.GetPage(RBString::ToInteger(RBString::Val(id))) != nullptr;
}

// Without a slash, and not "." or "..", the name can only mean an entry directly in the folder it
// is joined to.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The link starts a word of its column, and its words up to its length lie in that word's paragraph.
bool LiesInItsColumn(const Page& page, const advice::Link& link)
{
    const std::vector<AdviceWord> words = AdviceWords(page.GetText(link.GetColumn()));
    const auto first = std::find_if(words.begin(), words.end(), [&](const AdviceWord& word) {
        return RBString::Str(word.offset) == link.GetOffset();
    });
    // The column range has to be tested on its own, because GetText answers out-of-range columns
    // with the third text and a match there would prove nothing.
    if (first == words.end() || link.GetColumn() < 1 || link.GetColumn() > page.GetColumns())
        return false;
    // Words are joined with one space until the link's length is covered. For "red carpet" with
    // length 10, "red" gives 3, and adding a space and "carpet" gives 10, which ends the loop. A
    // link that would need a word from the next paragraph, or one past the end of the column,
    // fails.
    std::string stretch = first->text;
    for (auto next = first + 1; stretch.size() < std::stoul(link.GetLength()); ++next) {
        if (next == words.end() || next->paragraph != first->paragraph)
            return false;
        stretch += " " + next->text;
    }
    return true;
}

// When startValues is given, each link target is read as a start value whatever the link's type;
// otherwise the type decides which document or folder must hold the target.
void ExpectLinksSound(const std::string& name, const Document& advice, const Document& glossary,
                      const Document* startValues)
{
    for (int position = 0; position <= advice.GetUbound(); ++position) {
        const Page& page = *advice.GetPageByOffset(position);
        // Ids must equal positions because pages are looked up by id but links are added by
        // position; only when the two agree do both reach the same page.
        EXPECT_EQ(page.GetPageID(), RBString::Str(position)) << name;
        for (const Page::LinkRef& link : LinksOf(page)) {
            const std::string where = name + " page " + page.GetPageID() + " at " + link->GetOffset();
            EXPECT_TRUE(LiesInItsColumn(page, *link)) << where;
            const std::string& target = link->GetLinkToPage();
            if (startValues) {
                // Values 1 to 5 pass as they are, and larger ones name a page of startValues after
                // 100 is taken off: 103 becomes page 3. A value such as 50 becomes "-50", which
                // NamesAPage refuses for its minus sign.
                const int value = RBString::ToInteger(RBString::Val(target));
                EXPECT_TRUE((value >= 1 && value <= 5) || NamesAPage(*startValues, RBString::Str(value - 100)))
                    << where;
            } else if (link->GetType() == advice::kPageLink) {
                EXPECT_TRUE(NamesAPage(advice, target)) << where;
            } else if (link->GetType() == advice::kGlossaryLink) {
                EXPECT_TRUE(NamesAPage(glossary, target)) << where;
            } else if (link->GetType() == advice::kFileLink) {
                EXPECT_TRUE(IsPlainFileName(link->GetFilename())) << where;
                // Mode 4's links open PDF files of the advice's own folder, the others the sample scripts.
                const std::string folder = name == "wgaorv.xml" ? "Data/" : "Documents/";
                EXPECT_TRUE(std::filesystem::is_regular_file(
                    TestPaths::DataFolder() + "/../../resources/Orvalis/" + folder + link->GetFilename()))
                    << where;
            } else {
                EXPECT_TRUE(link->GetType() >= advice::kFirstTextStyle && link->GetType() <= advice::kLastTextStyle)
                    << where;
            }
        }
    }
}

} // namespace

// OMBREL_WRITE_ADVICE=1 (scripts/write-advice) writes the files from their source instead of comparing.
TEST(ShippedAdviceTest, TheFilesAreWrittenFromTheirSource)
{
    const bool writing = std::getenv("OMBREL_WRITE_ADVICE") != nullptr;
    for (const auto& [advice, glossary] : kModeFiles) {
        for (const std::string& name : {advice, glossary}) {
            // Drops the four characters of ".xml", so "initORV.xml" is built from "initORV.txt".
            const std::string stem = name.substr(0, name.size() - 4);
            const std::string written = AdviceSource::Write(
                Contents(TestPaths::DataFolder() + "/../../scripts/advice/" + stem + ".txt"), "1.0");
            const FolderItem shipped = obXMLFileClass::DataFolder().Child(name);
            if (writing)
                shipped.Write(written);
            // This runs after writing too, so a write that did not reach the disk whole fails
            // here.
            EXPECT_EQ(shipped.ReadAll(obXMLFileClass::kMaximumBytes), written) << name;
            // Restricts the output to ASCII, where the declared ISO-8859-1 and UTF-8 give the same
            // bytes.
            EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return c > 0 && c < 0x7F; }))
                << name;
        }
    }
}

TEST(ShippedAdviceTest, EveryLinkNamesWhatItsFileHolds)
{
    // Loaded ahead of the loop because the start page, first in the table, points into these pages
    // although their own entry comes last.
    const Document bio = Shipped("BioORV.xml");
    for (const auto& [name, glossaryName] : kModeFiles) {
        const Document advice = Shipped(name);
        const Document glossary = Shipped(glossaryName);
        EXPECT_GE(glossary.GetUbound(), 0) << glossaryName;
        ExpectLinksSound(name, advice, glossary, name == "initORV.xml" ? &bio : nullptr);
        // A glossary is passed as its own glossary, so its page links and its glossary links both
        // have to resolve within itself.
        ExpectLinksSound(glossaryName, glossary, glossary, nullptr);
    }
}
