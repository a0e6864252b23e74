// Writes one character's report of a script for the character export: the program installs the writer of its
// character report, and until it does the null writer writes nothing.
#pragma once

#include <memory>
#include <string>

class OBMultiPageText;
class OBSPText;

class OBCharacterReportWriter {
public:
    virtual ~OBCharacterReportWriter() = default;

    // The installed writer; the null writer until another is installed.
    static OBCharacterReportWriter& Get();
    // Null installs the null writer again.
    static void Install(std::unique_ptr<OBCharacterReportWriter> writer);

    // Writes the named character's report of the script into the target, with the report options the user last
    // chose.
    virtual void Write(const std::string& documentName, OBSPText& script, OBMultiPageText& target,
                       const std::string& character) = 0;
};

class OBNullCharacterReportWriter : public OBCharacterReportWriter {
public:
    void Write(const std::string&, OBSPText&, OBMultiPageText&, const std::string&) override {}
};
