// The command numbers are named in one header, and the menu descriptions give no number it leaves unnamed.
#include "tests/support/TestPaths.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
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

} // namespace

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
