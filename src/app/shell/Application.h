#pragma once
// Program entry: the application object, the windows in their order, the loop.

class QApplication;

// Creates TForm1 (its FormCreate runs as it is created), then TForm2, TForm3,
// TForm4 and the working window hidden, and sets the globals Form1..Form4 and
// FormWorking. Tests build the windows with it too.
void CreateForms();
// The two halves of it: the main window with what its first frame shows (the
// menus' captions, the page it opens on with its buttons); then its other pages,
// its menus whole and the other windows, in their order, once (the program runs
// it when the first frame is painted, and before a command that comes sooner).
void CreateMainWindow();
void CompleteForms();
// Destroys the four windows (tests; the program keeps them until exit).
void DestroyForms();
// Qt's own dialogs and buttons in Ukrainian, when the translations are installed.
void InstallTranslations(QApplication& app);

int RunOrtalis(int argc, char** argv);
