/*
 * Carries out the one language choice the pane made, either by copying a dictionary from the
 * machine or by downloading a package. CarryOut goes through Attempt, which picks InstallDownload
 * or InstallLocal by the choice's kind and turns their exceptions into a failed result. The runner
 * is shared through mSetup, so a Cancel reaches the programs of a download and must be undone by
 * Resume before the runner is used again.
 */
#include "plugins/spellpane/SpellingInstallPlan.h"

#include "plugins/spellpane/LanguageInstaller.h"
#include "plugins/spellpane/PackageDownload.h"
#include "plugins/spellpane/SpellingStrings.h"

#include <QStringList>

#include <exception>
#include <utility>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

SpellingInstallPlan::SpellingInstallPlan(SpellingSetup setup, LanguageChoices::Choice choice)
    : mSetup(std::move(setup)), mChoice(std::move(choice))
{
}

QString SpellingInstallPlan::Summary() const
{
    const QString folder = Text(mSetup.userFolder.string());
    if (mChoice.kind == LanguageChoices::Kind::Download)
        return QStringLiteral("The package %1 will be downloaded, and its languages copied into %2.")
            .arg(Text(mChoice.name), folder);
    return QStringLiteral("The spelling language %1 will be copied into %2.").arg(mChoice.label, folder);
}

InstallerPlan::Result SpellingInstallPlan::CarryOut()
{
    // Attempt catches every std::exception, so a failed install also gets as far as the Resume
    // below.
    const Result result = Attempt();
    // A Cancel that came as this one ended does not stop the next install.
    mSetup.runner->Resume();
    return result;
}

void SpellingInstallPlan::Cancel()
{
    mSetup.runner->Cancel();
}

InstallerPlan::Result SpellingInstallPlan::Attempt() const
{
    try {
        // Either install returns only on success and throws otherwise, so the line after it can
        // report success without a check.
        const QString done = mChoice.kind == LanguageChoices::Kind::Download ? InstallDownload() : InstallLocal();
        return {true, done + QLatin1Char(' ') + SpellingStrings::Text("Restart")};
    } catch (const std::exception& error) {
        return {false, QString::fromStdString(error.what())};
    }
}

QString SpellingInstallPlan::InstallLocal() const
{
    LanguageInstaller(mSetup.userFolder).Install(LanguageSource(mSetup.machineRoot), mChoice.name);
    return QStringLiteral("The spelling language %1 is installed for you.").arg(Text(mChoice.name));
}

QString SpellingInstallPlan::InstallDownload() const
{
    // One package can bring several languages: with the bases de_AT and de_DE the message ends in
    // "de_AT, de_DE."
    const std::vector<std::string> bases =
        PackageDownload(*mSetup.runner, mSetup.userFolder, mSetup.scratchParent).Install(mChoice.name);
    QStringList names;
    for (const std::string& base : bases)
        names.append(Text(base));
    return QStringLiteral("From %1, these spelling languages are installed for you: %2.")
        .arg(Text(mChoice.name), names.join(QStringLiteral(", ")));
}
