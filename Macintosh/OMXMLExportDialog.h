// An XML export that writes into the folder the user chose.
#pragma once

class OBDirectorySpec;

class OMXMLExportDialog {
public:
    virtual ~OMXMLExportDialog() = default;

    // Problems are shown to the user, not thrown.
    virtual void Export(const OBDirectorySpec& folder) = 0;
};
