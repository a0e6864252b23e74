// An XML export that writes into the folder the user chose.
#pragma once

#include <exception>
#include <string>

class OBDirectorySpec;

class OMXMLExportDialog {
public:
    virtual ~OMXMLExportDialog() = default;

    // Problems are shown to the user, not thrown.
    virtual void Export(const OBDirectorySpec& folder) = 0;

protected:
    // What could not be written, with the reason beneath.
    static void ShowFailure(const std::string& message, const std::exception& error);
};
