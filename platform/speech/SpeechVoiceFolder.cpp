#include "platform/speech/SpeechVoiceFolder.h"

#include "Core/Common/strings/OBMacRoman.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr char kCreator[] = "eSpk";
constexpr char kFolderName[] = "espeak-ng-data";
// Variants are no voices of their own: they are spoken over this language voice.
constexpr char kVariantBase[] = "en-us";
constexpr char kVariantFolder[] = "!v";
constexpr char kVariantLanguage[] = "variant";
// The synthesiser offers its alternative-synthesis voices only by asking for them by name.
constexpr char kAlternativeFolder[] = "mb";
// The synthesiser reads a voice file's lines in pieces of this many bytes, and keeps a name this long.
constexpr std::size_t kLineLength = 119;
constexpr std::size_t kNameLength = 79;

std::uint32_t VoiceCode(const std::string& synthesizerVoice)
{
    std::uint32_t hash = 2166136261u; // FNV-1a: stable across runs and installations
    for (unsigned char c : synthesizerVoice) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string VoiceSpec(const std::string& synthesizerVoice)
{
    const std::uint32_t code = VoiceCode(synthesizerVoice);
    std::string spec(kCreator, 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        spec += static_cast<char>((code >> shift) & 0xFF);
    return spec;
}

// A line as the synthesiser takes it: none when it starts a comment, trailing spaces gone, then cut at "//".
std::string StrippedLine(std::string line)
{
    if (!line.empty() && line.front() == '#')
        return {};
    while (line.size() > 1 && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    if (const std::size_t comment = line.find("//"); comment != std::string::npos)
        line.erase(comment);
    return line;
}

// The lines in the synthesiser's pieces: a longer line goes on as the next.
std::vector<std::string> Lines(std::istream& file)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        std::size_t at = 0;
        do {
            lines.push_back(StrippedLine(line.substr(at, kLineLength)));
            at += kLineLength;
        } while (at < line.size());
    }
    return lines;
}

// What a voice file tells: its name, languages (the first names the voice's own), gender and age.
struct VoiceFile {
    std::string name;
    std::vector<std::string> languages;
    int gender = 1;
    int age = 0;
};

// The synthesiser takes any word but "female", or none, for male.
int Gender(const std::string& word) { return word == "female" ? 2 : 1; }

VoiceFile ReadVoiceFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    VoiceFile voice;
    for (const std::string& line : Lines(file)) {
        // The synthesiser takes a line's first word up to the first space, so an indented line says nothing.
        if (line.empty() || std::isspace(static_cast<unsigned char>(line.front())))
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "name") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            voice.name = rest.substr(0, kNameLength);
        } else if (keyword == "language") {
            std::string language;
            words >> language;
            voice.languages.push_back(language);
        } else if (keyword == "gender") {
            std::string gender;
            int age = 0;
            if (words >> gender >> age)
                voice.age = age;
            voice.gender = Gender(gender);
        }
    }
    return voice;
}

} // namespace

fs::path SpeechVoiceFolder::Installed()
{
    std::error_code error;
    if (const char* data = std::getenv("ESPEAK_DATA_PATH")) {
        const fs::path folder = fs::path(data) / kFolderName;
        if (fs::is_directory(folder, error))
            return folder;
    }
    if (const char* home = std::getenv("HOME")) {
        const fs::path folder = fs::path(home) / kFolderName;
        if (::access(folder.c_str(), R_OK) == 0)
            return folder;
    }
    return OMBREL_SPEECH_DATA;
}

SpeechVoiceFolder::SpeechVoiceFolder(fs::path data) : mData(std::move(data)) {}

bool SpeechVoiceFolder::HasPhonemes() const
{
    std::error_code error;
    return fs::exists(mData / "phontab", error);
}

void SpeechVoiceFolder::List()
{
    if (std::exchange(mListed, true))
        return;
    ListFolder(mData / "voices" / kVariantFolder, mData / "voices");
    ListFolder(mData / "voices", mData / "voices");
    ListFolder(mData / "lang", mData / "lang");
}

void SpeechVoiceFolder::ListFolder(const fs::path& folder, const fs::path& root)
{
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const bool skipped = it->path() == root / kAlternativeFolder || it->path() == root / kVariantFolder;
        if (skipped && it->path() != folder)
            it.disable_recursion_pending();
        else if (it->is_regular_file(error))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    const bool variants = folder.filename() == kVariantFolder;
    for (const fs::path& file : files) {
        const std::string identifier = file.lexically_relative(root).generic_string();
        const std::string voice =
            variants ? std::string(kVariantBase) + "+" + file.lexically_relative(folder).generic_string() : identifier;
        mEntries.push_back({{VoiceSpec(voice), {}, voice, 0, 0}, file, variants});
    }
}

const SpeechVoice* SpeechVoiceFolder::Read(Entry& entry)
{
    if (!std::exchange(entry.read, true)) {
        const VoiceFile file = ReadVoiceFile(entry.file);
        const auto& languages = file.languages;
        const bool namesVariant = std::find(languages.begin(), languages.end(), kVariantLanguage) != languages.end();
        entry.isVoice = entry.variant ? namesVariant : !languages.empty() && languages.front() != kVariantLanguage;
        entry.voice.name = OBMacRoman::FromUTF8(file.name).text;
        entry.voice.gender = file.gender;
        entry.voice.age = file.age;
    }
    return entry.isVoice ? &entry.voice : nullptr;
}

const std::vector<SpeechVoice>& SpeechVoiceFolder::Voices()
{
    List();
    if (!std::exchange(mAllRead, true)) {
        for (Entry& entry : mEntries)
            if (const SpeechVoice* voice = Read(entry))
                mVoices.push_back(*voice);
    }
    return mVoices;
}

const SpeechVoice* SpeechVoiceFolder::Find(const std::string& spec)
{
    List();
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& entry) { return entry.voice.spec == spec; });
    return found == mEntries.end() ? nullptr : Read(*found);
}

const SpeechVoice* SpeechVoiceFolder::FindNamed(const std::string& name)
{
    List();
    for (Entry& entry : mEntries)
        if (const SpeechVoice* voice = Read(entry); voice && voice->name == name)
            return voice;
    return nullptr;
}
