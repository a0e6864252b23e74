// What the language pane's tests share: a machine tree of fixture dictionaries, the user's folders in a private
// temporary folder, and a runner that records what would have run and answers as told.
#pragma once

#include "plugins/spellpane/LimitedProgramRunner.h"
#include "plugins/spellpane/ProgramRunner.h"
#include "plugins/spellpane/SpellingSetup.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Gives each test a throwaway machine to work on and a log of the programs it would have run.
// RecordingRunner::Run logs the call, then passes it to the answer filed under the program's name,
// or reports success with no output. SpellingFixture writes the dictionaries and the scratch
// parent but not the user's folder, so a test can tell whether an install touched it. Setup hands
// the same runner to the code under test that Runner gives the test.
class RecordingRunner : public ProgramRunner {
public:
    struct Call {
        std::vector<std::string> arguments;
        std::filesystem::path folder;
    };
    using Answer = std::function<Result(const std::vector<std::string>&, const std::filesystem::path&)>;

    Result Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder, const Limits&) override
    {
        // Logged before the answer runs, so a call whose answer blocks or fails is on the list
        // too.
        calls.push_back({arguments, folder});
        // front() needs at least the program's name in arguments.
        const auto found = answers.find(arguments.front());
        if (found != answers.end())
            return found->second(arguments, folder);
        return {true, 0, {}, {}};
    }

    // No lock guards this list: when the runner is used on another thread, read or clear it only
    // after that work has ended.
    std::vector<Call> calls;
    // By program; a program without an answer succeeds and says nothing.
    std::map<std::string, Answer> answers;
};

class SpellingFixture {
public:
    SpellingFixture() : mRunner(std::make_shared<RecordingRunner>())
    {
        // English has a thesaurus beside its pair; German below has the pair alone.
        Machine("usr/share/hunspell/en_GB.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
        Machine("usr/share/hunspell/en_GB.dic", "2\ncolour\nflavour\n");
        Machine("usr/share/mythes/th_en_GB_v2.idx", "UTF-8\n1\ncolour|0\n");
        Machine("usr/share/mythes/th_en_GB_v2.dat", "UTF-8\ncolour|1\n-|hue|shade\n");
        Machine("usr/share/hunspell/de_DE.aff", "SET UTF-8\n");
        Machine("usr/share/hunspell/de_DE.dic", "1\nFarbe\n");
        std::filesystem::create_directories(ScratchParent());
    }

    std::filesystem::path MachineRoot() const { return std::filesystem::path(mTemporary.Path()) / "machine"; }
    std::filesystem::path UserFolder() const
    {
        return std::filesystem::path(mTemporary.Path()) / "data" / "ombrel" / "Spelling and Thesaurus";
    }
    std::filesystem::path ScratchParent() const { return std::filesystem::path(mTemporary.Path()) / "scratch"; }
    SpellingSetup Setup() const { return {MachineRoot(), UserFolder(), ScratchParent(), mRunner}; }
    // Const, yet the runner can be changed through it, because the pointer's constness does not
    // reach what it points to. Const helpers in the tests rely on this.
    RecordingRunner& Runner() const { return *mRunner; }
    const TemporaryFolder& Temporary() const { return mTemporary; }

    std::string Machine(const std::string& path, const std::string& contents) const
    {
        return mTemporary.Write("machine/" + path, contents);
    }
    std::string Record() const { return TemporaryFolder::Read((UserFolder() / ".record").string()); }

private:
    TemporaryFolder mTemporary;
    std::shared_ptr<RecordingRunner> mRunner;
};
