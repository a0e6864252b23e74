// The tagging program's eleven user settings and their file: 24 bytes, big-endian, in groups of 12, 8 and 4
// bytes, the older files holding only the leading groups.
#pragma once

#include <cstdint>

class BinaryStream;

class PreferenceClass {
public:
    static constexpr const char* kFileName = "Ombrel Quendar Preferences";
    static constexpr std::int32_t kFileSize = 24;
    // The bounds a read value is brought within; the window's smallest size still shows every pane.
    static constexpr std::int32_t kLeastWindowWidth = 970;
    static constexpr std::int32_t kLeastWindowHeight = 480;
    static constexpr std::int32_t kLeastAutosaveInterval = 60 * 1000;
    static constexpr std::int32_t kMostAutosaveInterval = 60 * 60 * 1000;

    // The defaults, the window's size from the program's smallest.
    PreferenceClass(std::int32_t minWidth, std::int32_t minHeight);

    // The eleven fields in file order, each window bound in its low 16 bits.
    void Write(BinaryStream& stream) const;
    // Only whole groups are read: a group cut short keeps its defaults, and what follows the last group is
    // passed over. A flag other than 1 reads 0; a window size or interval out of bounds takes the nearest bound.
    void Read(BinaryStream& stream);

    std::int32_t SearchPref = 0;
    std::int32_t ConfirmPref = 0;
    std::int32_t MainWindowWidth;
    std::int32_t MainWindowHeight;
    std::int32_t MainWindowLeft = 0;
    std::int32_t MainWindowTop = 0;
    std::int32_t Autosave = 0;
    std::int32_t AutosaveType = 0;
    std::int32_t AutosaveInterval = kLeastAutosaveInterval;
    std::int32_t AutoTagChars = 1;
    std::int32_t AutoTagInAction = 1;

private:
    void ReadWindowGroup(BinaryStream& stream);
    void ReadAutosaveGroup(BinaryStream& stream);
    void ReadAutoTagGroup(BinaryStream& stream);
};
