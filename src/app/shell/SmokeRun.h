#pragma once
// A run without a user, for the packaging tests: with ORTALIS_SMOKE_TEST naming a
// folder, the program opens the task named on its command line, constructs its
// stored figure, saves the drawing there as smoke.svg and smoke.jpg through the
// picture menu's own save, and quits: status 0 when all of it worked, 1 and the
// reason on standard error otherwise. No dialog is shown in such a run.
#include <QString>

// The folder named by ORTALIS_SMOKE_TEST; empty in an ordinary run.
QString SmokeTestFolder();
// Takes the dialogs over before anything could show one.
void BeginSmokeTest();
// Runs the steps and ends the event loop with the outcome. The task named on the
// command line must have opened already.
void RunSmokeTest(const QString& folder);

// With ORTALIS_QUIT_AT_START set, the process ends on the event loop's first
// turn after the main window is shown, before any teardown: start-up measured
// as a whole process (bench/StartupBench.cpp).
bool QuitAtStart();
