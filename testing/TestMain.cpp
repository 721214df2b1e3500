// Test entry for core tests: a QCoreApplication, no windows.
#include <QCoreApplication>
#include <QLocale>

#include "testing/Privileges.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!vantora::testing::dropRootForTests(argc, argv))
        return 1;
    // A test never reads or writes the settings of the user who runs it.
    qputenv("VANTORA_SETTINGS", QByteArray("/nonexistent/vantora-test-settings.ini"));
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QCoreApplication app(argc, argv);
    // The program's dates follow the default locale (the language of its texts
    // sets it); a test starts from English, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
