// The shipped advice files' readable source, written out through the data file's authoring operations so
// that no offset is counted by hand. A file's source: "#" comment lines; "== title" starts the next page
// (ids 0, 1, 2... in order); "--" starts its next column (its first one too); every other line is a paragraph.
// "[words](target)" marks a link on words that start a word: target "p3" leads to page 3 (on the start page,
// the value 3), "g2" to glossary entry 2, "s4" draws the words in style 4, "f:Name.pdf" opens that file.
#pragma once

#include "advice/model/LinkType.h"
#include "advice/model/obXMLFileClass.h"
#include "platform/rbframework/RBString.h"
#include "tests/advice/model/AdviceWords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

class AdviceSource {
public:
    // The data file's bytes for the source; a mark that does not start a word fails the test.
    static std::string Write(const std::string& source, const std::string& version)
    {
        AdviceSource parsed(source);
        advice::obXMLFileClass file("source");
        EXPECT_EQ(file.Read("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Root><AppInfo><Application>Orvalis"
                            "</Application><Version>" + version + "</Version><LastPageID>-1</LastPageID></AppInfo>"
                            "<Document></Document></Root>\n"), "");
        advice::Document unused;
        file.GetDocument(unused);
        for (const SourcePage& page : parsed.mPages)
            parsed.AddTo(file, page);
        return file.GetXMLString();
    }

private:
    struct Mark {
        std::size_t position;
        std::size_t length;
        std::string target;
    };
    struct SourceColumn {
        std::string text;
        std::vector<Mark> marks;
    };
    struct SourcePage {
        std::string title;
        std::vector<SourceColumn> columns;
    };

    explicit AdviceSource(const std::string& source)
    {
        std::istringstream lines(source);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            if (line.rfind("== ", 0) == 0) {
                mPages.push_back({line.substr(3), {}});
                continue;
            }
            std::vector<SourceColumn>& columns = mPages.back().columns;
            if (line == "--" || columns.empty())
                columns.emplace_back();
            if (line != "--")
                AddParagraph(columns.back(), line);
        }
    }

    static void AddParagraph(SourceColumn& column, const std::string& line)
    {
        if (!column.text.empty())
            column.text += '\n';
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::size_t middle = line[i] == '[' ? line.find("](", i) : std::string::npos;
            if (middle == std::string::npos) {
                column.text += line[i];
                continue;
            }
            const std::size_t end = line.find(')', middle);
            const std::string words = line.substr(i + 1, middle - i - 1);
            column.marks.push_back({column.text.size(), words.size(), line.substr(middle + 2, end - middle - 2)});
            column.text += words;
            i = end;
        }
    }

    void AddTo(advice::obXMLFileClass& file, const SourcePage& page) const
    {
        const auto& c = page.columns;
        if (c.size() == 1)
            file.AddPage(page.title, c[0].text);
        else if (c.size() == 2)
            file.AddPage(page.title, c[0].text, c[1].text);
        else
            file.AddPage(page.title, c[0].text, c[1].text, c[2].text);
        const std::string id = RBString::Str(file.GetLastPageID());
        for (std::size_t column = 0; column < c.size(); ++column) {
            for (const Mark& mark : c[column].marks)
                AddLink(file, id, static_cast<int>(column) + 1, c[column].text, mark);
        }
    }

    static void AddLink(advice::obXMLFileClass& file, const std::string& id, int column, const std::string& text,
                        const Mark& mark)
    {
        int offset = -1;
        for (const AdviceWord& word : AdviceWords(text)) {
            if (word.position == mark.position)
                offset = word.offset;
        }
        EXPECT_GE(offset, 0) << "a mark inside a word on page " << id << ": " << mark.target;
        const std::string length = RBString::Str(static_cast<int>(mark.length));
        const std::string value = mark.target.substr(1);
        switch (mark.target[0]) {
        case 'p':
            return file.AddLink(id, RBString::Str(offset), length, value, advice::kPageLink, column);
        case 'g':
            return file.AddLink(id, RBString::Str(offset), length, value, advice::kGlossaryLink, column);
        case 's':
            return file.AddLink(id, RBString::Str(offset), length, "", RBString::ToInteger(RBString::Val(value)),
                                column);
        case 'f':
            return file.AddLink(id, RBString::Str(offset), length, "", advice::kFileLink, column, value.substr(1));
        default:
            ADD_FAILURE() << "an unknown mark on page " << id << ": " << mark.target;
        }
    }

    std::vector<SourcePage> mPages;
};
