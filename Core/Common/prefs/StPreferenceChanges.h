// Settings changed together reach the settings file together: while the guard lives every change
// stays in memory, and Commit writes them in one rewrite. Without Commit, the settings are as they
// were when the guard was made.
#pragma once

class StPreferenceChanges {
public:
    StPreferenceChanges();
    ~StPreferenceChanges();
    StPreferenceChanges(const StPreferenceChanges&) = delete;
    StPreferenceChanges& operator=(const StPreferenceChanges&) = delete;

    // Throws OBFileException saying why when the settings cannot be written; they are then as
    // they were when the guard was made, and the file is untouched.
    void Commit();

private:
    bool mOpen = true;
};
