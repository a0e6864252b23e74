/*
 * Compares the voices read from a data folder with those the eSpeak NG library lists, then checks
 * the reading rules on small folders written for the test. The library is loaded at run time and
 * serves as the reference. The folder class finds voices by spec or by name and reads files as
 * late as it can, which one test shows by changing a file between two calls.
 */
#include "platform/speech/SpeechVoiceFolder.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using VoiceRow = std::tuple<std::string, std::string, int, int>; // synthesiser voice, name, gender, age

// Keyed by spec, so two voices sharing a spec would merge into one row and the comparison with the
// library's list would fall short.
std::map<std::string, VoiceRow> Rows(const std::vector<SpeechVoice>& voices)
{
    std::map<std::string, VoiceRow> rows;
    for (const SpeechVoice& voice : voices)
        rows[voice.spec] = {voice.synthesizerVoice, voice.name, voice.gender, voice.age};
    return rows;
}

// The voices as the synthesiser lists them itself: its language voices, then its variants over American English.
std::vector<VoiceRow> SynthesizersOwnList()
{
    void* library = ::dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    // Without the library the list is empty, which the test reports as a failure instead of
    // comparing nothing.
    if (library == nullptr)
        return {};
    auto initializePath = reinterpret_cast<void (*)(const char*)>(::dlsym(library, "espeak_ng_InitializePath"));
    auto list = reinterpret_cast<const espeak_VOICE** (*)(espeak_VOICE*)>(::dlsym(library, "espeak_ListVoices"));
    // The library has to be told where its data lies before it can list anything. It is handed the
    // folder that contains the installed one.
    initializePath(SpeechVoiceFolder::Installed().parent_path().c_str());
    std::vector<VoiceRow> voices;
    // The list ends with a null pointer. Names are converted from UTF-8 to Mac OS Roman so that
    // they compare equal to the folder's.
    for (const espeak_VOICE** voice = list(nullptr); voice && *voice; ++voice)
        voices.emplace_back((*voice)->identifier, OBMacRoman::FromUTF8((*voice)->name).text, (*voice)->gender,
                            (*voice)->age);
    // Variants are left out of the plain list and come only when this language is asked for. The
    // other fields stay zero, so they filter nothing.
    espeak_VOICE variants{};
    variants.languages = "variant";
    for (const espeak_VOICE** voice = list(&variants); voice && *voice; ++voice) {
        const std::string identifier = (*voice)->identifier;
        // Turns "!v/f2" into "en-us+f2" by dropping the three leading characters, the form in
        // which the folder gives a variant over American English.
        if (identifier.starts_with("!v/"))
            voices.emplace_back("en-us+" + identifier.substr(3), OBMacRoman::FromUTF8((*voice)->name).text,
                                (*voice)->gender, (*voice)->age);
    }
    return voices;
}

} // namespace

TEST(SpeechVoiceFolder, LearnsTheVoicesTheSynthesizerListsItself)
{
    const auto own = SynthesizersOwnList();
    ASSERT_FALSE(own.empty());
    SpeechVoiceFolder folder;
    EXPECT_TRUE(folder.HasPhonemes());
    // Sets, because the two sides may list the voices in different orders.
    std::set<VoiceRow> expected(own.begin(), own.end());
    std::set<VoiceRow> learnt;
    std::set<std::string> names;
    for (const auto& [spec, row] : Rows(folder.Voices())) {
        learnt.insert(row);
        names.insert(std::get<1>(row));
        // Looking a spec up must lead to the same voice as the full listing.
        EXPECT_EQ(folder.Find(spec)->synthesizerVoice, std::get<0>(row));
    }
    EXPECT_EQ(learnt, expected);
    EXPECT_EQ(names.size(), learnt.size()) << "a name finds one voice, whatever the order of the search";
}

TEST(SpeechVoiceFolder, ReadsAVoiceFileOnlyWhenTheVoiceIsAskedAbout)
{
    const TemporaryFolder data;
    data.Write("phontab", "");
    data.Write("lang/gmw/en", "name English\nlanguage en\n");
    data.Write("voices/!v/f2", "name female2\nlanguage variant\ngender female\n");
    SpeechVoiceFolder folder(data.Path());
    // This name can be found from the variant's file, without opening the English one.
    const SpeechVoice* female = folder.FindNamed("female2");
    ASSERT_NE(female, nullptr);
    EXPECT_EQ(female->synthesizerVoice, "en-us+f2");

    // Written after the search: what the folder then tells shows that the search left the file unread.
    data.Write("lang/gmw/en", "name English (Later)\nlanguage en\n");
    // Listing all voices reads the remaining file, now with its second contents. Had the search
    // read it already, the earlier name would appear.
    const auto rows = Rows(folder.Voices());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::get<1>(rows.at(folder.FindNamed("English (Later)")->spec)), "English (Later)");
}

TEST(SpeechVoiceFolder, ReadsAVoiceFileAsTheSynthesizerDoes)
{
    struct Case {
        const char* why;
        std::string path;
        std::string contents;
        bool isVoice;
        std::string name;
        int gender;
        int age;
    };
    // Without a gender line a voice counts as male with age 0. The match on "female" decides
    // between 2 and 1, and an age is taken only when it follows the gender. A comment is cut at
    // its slashes and the space before them stays, hence "Delta ".
    const std::vector<Case> cases = {
        {"gender and age", "lang/a", "name Alpha\nlanguage aa\ngender female 70\n", true, "Alpha", 2, 70},
        {"a gender alone gives no age", "lang/b", "name Beta\nlanguage bb\ngender male\n", true, "Beta", 1, 0},
        {"any other gender is male", "lang/c", "name Gamma\nlanguage cc\ngender Male 30\n", true, "Gamma", 1, 30},
        {"comments and indented lines say nothing", "lang/d",
         "# name Hash\nname Delta // old name\n  name Indented\nlanguage dd\n", true, "Delta ", 1, 0},
        {"no language is no voice", "lang/e", "name Epsilon\n", false, "", 0, 0},
        {"a variant names the variant language", "voices/!v/f", "name Phi\nlanguage variant\n", true, "Phi", 1, 0},
        {"a variant without it is no voice", "voices/!v/g", "name Gee\nlanguage en\n", false, "", 0, 0},
        {"a voice named only by asking is not listed", "voices/mb/h", "name Mb\nlanguage en\n", false, "", 0, 0},
    };
    // All cases share one folder, so each needs its own path, and the files are written before the
    // folder is opened.
    const TemporaryFolder data;
    for (const Case& c : cases)
        data.Write(c.path, c.contents);
    SpeechVoiceFolder folder(data.Path());
    EXPECT_FALSE(folder.HasPhonemes());
    for (const Case& c : cases) {
        const std::string listedName = c.name.empty() ? std::string("none") : c.name;
        const SpeechVoice* voice = folder.FindNamed(c.isVoice ? c.name : listedName);
        // Stops the test on a mismatch, so the pointer is used only for a voice that was expected
        // and found.
        ASSERT_EQ(voice != nullptr, c.isVoice) << c.why;
        if (voice) {
            EXPECT_EQ(voice->gender, c.gender) << c.why;
            EXPECT_EQ(voice->age, c.age) << c.why;
        }
    }
    // Alpha, Beta, Gamma, Delta and Phi are the voices among the eight files. If one of the other
    // three were listed, the count would be higher.
    EXPECT_EQ(folder.Voices().size(), 5u);
}
