#pragma once

#include <QString>

namespace vantora::testing {

// The screen the window tests run on, set up by their entry (WindowTestMain.cpp)
// before the application starts:
//  - by default Qt's offscreen platform with one screen of 1920 x 1080 pixels;
//  - with VANTORA_TEST_DISPLAY=xvfb a private X server (Xvfb) of the same size,
//    started for the test program alone and stopped at its end.
// Either way the font system sees only a private configuration (the DejaVu
// faces, which answer every generic name and every design name), so that the
// windows must find their faces by name.

// Why the display asked for could not be had; empty when the tests run on it.
// A test that needs it calls skipOrFail() with this reason.
QString windowDisplayProblem();
// Whether the tests run on a real X server (Xvfb) rather than offscreen.
bool onXServer();

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

} // namespace vantora::testing
