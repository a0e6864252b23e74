// What the shell asks of the tagging program's main window: the File menu's commands and the preferences'
// effect on it. The shell never reaches the window otherwise.
#pragma once

class Document;
class FolderItem;

class MainWindowCommands {
public:
    virtual ~MainWindowCommands() = default;

    // Asks for a script and opens it.
    virtual void OpenOBXDocument() = 0;
    // Opens the script handed to the program, as a drop does.
    virtual void OpenDroppedFile(const FolderItem& item) = 0;
    // True when saved, or when no script is open.
    virtual bool SaveOBXDocument() = 0;
    virtual bool SaveOBXDocumentAs() = 0;
    // False when the user kept the script open.
    virtual bool CloseFile() = 0;
    virtual void ImportTagFile() = 0;
    virtual void ExportToZAZ(Document& document) = 0;
    // Applies the preferences to the autosave timer.
    virtual void PreferencesTrigger() = 0;
    // Told at every change of the open document's modified flag.
    virtual void DocumentDirtyDidChange(bool dirty) = 0;
    // Where the window stands on the screen: the dialogs open there.
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
};
