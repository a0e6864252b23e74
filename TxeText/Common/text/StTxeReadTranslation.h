// Collects, for one read of an engine document, whether characters had to be converted from another character
// set. Reads nest; each sees only its own conversions.
#pragma once

class StTxeReadTranslation {
public:
    StTxeReadTranslation();
    ~StTxeReadTranslation();
    StTxeReadTranslation(const StTxeReadTranslation&) = delete;
    StTxeReadTranslation& operator=(const StTxeReadTranslation&) = delete;

    bool WasTranslated() const { return mTranslated; }
    // Tells the innermost read in progress; nothing outside a read.
    static void NoteTranslated();

private:
    StTxeReadTranslation* mOuter;
    bool mTranslated = false;
};
