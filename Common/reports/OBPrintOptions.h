// The choices with which a script prints, kept in the preferences between sessions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The numbers are the stored ones.
enum class OBPrintWhichPages : std::int32_t { All = 0, Odd = 1, Even = 2 };
enum class OBPrintRevisionPages : std::int32_t { All = 0, OneSet = 1, Revised = 2, Unrevised = 3 };

// A plain record: a copy takes every field. Seven fields have a preference of their own; the
// selected revision, the sides-to-top flag and the scene-range flag live only in memory and are
// cleared whenever the record is read from the preferences.
class OBPrintOptions {
public:
    // The one record the print code, the PDF export and the print dialogs share; it reads the
    // preferences once, at first use, and sees later changes only through its own setters.
    static OBPrintOptions& Get();

    // Cleared, then read from the preferences.
    OBPrintOptions();

    // Every option off, both choices at All, both strings empty.
    void Clear();
    // Clears, then reads the seven stored fields; a key that is absent, holds another kind of
    // value or an unknown choice number leaves its field cleared.
    void ReadFromPreferences();
    // Throws OBFileException when the preferences cannot be written.
    void WriteToPreferences() const;

    bool GetPrintBackwards() const { return mPrintBackwards; }
    void SetPrintBackwards(bool backwards) { mPrintBackwards = backwards; }
    bool GetPrintColoredRevisions() const { return mPrintColoredRevisions; }
    void SetPrintColoredRevisions(bool colored) { mPrintColoredRevisions = colored; }
    OBPrintWhichPages GetPrintWhichPages() const { return mPrintWhichPages; }
    void SetPrintWhichPages(OBPrintWhichPages pages) { mPrintWhichPages = pages; }
    OBPrintRevisionPages GetPrintRevisionSet() const { return mPrintRevisionSet; }
    void SetPrintRevisionSet(OBPrintRevisionPages pages) { mPrintRevisionSet = pages; }
    // The revision set that OneSet prints, by name.
    std::string GetSelectedRevision() const { return mSelectedRevision; }
    void SetSelectedRevision(const std::string& name) { mSelectedRevision = name; }
    bool GetPrintTitlePage() const { return mPrintTitlePage; }
    void SetPrintTitlePage(bool titlePage) { mPrintTitlePage = titlePage; }
    bool GetPrintColoredText() const { return mPrintColoredText; }
    void SetPrintColoredText(bool colored) { mPrintColoredText = colored; }
    // The character whose sides alone print; empty when every page prints.
    std::string GetCharacterSides() const { return mCharacterSides; }
    void SetCharacterSides(const std::string& name) { mCharacterSides = name; }
    bool GetCharSidesToTopOfPage() const { return mCharSidesToTopOfPage; }
    void SetCharSidesToTopOfPage(bool toTop) { mCharSidesToTopOfPage = toTop; }
    // The pages to print were typed as a range of scenes.
    bool GetSceneRangeOverride() const { return mSceneRangeOverride; }
    void SetSceneRangeOverride(bool sceneRange) { mSceneRangeOverride = sceneRange; }

    // The stored colour choices alone, read at each call: drawing asks for each run of text it prints.
    static bool ReadPrintColoredText();
    static bool ReadPrintColoredRevisions();
    // While a job lives the choices are read once, at its start, not at each of its runs; jobs may nest.
    class StHeldColorChoices {
    public:
        StHeldColorChoices();
        ~StHeldColorChoices();
        StHeldColorChoices(const StHeldColorChoices&) = delete;
        StHeldColorChoices& operator=(const StHeldColorChoices&) = delete;

        struct Choices {
            bool text = false;
            bool revisions = false;
        };

    private:
        std::optional<Choices> mOuter;
    };

    // Whether the format assistant runs before printing, and whether the user is asked first;
    // read and written at each call, true while never set.
    static bool GetRunFormatAssistant();
    static void SetRunFormatAssistant(bool run);
    static bool GetRunFormatAssistantAsk();
    static void SetRunFormatAssistantAsk(bool ask);

private:
    bool mPrintBackwards = false;
    bool mPrintColoredRevisions = false;
    OBPrintWhichPages mPrintWhichPages = OBPrintWhichPages::All;
    OBPrintRevisionPages mPrintRevisionSet = OBPrintRevisionPages::All;
    std::string mSelectedRevision;
    bool mPrintTitlePage = false;
    bool mPrintColoredText = false;
    std::string mCharacterSides;
    bool mCharSidesToTopOfPage = false;
    bool mSceneRangeOverride = false;
};
