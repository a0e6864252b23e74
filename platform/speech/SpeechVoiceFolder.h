// The voices installed in the speech synthesiser's data folder, learnt from the folder itself so that listing them
// starts no synthesiser: its language voices, and its variants, which speak over American English. The folder is
// listed once; a voice's file is read only when its name, gender or age is first wanted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct SpeechVoice {
    std::string spec; // 8 bytes: the creator code, then the voice code (big-endian)
    std::string name;
    std::string synthesizerVoice;
    int gender = 0; // 0 not given, 1 male, 2 female
    int age = 0;    // 0 not given
};

class SpeechVoiceFolder {
public:
    // The folder as the synthesiser finds it: under $ESPEAK_DATA_PATH, else under the home folder, else the one
    // installed with it.
    static std::filesystem::path Installed();
    explicit SpeechVoiceFolder(std::filesystem::path data = Installed());

    const std::filesystem::path& Data() const { return mData; }
    // Whether the synthesiser's phoneme data is there.
    bool HasPhonemes() const;

    // Every voice, in the folder's order; reads every voice file once.
    const std::vector<SpeechVoice>& Voices();
    // Null when no voice answers to it; reads that voice's file alone.
    const SpeechVoice* Find(const std::string& spec);
    // The first voice of that name in the folder's order, or null; reads files only until it is found.
    const SpeechVoice* FindNamed(const std::string& name);

private:
    struct Entry {
        SpeechVoice voice;
        std::filesystem::path file;
        bool variant = false;
        bool read = false;
        bool isVoice = false;
    };

    void List();
    void ListFolder(const std::filesystem::path& folder, const std::filesystem::path& root);
    // Null when the file, once read, is no voice.
    const SpeechVoice* Read(Entry& entry);

    std::filesystem::path mData;
    std::vector<Entry> mEntries;
    bool mListed = false;
    bool mAllRead = false;
    std::vector<SpeechVoice> mVoices;
};
