// vantora-screenshots: pictures of the real windows for the README. It starts
// VANTORA's windows over a copy of the sample catalogue with settings of its
// own (none stored: a first start) and keeps each window as it opens and as it
// is maximised. scripts/screenshots.sh runs it offscreen on a screen of a
// chosen size, with a font configuration that holds only the faces the windows
// are meant to find.
//
//   vantora-screenshots <sample data folder> <folder for the pictures>
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "guide/Guide.h"
#include "guide/ui/MainWindow.h"
#include "maintenance/Maintenance.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WidgetDialogs.h"
#include "summary/ui/SummaryWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), to + QLatin1Char('/') + name);
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(source.filePath(name), to + QLatin1Char('/') + name);
}

// Lets the window system catch up: the window shown, laid out and painted.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool keep(QWidget& window, const QString& file)
{
    settle();
    const bool saved = window.grab().save(file, "PNG", 0);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(file), window.width(),
                window.height());
    return saved;
}

// Keeps the window as it opens and maximised; leaves it as it opened.
bool keepBoth(QWidget& window, const QString& folder, const QString& name)
{
    settle();
    bool ok = keep(window, folder + QLatin1Char('/') + name + QStringLiteral("-first-start.png"));
    const Qt::WindowStates before = window.windowState();
    window.setWindowState(Qt::WindowMaximized);
    ok &= keep(window, folder + QLatin1Char('/') + name + QStringLiteral("-maximised.png"));
    window.setWindowState(before);
    settle();
    return ok;
}

// Double clicks the choices that begin with the texts, one question after the other.
bool walk(vantora::Guide& guide, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QStringList choices = guide.choiceTexts();
        int row = -1;
        for (int i = 0; i < choices.size() && row < 0; ++i)
            if (choices[i].trimmed().startsWith(step))
                row = i;
        if (row < 0)
            return false;
        guide.clickChoice(row);
        guide.doubleClickChoice();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VANTORA"));
    vantora::useDesignFonts();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: vantora-screenshots <sample data folder> <folder for the pictures>\n");
        return 2;
    }
    const QString out = QDir(arguments[2]).absolutePath();
    QDir().mkpath(out);
    QTemporaryDir work;
    const QString data = work.filePath(QStringLiteral("sample"));
    copyFolder(arguments[1], data);
    vantora::SettingsStore settings(work.filePath(QStringLiteral("settings.ini")));
    vantora::LocaleSystemFormat format;
    vantora::WidgetDialogs dialogs;
    vantora::VantoraApp app(data, settings, format, &dialogs);
    if (!app.start())
        return 1;

    bool ok = true;
    vantora::MainWindow& main = app.mainWindow();
    // A question with a choice clicked: its description, price and picture.
    vantora::Guide& guide = app.program().guide();
    walk(guide, {QStringLiteral("Irrigation controller systems"), QStringLiteral("Residential garden"),
                 QStringLiteral("7 to 12 zones"), QStringLiteral("Mains water supply")});
    guide.clickChoice(0);
    ok &= keepBoth(main, out, QStringLiteral("main-window"));

    // The summary page of the README's example, with its second purchase option.
    ok &= walk(guide,
               {QStringLiteral("KSM-318-12ST-IN"), QStringLiteral("KSM-300QS"), QStringLiteral("KSM-382"),
                QStringLiteral("RCD352"), QStringLiteral("KSM-5805-250"), QStringLiteral("KSM-5810")});
    vantora::SummaryWindow& summary = app.summaryWindow();
    app.program().showSummaryPage();
    summary.setWindowState(Qt::WindowNoState);
    summary.resize(summary.sizeHint());
    ok &= keepBoth(summary, out, QStringLiteral("summary-page"));
    summary.hide();

    // The maintenance window at its fullest: the price conversion.
    vantora::MaintenanceWindow& maintenance = app.maintenanceWindow();
    maintenance.openModal();
    maintenance.core().clickOption(4);
    maintenance.render();
    ok &= keepBoth(maintenance, out, QStringLiteral("maintenance-window"));
    maintenance.core().cancelPrices();
    maintenance.reject();
    return ok ? 0 : 1;
}
