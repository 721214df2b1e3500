/*
 * Drives the first-start window through its blocking ask call. Because ask runs a modal loop, each
 * test queues its clicks and reads beforehand with whenShown, which fires inside that loop once
 * the window is visible. The tests check the answer each button or Escape gives, and what the
 * window shows with and without a sample path.
 */
#include "guide/ui/FirstStartWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// Runs the step once the window's modal loop is running and the window is shown.
void whenShown(FirstStartWindow& window, std::function<void()> step)
{
    // A zero timeout posts the lambda to the event loop, so it runs inside ask's loop. The window
    // as context object drops the call if the window is gone first. The step is captured by value
    // because whenShown's own copy ends when it returns.
    QTimer::singleShot(0, &window, [&window, step] {
        // If the window is not shown yet, the call is posted again, so it retries on each later
        // pass of the loop until the window appears.
        if (!window.isVisible()) {
            whenShown(window, step);
            return;
        }
        step();
    });
}

} // namespace

// Each button gives its answer; closing the window cancels.
TEST(FirstStartWindow, ButtonsAnswerTheOffer)
{
    const struct
    {
        const char* name;
        const char* button; // nullptr: Escape
        FirstStartAnswer answer;
    } cases[] = {
        {"choose a folder", "btnChooseFolder", FirstStartAnswer::ChooseFolder},
        {"copy the sample", "btnCopySample", FirstStartAnswer::CopySample},
        {"cancel", "btnCancel", FirstStartAnswer::Cancel},
        {"the window closed", nullptr, FirstStartAnswer::Cancel},
    };
    // One window serves all four cases. The hidden check after each ask lets the next whenShown
    // wait for the window to show again.
    FirstStartWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown(window, [&] {
            if (c.button) {
                auto* button = window.findChild<QPushButton*>(QString::fromLatin1(c.button));
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keyClick(&window, Qt::Key_Escape);
            }
        });
        // The step was queued before this call, because ask blocks until a button or Escape ends
        // it.
        EXPECT_EQ(window.ask({QString(), QStringLiteral("/home/dealer/VANTORA/sample")}), c.answer);
        EXPECT_FALSE(window.isVisible());
    }
}

// The window says where the sample goes and why it is shown; without a sample
// it cannot be chosen.
TEST(FirstStartWindow, ShowsTheOffer)
{
    FirstStartWindow window;
    QString note, sample;
    bool noteShown = false, sampleEnabled = false;
    auto look = [&] {
        note = window.findChild<QLabel*>(QStringLiteral("lblNote"))->text();
        noteShown = window.findChild<QLabel*>(QStringLiteral("lblNote"))->isVisible();
        sample = window.findChild<QLabel*>(QStringLiteral("lblSample"))->text();
        sampleEnabled = window.findChild<QPushButton*>(QStringLiteral("btnCopySample"))->isEnabled();
        // Rejecting ends ask. The labels are read before that, while the window is shown, because
        // isVisible is false once it hides.
        window.reject();
    };

    whenShown(window, look);
    window.ask({QStringLiteral("The data folder used last, /srv/old, is no longer there."),
                QStringLiteral("/home/dealer/VANTORA/sample")});
    EXPECT_EQ(note, QStringLiteral("The data folder used last, /srv/old, is no longer there."));
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(sample, QStringLiteral("The sample is copied into /home/dealer/VANTORA/sample."));
    EXPECT_TRUE(sampleEnabled);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VANTORA"));

    whenShown(window, look);
    // With an empty sample path, the copy button is disabled and the sample label says so. With an
    // empty note, the note label is hidden.
    window.ask({QString(), QString()});
    EXPECT_FALSE(noteShown);
    EXPECT_EQ(sample, QStringLiteral("No sample catalogue came with this installation."));
    EXPECT_FALSE(sampleEnabled);
}
