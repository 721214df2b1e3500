#include "guide/ui/FirstStartWindow.h"

#include "platform/ui/Logo.h"
#include "platform/ui/WidgetDialogs.h"

#include <QCoreApplication>
#include <QDir>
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

    auto* welcome = new QLabel(
        QStringLiteral("VANTORA works on a catalogue in a data folder. Choose the folder that holds "
                       "your catalogue files, or take a copy of the sample catalogue for a first look."),
        this);
    welcome->setObjectName(QStringLiteral("lblWelcome"));
    welcome->setWordWrap(true);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);

    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("lblSample"));
    m_sample->setWordWrap(true);

    m_chooseFolder = new QPushButton(QStringLiteral("&Choose Folder..."), this);
    m_chooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    m_copySample = new QPushButton(QStringLiteral("Copy the &Sample"), this);
    m_copySample->setObjectName(QStringLiteral("btnCopySample"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chooseFolder);
    buttons->addWidget(m_copySample);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo);
    layout->addWidget(welcome);
    layout->addWidget(m_note);
    layout->addWidget(m_sample);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    auto answerWith = [this](FirstStartAnswer answer) {
        m_answer = answer;
        accept();
    };
    connect(m_chooseFolder, &QPushButton::clicked, this,
            [answerWith] { answerWith(FirstStartAnswer::ChooseFolder); });
    connect(m_copySample, &QPushButton::clicked, this,
            [answerWith] { answerWith(FirstStartAnswer::CopySample); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FirstStartAnswer FirstStartWindow::ask(const FirstStartOffer& offer)
{
    m_note->setText(offer.note);
    m_note->setVisible(!offer.note.isEmpty());
    const bool sample = !offer.sampleFolder.isEmpty();
    m_sample->setText(sample ? QStringLiteral("The sample is copied into %1.")
                                   .arg(QDir::toNativeSeparators(offer.sampleFolder))
                             : QStringLiteral("No sample catalogue came with this installation."));
    m_copySample->setEnabled(sample);
    m_chooseFolder->setDefault(true);
    m_chooseFolder->setFocus();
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
    FirstStartWindow window;
    WidgetDialogs dialogs(&window);
    return chooseDataFolder(options, places, settings, dialogs, window, failed);
}

} // namespace vantora
