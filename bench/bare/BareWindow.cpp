// The yardstick for the program's start-up: a plain Qt window of the same kind
// as the main window (a menu bar, four tab pages) and nothing else. It shows
// itself and ends on the event loop's first turn, as the program does with
// ORTALIS_QUIT_AT_START set, so that the two runs end at the same point: the
// process exits there, the windows' teardown is no part of start-up.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    for (const char* title : {"File", "One", "Two", "Three", "Four", "Settings"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        menu->addAction("First");
        menu->addAction("Second");
    }
    window.menuBar()->addAction("Help");
    auto* pages = new QTabWidget;
    for (const char* title : {"A", "B", "C", "D"}) pages->addTab(new QWidget, title);
    window.setCentralWidget(pages);
    window.resize(688, 450);
    window.show();
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return app.exec();
}
