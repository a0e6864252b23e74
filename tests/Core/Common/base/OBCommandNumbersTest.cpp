// The command numbers are named in one header, and neither the menu descriptions nor the code's lists of commands
// give a number it leaves unnamed.
#include "tests/support/TestPaths.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string SourceText(const std::string& path)
{
    std::ifstream in(TestPaths::DataFolder() + "/../../" + path);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Named {
    std::string name;
    std::int64_t number;
};

// The header's names as the source writes them, "inline constexpr std::int32_t kCmdX = N;" one a line.
std::vector<Named> HeaderNames()
{
    const std::string kLead = "inline constexpr std::int32_t ";
    std::istringstream header(SourceText("Core/Common/base/OBCommandNumbers.h"));
    std::vector<Named> names;
    for (std::string line; std::getline(header, line);) {
        const std::size_t equals = line.find(" = ");
        if (!line.starts_with(kLead) || equals == std::string::npos)
            continue;
        // Lists of numbers ("kCmds...[] = {...};") are no names.
        const std::string value = line.substr(equals + 3);
        if (std::isdigit(static_cast<unsigned char>(value.front())))
            names.push_back({line.substr(kLead.size(), equals - kLead.size()), std::stoll(value, nullptr, 0)});
    }
    return names;
}

std::map<std::int64_t, std::string> NameOfNumber()
{
    std::map<std::int64_t, std::string> names;
    for (const Named& named : HeaderNames())
        names.emplace(named.number, named.name);
    return names;
}

// The value of the key in the one-line JSON object, or empty.
std::string ValueOf(const std::string& object, const std::string& key)
{
    const std::string quoted = "\"" + key + "\": ";
    const std::size_t at = object.find(quoted);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + quoted.size();
    return object.substr(start, object.find_first_of(",}", start) - start);
}

// The menu items of Menus.json with a number of their own, one item a line: -1 leaves the number to the item's
// place in its menu, and a four-character command ("CLR!") is no command number.
std::vector<Named> MenuItemNumbers()
{
    std::istringstream menus(SourceText("resources/layouts/Menus.json"));
    std::vector<Named> items;
    for (std::string line; std::getline(menus, line);) {
        const std::string command = ValueOf(line, "command");
        if (!command.empty() && std::isdigit(static_cast<unsigned char>(command.front())))
            items.push_back({ValueOf(line, "text"), std::stoll(command)});
    }
    return items;
}

struct BareNumber {
    std::string where;
    std::string number;
};

// The text from an opening bracket at or after start up to its closing one.
std::string Bracketed(const std::string& text, std::size_t start)
{
    const std::size_t open = text.find_first_of("({", start);
    if (open == std::string::npos)
        return {};
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '(' || text[at] == '{' ? 1 : 0;
        depth -= text[at] == ')' || text[at] == '}' ? 1 : 0;
        if (depth == 0)
            return text.substr(open, at - open + 1);
    }
    return {};
}

bool IsNamePart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The list of commands that starts at `at`: what a command is among or within, or an array of commands that is
// defined there, not a parameter's type; empty when there is none.
std::string CommandListAt(const std::string& text, std::size_t at)
{
    if (text.compare(at, 2, "Is") == 0)
        return Bracketed(text, at);
    static const std::regex kDefined(R"([^;{}()]*>\s*\w+\s*=?\s*)");
    const std::size_t open = text.find('{', at);
    return open != std::string::npos && std::regex_match(text.begin() + at, text.begin() + open, kDefined)
               ? Bracketed(text, open)
               : std::string();
}

// The number a comparison of `command` at `at` compares it with, or empty.
std::string ComparedNumber(const std::string& text, std::size_t at)
{
    if (at > 0 && IsNamePart(text[at - 1]))
        return {};
    std::size_t next = text.find_first_not_of(' ', at + std::string_view("command").size());
    if (next == std::string::npos || std::string_view("=!<>").find(text[next]) == std::string_view::npos)
        return {};
    next = text.find_first_not_of("=!<> ", next);
    const std::size_t end = next == std::string::npos ? next : text.find_first_not_of("0123456789", next);
    if (end == next || end == std::string::npos || IsNamePart(text[end]) || text[end] == '.')
        return {};
    return text.substr(next, end - next);
}

