// The report of one character of a script: the program installs the report it offers, and until it does the null
// report writes nothing.
#pragma once

#include <memory>
#include <string>

class OBSPText;
class OBTxeText;

class OBCharacterReport {
public:
    virtual ~OBCharacterReport() = default;

    // The installed report; the null report until another is installed.
    static OBCharacterReport& Get();
    // Null installs the null report again.
    static void Install(std::unique_ptr<OBCharacterReport> report);

    // Writes the named character's report of the script into the target, with the report options the user last
    // chose.
    virtual void Write(const std::string& documentName, OBSPText& script, OBTxeText& target,
                       const std::string& character) = 0;
};

class OBNullCharacterReport : public OBCharacterReport {
public:
    void Write(const std::string&, OBSPText&, OBTxeText&, const std::string&) override {}
};
