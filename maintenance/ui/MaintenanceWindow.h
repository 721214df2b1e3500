#pragma once

#include "maintenance/Maintenance.h"

#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vantora {

class DesignArea;
class SettingsStore;

// The maintenance window frmSGDE2, shown modally from the main window's
// "&Languages". It shows the state of its core and turns every click, keystroke
// and scroll into one call of it. Its close box acts as "Back".
class MaintenanceWindow : public QDialog
{
    Q_OBJECT
public:
    // The settings remember the columns of the last price list imported.
    MaintenanceWindow(Maintenance& core, SettingsStore& settings, QWidget* parent = nullptr);

    Maintenance& core() { return m_core; }

    // The menu entry "&Languages": BLNKALL, then the window is shown modally.
    void openModal();
    // Shows the core's state in the controls.
    void render();
    // Shows the captions of the working language.
    void renderCaptions();

public slots:
    // The close box and Escape: "Back".
    void reject() override;

protected:
    // The window's own texts follow the program's language; its captions come
    // from the catalogue.
    void changeEvent(QEvent* event) override;

private:
    void build();
    void buildTopRow(QWidget* canvas);
    void buildTextEditor(QWidget* canvas);
    void buildDescriptionEditor(QWidget* canvas);
    void buildPriceConversion(QWidget* canvas);
    void connectControls();
    // The window's own texts in the program's language.
    void retranslate();
    // Runs one call of the core, then shows the result.
    template <class Call> void act(Call call);
    // cmdImportPrices: the import's own window over the maintenance window.
    void importPrices();

    Maintenance& m_core;
    SettingsStore& m_settings;
    DesignArea* m_area = nullptr;
    bool m_rendering = false;
    int m_focusShown = 0;
    int m_listFills = 0;

    std::array<QPushButton*, 4> m_top{}; // Command1 to Command4
    QListWidget* m_List1 = nullptr;
    QGroupBox* m_Frame4 = nullptr;
    std::array<QRadioButton*, 5> m_options{};

    QGroupBox* m_Frame3 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLineEdit* m_Text3 = nullptr;
    QPushButton* m_Command5 = nullptr;
    QPushButton* m_Command6 = nullptr;
    QScrollBar* m_HScroll1 = nullptr;
    QLineEdit* m_Text6 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLineEdit* m_Text4 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLineEdit* m_Text5 = nullptr;
    QListWidget* m_List2 = nullptr;

    QGroupBox* m_Frame2 = nullptr;
    QLabel* m_Label7 = nullptr;
    QLabel* m_Label8 = nullptr;
    std::array<QLineEdit*, 3> m_masterLines{}; // Text9 to Text11
    std::array<QLineEdit*, 3> m_lines{};       // Text13 to Text15
    QLineEdit* m_Text17 = nullptr;
    QScrollBar* m_HScroll2 = nullptr;

    QGroupBox* m_Frame1 = nullptr;
    QLabel* m_Label5 = nullptr;
    QLabel* m_Label6 = nullptr;
    std::array<QLineEdit*, 5> m_Text7{};
    std::array<QLineEdit*, 5> m_Text8{};
    QScrollBar* m_VScroll1 = nullptr;
    QLabel* m_Label12 = nullptr;
    QLineEdit* m_Text12 = nullptr;
    QPushButton* m_Command7 = nullptr;
    QPushButton* m_Command8 = nullptr;
    QPushButton* m_Command9 = nullptr;
    QPlainTextEdit* m_Text16 = nullptr;
    QPushButton* m_cmdImportPrices = nullptr;
};

} // namespace vantora