// The number literals of the code's lists of commands: the arrays of commands, what a command is among or
// within, and what a command is compared with. 0 is no command.
std::vector<BareNumber> BareCommandNumbers(const std::string& path, const std::string& text)
{
    static const std::regex kNumber(R"((^|[^\w.'"])(\d+)(?![\w.]))");
    std::vector<BareNumber> found;
    const auto line = [&](std::size_t at) {
        return path + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
    };
    for (const std::string_view start : {"std::array<CommandT", "std::array<std::pair<CommandT", "IsAmong(command",
                                         "IsWithin(command"})
        for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
            const std::string items = CommandListAt(text, at);
            for (auto number = std::sregex_iterator(items.begin(), items.end(), kNumber);
                 number != std::sregex_iterator(); ++number)
                found.push_back({line(at), (*number)[2]});
        }
    for (std::size_t at = text.find("command"); at != std::string::npos; at = text.find("command", at + 1))
        if (const std::string number = ComparedNumber(text, at); !number.empty())
            found.push_back({line(at), number});
    std::erase_if(found, [](const BareNumber& bare) { return bare.number == "0"; });
    std::stable_sort(found.begin(), found.end(), [](const BareNumber& one, const BareNumber& other) {
        return std::stoi(one.where.substr(one.where.rfind(':') + 1)) <
               std::stoi(other.where.substr(other.where.rfind(':') + 1));
    });
    return found;
}

// The product's sources that carry commands, but the header that names them.
std::vector<std::string> CommandSources()
{
    const std::filesystem::path root = TestPaths::DataFolder() + "/../..";
    std::vector<std::string> sources;
    for (const char* folder : {"Core", "carbon-wrappers", "platform", "TxeText", "Common", "Macintosh"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h") &&
                entry.path().filename() != "OBCommandNumbers.h")
                sources.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    return sources;
}

} // namespace

TEST(OBCommandNumbers, TheCodeReadsCommandListsAsWritten)
{
    const std::string code = "constexpr std::array<CommandT, 3> kSome{kCmdSave, 1210, FourCC(\"HtB1\")};\n"
                             "constexpr std::array<std::pair<CommandT, Entry>, 2> kPairs{{{2600, Entry::Report}}};\n"
                             "if (IsAmong(command, {kCmdUndo, 1310}) || IsWithin(command, 1402, kCmdGoTo))\n"
                             "    return command == 5010 || command >= kCmdFind || Other(2510) || command != 0;\n";
    std::vector<std::string> numbers;
    for (const BareNumber& bare : BareCommandNumbers("code", code))
        numbers.push_back(bare.where + " " + bare.number);
    EXPECT_EQ(numbers, (std::vector<std::string>{"code:1 1210", "code:2 2600", "code:3 1310", "code:3 1402",
                                                 "code:4 5010"}));
}

TEST(OBCommandNumbers, EveryNumberInTheCodesCommandListsIsNamed)
{
    const std::vector<std::string> sources = CommandSources();
    ASSERT_GT(sources.size(), 100u);
    for (const std::string& source : sources)
        for (const BareNumber& bare : BareCommandNumbers(source, SourceText(source)))
            ADD_FAILURE() << bare.where << " lists the command " << bare.number << " by its number";
}

TEST(OBCommandNumbers, TheHeaderIsReadAsTheCompilerReadsIt)
{
    const std::map<std::int64_t, std::string> names = NameOfNumber();
    for (const auto& [number, name] : {std::pair<std::int64_t, const char*>{kCmdAbout, "kCmdAbout"},
                                       {cmd_Quit, "cmd_Quit"},
                                       {kCmdHighlight, "kCmdHighlight"},
                                       {kCmdShowToolbar, "kCmdShowToolbar"}}) {
        ASSERT_TRUE(names.contains(number)) << name;
        EXPECT_EQ(names.at(number), name);
    }
}

TEST(OBCommandNumbers, NoNumberHasTwoNames)
{
    std::map<std::int64_t, std::string> seen;
    for (const Named& named : HeaderNames()) {
        const auto [earlier, first] = seen.emplace(named.number, named.name);
        EXPECT_TRUE(first) << named.number << " is both " << earlier->second << " and " << named.name;
    }
}

TEST(OBCommandNumbers, EveryMenuItemNumberIsNamed)
{
    const std::map<std::int64_t, std::string> names = NameOfNumber();
    const std::vector<Named> items = MenuItemNumbers();
    ASSERT_FALSE(items.empty());
    for (const Named& item : items)
        EXPECT_TRUE(names.contains(item.number)) << "\"" << item.name << "\" carries " << item.number;
}
