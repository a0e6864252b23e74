// The tagging program's main window: the program's menu bar over an empty content, carrying out the File
// commands on the open script. Closing it ends the program.
#pragma once

#include "platform/rbframework/Window.h"
#include "tagging/shell/MainWindowCommands.h"

class MainWindow : public Window, public MainWindowCommands {
public:
    MainWindow();

    // The one main window, made and shown on first use.
    static MainWindow& Shared();

    void OpenOBXDocument() override;
    void OpenDroppedFile(const FolderItem& item) override;
    bool SaveOBXDocument() override;
    bool SaveOBXDocumentAs() override;
    bool CloseFile() override;
    void ImportTagFile() override;
    void ExportToZAZ(Document& document) override;
    void PreferencesTrigger() override;

protected:
    void Open() override;
    bool CancelClose(bool appQuitting) override;
    void Closed() override;

private:
    // The document's items of the menu bar for a document open, or none.
    void EnableMenus(bool noDocument);
    void ShowTitle();
};
