// The script options panel of the print dialog: one object is both the plug-in and the one panel it offers, for a
// script's print dialog only. Every control writes its job value as it changes.
#pragma once

#include "platform/qt-hosts/PrintDialogExtension.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

class printpane : public QObject, public PrintDialogExtension, public PrintDialogPanel {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OMBREL_PRINT_DIALOG_EXTENSION_IID)
    Q_INTERFACES(PrintDialogExtension)

public:
    QList<PrintDialogPanel*> PanelsFor(const QString& dialogType, PrintDialogHost& host) override;

    QString Name() const override;
    QString Kind() const override;
    QWidget* View() override;
    void WillShow() override {}
    bool ShouldHide() override { return true; }
    QVariantMap SummaryInfo() const override { return {}; }
    bool RestoreValues() override;
    bool SaveValues() override;

private:
    void BuildAccessory();
    void ShowStoredRangeChoice();
    void ConnectActions();
    // Each check box with its key.
    std::array<std::pair<QCheckBox*, const char*>, 6> CheckBoxes() const;
    void RestoreCheckBoxes();
    void RestoreCharacters();
    void AddRevisions();
    void Write(const char* key, const QVariant& value);
    QVariant Read(const char* key) const;

    // Control actions.
    void CustomPageRange();
    void CustomSceneRange();
    void OddOrEvenPage();
    void CharacterSide();
    void RevisionSet();
    void PagesOrScenesChange();
    // A range field's first edit selects its range and empties the other field.
    void ControlTextDidBeginEditing(int tag);
    void UpdatePagesOrScenesRadio(int tag);

    QLineEdit* mCustomPageRange = nullptr;
    QComboBox* mOddOrEventPages = nullptr;
    QComboBox* mCharacterName = nullptr;
    QComboBox* mRevisions = nullptr;
    QCheckBox* mTopOfPage = nullptr;
    QButtonGroup* mRevisionRadio = nullptr;
    QCheckBox* mTitlePage = nullptr;
    QCheckBox* mRevisionInColor = nullptr;
    QCheckBox* mTextInColor = nullptr;
    QCheckBox* mBackToFront = nullptr;
    QCheckBox* mFormatScan = nullptr;
    QLineEdit* mCustomSceneRange = nullptr;
    QButtonGroup* mPagesOrScenes = nullptr;
    // The dialog takes the view and deletes it with itself; the next dialog gets a new one.
    QPointer<QWidget> mView;
    PrintDialogHost* mHostInfo = nullptr;
};
