#pragma once

class QWidget;

namespace vantora {

// For the whole-process benchmark: when the environment variable
// VANTORA_BENCH_QUIT_AFTER_PAINT is set, the program ends as soon as the
// window has been painted for the first time. Without it nothing changes.
void quitAfterFirstPaintWhenAsked(QWidget* window);
// The same for a window that waits for the dealer before the program goes on
// (the update log at start-up): it closes as soon as it has been painted.
void closeAfterFirstPaintWhenAsked(QWidget* window);

} // namespace vantora
