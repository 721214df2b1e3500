#pragma once

#include "guide/DataFolderChoice.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace vantora {

class Dialogs;
class SettingsStore;

// The first-start window: shown when no data folder is known, it offers to
// choose the folder of a catalogue or to take a copy of the sample catalogue.
class FirstStartWindow final : public QDialog, public FirstStartPrompt
{
    Q_OBJECT
public:
    explicit FirstStartWindow(QWidget* parent = nullptr);

    // Shows the offer modally and returns the button pressed; closing the
    // window cancels.
    FirstStartAnswer ask(const FirstStartOffer& offer) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window's texts in the program's language.
    void retranslate();

    FirstStartOffer m_offer;
    QLabel* m_welcome = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_sample = nullptr;
    QPushButton* m_chooseFolder = nullptr;
    QPushButton* m_copySample = nullptr;
    QPushButton* m_cancel = nullptr;
    FirstStartAnswer m_answer = FirstStartAnswer::Cancel;
};

// The data folder of this start, with the real folder dialog and the
// first-start window: the current folder, the user's home folder and the sample
// that came with the program file are the places looked at.
std::optional<DataFolderDecision>
chooseDataFolderOnScreen(const StartOptions& options, const SettingsStore& settings,
                         const std::optional<FailedStart>& failed = std::nullopt);

} // namespace vantora
