/*
 * Builds the language list from the dictionaries in the machine's tree and from what two package
 * queries say. Read lays out the rows: first the fixed "None", then one per dictionary base, then
 * one per name from DownloadablePackages. That helper subtracts what dpkg-query reports as
 * installed from what apt-cache knows. When apt-cache fails, the list ends after the machine's
 * rows and no error is raised.
 */
#include "plugins/spellpane/LanguageChoices.h"

#include "plugins/spellpane/SpellingNames.h"
#include "platform/spelling/LanguageName.h"

#include <algorithm>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// apt may rebuild its caches while it answers.
const ProgramRunner::Limits kListLimits{60s, 4 << 20, std::uint64_t(512) << 20};
// Narrows the apt-cache query and, with a star behind it, the dpkg-query one, so both sides of the
// subtraction cover the same names.
const std::string kPackagePrefix = "hunspell-";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The packages dpkg has installed, from lines of "name status".
std::set<std::string> InstalledPackages(ProgramRunner& runner)
{
    std::set<std::string> installed;
    // dpkg-query fails when no package matches, and still says what it knows.
    const ProgramRunner::Result result =
        runner.Run({"dpkg-query", "-W", "-f=${Package} ${db:Status-Abbrev}\\n", kPackagePrefix + "*"}, {}, kListLimits);
    // The exit code is left out of the test on purpose. An empty set here means that no known
    // package is filtered out.
    if (!result.finished)
        return installed;
    for (const std::string& line : Lines(result.output)) {
        // In "hunspell-fr ii " the blank is at 11 and the status starts at 12. A package removed
        // with its settings left behind reads "rc" and does not count as installed.
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos && line.compare(blank + 1, 2, "ii") == 0)
            installed.insert(line.substr(0, blank));
    }
    return installed;
}

QString StatusMark(bool installed)
{
    return installed ? QStringLiteral(" (installed)") : QString();
}

} // namespace

std::vector<LanguageChoices::Choice> LanguageChoices::Read(const LanguageSource& machine, ProgramRunner& runner,
                                                           const std::set<std::string>& installed)
{
    std::vector<Choice> choices{{Kind::None, {}, QStringLiteral("None"), false}};
    for (const std::string& base : machine.Bases()) {
        // The caller's set mixes dictionary bases and package names; here it is asked for a base,
        // in the loop below for a package.
        const bool done = installed.contains(base);
        choices.push_back({Kind::Local, base, LocalLabel(base) + StatusMark(done), done});
    }
    for (const std::string& package : DownloadablePackages(runner)) {
        const bool done = installed.contains(package);
        const QString mark = done ? StatusMark(done) : QStringLiteral(" (download)");
        choices.push_back({Kind::Download, package, QString::fromStdString(package) + mark, done});
    }
    return choices;
}

QString LanguageChoices::LocalLabel(const std::string& base)
{
    const std::string language = LanguageName::Of(base);
    // Getting the base back unchanged is taken to mean that no language name was found.
    if (language == base)
        return QString::fromStdString(base);
    return QStringLiteral("%1 — %2").arg(QString::fromStdString(base), QString::fromStdString(language));
}

std::vector<std::string> LanguageChoices::DownloadablePackages(ProgramRunner& runner)
{
    std::vector<std::string> packages;
    const ProgramRunner::Result known = runner.Run({"apt-cache", "pkgnames", kPackagePrefix}, {}, kListLimits);
    // Stops before dpkg is asked, since there would be nothing to subtract from.
    if (!known.Succeeded())
        return packages;
    const std::set<std::string> installed = InstalledPackages(runner);
    for (const std::string& name : Lines(known.output))
        if (name.starts_with(kPackagePrefix) && SpellingNames::IsPackageName(name) && !installed.contains(name))
            packages.push_back(name);
    // Sorting comes first because unique drops only neighbours that are equal.
    std::sort(packages.begin(), packages.end());
    packages.erase(std::unique(packages.begin(), packages.end()), packages.end());
    return packages;
}
