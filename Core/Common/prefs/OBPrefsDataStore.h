// Whole stream objects kept among the settings under four-letter keys ("AppP", "RcnT", ...),
// each as the bytes of one object frame.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <string>

class OBStreamObject;

class OBPrefsDataStore : public OBAbstractSingleton<OBPrefsDataStore> {
public:
    // The installed store; the one over OBPreference is installed on first use when none was.
    static OBPrefsDataStore& Get();

    // False, and the object untouched, when the key holds no bytes; false also when they are
    // damaged: the object keeps its values and the user is told. Fields the stored frame lacks
    // keep their values.
    virtual bool Read(OBStreamObject& object, const std::string& key) = 0;
    // Throws OBFileException when the settings cannot be written.
    virtual void Write(const OBStreamObject& object, const std::string& key) = 0;
};

class OBPreferenceDataStore : public OBPrefsDataStore {
public:
    bool Read(OBStreamObject& object, const std::string& key) override;
    void Write(const OBStreamObject& object, const std::string& key) override;
};
