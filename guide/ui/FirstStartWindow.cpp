/*
 * Runs the first-start question, which asks whether to pick the folder of an existing catalogue or
 * to copy the sample catalogue, and hands that question to the shared data-folder choice. The
 * constructor builds the labels and three buttons. The two choice buttons store an answer and
 * accept; Cancel rejects. ask() loads an offer, refreshes the texts and runs the dialog modally.
 * retranslate() reads m_offer for the sample line, so ask() stores the offer before calling it,
 * and changeEvent() calls it again when the language changes. chooseDataFolderOnScreen() gathers
 * the current, home and sample places and passes this window as the prompt, with widget dialogs
 * parented to it.
 */
#include "guide/ui/FirstStartWindow.h"

#include "platform/ui/Logo.h"
#include "platform/ui/WidgetDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantora {

FirstStartWindow::FirstStartWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FirstStartWindow"));
    setWindowTitle(QStringLiteral("VANTORA"));
    setWindowIcon(programIcon());

    auto* logo = new LogoView(this);
    logo->setFixedSize(290, 41);

    m_welcome = new QLabel(this);
    m_welcome->setObjectName(QStringLiteral("lblWelcome"));
    m_welcome->setWordWrap(true);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);

    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("lblSample"));
    m_sample->setWordWrap(true);

    m_chooseFolder = new QPushButton(this);
    m_chooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    m_copySample = new QPushButton(this);
    m_copySample->setObjectName(QStringLiteral("btnCopySample"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chooseFolder);
    buttons->addWidget(m_copySample);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo);
    layout->addWidget(m_welcome);
    layout->addWidget(m_note);
    layout->addWidget(m_sample);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    // The answer is stored before accept() so that ask() finds it once exec() returns Accepted.
    // Both connections copy this lambda and use the window as their context, so they end when the
    // window is destroyed.
    auto answerWith = [this](FirstStartAnswer answer) {
        m_answer = answer;
        accept();
    };
    connect(m_chooseFolder, &QPushButton::clicked, this,
            [answerWith] { answerWith(FirstStartAnswer::ChooseFolder); });
    connect(m_copySample, &QPushButton::clicked, this,
            [answerWith] { answerWith(FirstStartAnswer::CopySample); });
    // Cancel only rejects. ask() turns every result other than Accepted, closing the window
    // included, into FirstStartAnswer::Cancel.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Until ask() supplies an offer, m_offer is default-built, so the sample line shows the text
    // for a missing sample.
    retranslate();
}

void FirstStartWindow::retranslate()
{
    m_welcome->setText(tr("VANTORA works on a catalogue in a data folder. Choose the folder that holds "
                          "your catalogue files, or take a copy of the sample catalogue for a first look."));
    m_chooseFolder->setText(tr("&Choose Folder..."));
    m_copySample->setText(tr("Copy the &Sample"));
    m_cancel->setText(tr("Cancel"));
    // An empty sampleFolder gives the "No sample catalogue" text, and ask() then also disables
    // Copy the Sample. A set folder is shown with the platform's separators.
    m_sample->setText(
        !m_offer.sampleFolder.isEmpty()
            ? tr("The sample is copied into %1.").arg(QDir::toNativeSeparators(m_offer.sampleFolder))
            : tr("No sample catalogue came with this installation."));
}

void FirstStartWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs after the texts are redone, so Qt's own handling of the event is
    // kept.
    QDialog::changeEvent(event);
}

FirstStartAnswer FirstStartWindow::ask(const FirstStartOffer& offer)
{
    m_offer = offer;
    m_note->setText(offer.note);
    // A hidden label takes no room in the layout, so an empty note leaves no gap.
    m_note->setVisible(!offer.note.isEmpty());
    retranslate();
    m_copySample->setEnabled(!offer.sampleFolder.isEmpty());
    m_chooseFolder->setDefault(true);
    m_chooseFolder->setFocus();
    // The answer is reset on each call, so a value left from an earlier run can never be returned.
    m_answer = FirstStartAnswer::Cancel;
    if (exec() != QDialog::Accepted)
        return FirstStartAnswer::Cancel;
    return m_answer;
}

std::optional<DataFolderDecision> chooseDataFolderOnScreen(const StartOptions& options,
                                                           const SettingsStore& settings,
                                                           const std::optional<FailedStart>& failed)
{
    StartPlaces places;
    places.currentFolder = QDir::currentPath();
    places.homeFolder = QDir::homePath();
    places.sampleFolder = findSampleCatalogue(QCoreApplication::applicationDirPath());
    // The window is declared before dialogs, so dialogs is destroyed first. Both objects live only
    // for the call to chooseDataFolder.
    FirstStartWindow window;
    WidgetDialogs dialogs(&window);
    return chooseDataFolder(options, places, settings, dialogs, window, failed);
}

} // namespace vantora
