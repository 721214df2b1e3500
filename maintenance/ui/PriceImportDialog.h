#pragma once

#include "maintenance/PriceImport.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vantora {

class DesignArea;
class PriceImportModel;

// "Import Price List" (frmImportPrices), opened by cmdImportPrices of the
// price conversion: the price list chosen, the format it was read in (each
// choice marked where it was detected), the part code and price columns, the
// preview of every row with its flags, and Apply, Undo Last Import and Close.
// After Apply or Undo the report takes the preview's place. It shows the state
// of its import and turns every choice and click into one call of it.
class PriceImportDialog : public QDialog
{
    Q_OBJECT
public:
    PriceImportDialog(std::unique_ptr<PriceImport> import, QWidget* parent = nullptr);
    ~PriceImportDialog() override;

    PriceImport& import() { return *m_import; }
    // Shows the import's state in the controls.
    void render();

private:
    void build();
    template <class Call> void act(Call call);
    void chooseFormat();

    std::unique_ptr<PriceImport> m_import;
    DesignArea* m_area = nullptr;
    PriceImportModel* m_model = nullptr;
    bool m_rendering = false;

    QLineEdit* m_file = nullptr;
    QPushButton* m_chooseFile = nullptr;
    QComboBox* m_separator = nullptr;
    QComboBox* m_quote = nullptr;
    QComboBox* m_encoding = nullptr;
    QComboBox* m_decimal = nullptr;
    QCheckBox* m_header = nullptr;
    QComboBox* m_partColumn = nullptr;
    QComboBox* m_priceColumn = nullptr;
    QComboBox* m_show = nullptr;
    QLabel* m_summary = nullptr;
    QTableView* m_preview = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QPushButton* m_acceptShown = nullptr;
    QPushButton* m_rejectShown = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace vantora
