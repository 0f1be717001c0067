#include "app/shell/Application.h"

#include "app/appearance/Form3.h"
#include "app/appearance/Form4.h"
#include "app/appearance/SkinManager.h"
#include "app/drawing/Form2.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/core/TextConversion.h"
#include "platform/widgets/WindowFont.h"
#include "app/main/Form1.h"
#include "app/shell/SmokeRun.h"
#include "app/live/LiveFigure.h"
#include "app/main/LiveResults.h"
#include "platform/widgets/CommandTable.h"
#include "app/task/TaskUndo.h"
#include "app/triangle/TriangleLatticeCommands.h"
#include "app/working/FormWorking.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

void CreateMainWindow()
{
    // One font for every control: the theme's own fonts for buttons and menus would
    // not fit the captions into the layouts' sizes.
    QApplication::setFont(platform::WindowFont());
    Form1 = new TForm1;
    platform::SetBeforeCommand(CompleteForms);
}

void CompleteForms()
{
    static bool completing = false;
    if (Form1 == nullptr || Form2 != nullptr || completing) return;
    completing = true;
    const auto done = qScopeGuard([] { completing = false; });
    Form1->BuildOtherPages();
    Form2 = new TForm2;  // hidden until the first construction
    Form3 = new TForm3(*Form1->SkinManager1);
    Form4 = new TForm4;
    FormWorking = new TFormWorking;
    // The working's links take the skin's colours when they are written.
    QObject::connect(Form1->SkinManager1, &TSkinManager::SkinChanged, FormWorking, &TFormWorking::Rewrite);
    ConnectTriangleLattice();
    InstallTaskHistory();
    InstallLiveFigure(*Form1, *Form2);
}

namespace {

// Completes the windows once the main window's first frame is painted, so that
// the user sees it before the rest is built; or a moment after it is shown,
// should no paint come (a minimized start).
class TAfterFirstFrame : public QObject {
public:
    explicit TAfterFirstFrame(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
        QTimer::singleShot(kAtTheLatestMs, this, &TAfterFirstFrame::Complete);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's own paint comes first in a frame; the posted call runs
        // once the whole frame is out.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &TAfterFirstFrame::Complete);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kAtTheLatestMs = 500;

    void Complete()
    {
        CompleteForms();
        deleteLater();
    }
};

}  // namespace

void CreateForms()
{
    CreateMainWindow();
    CompleteForms();
}

void DestroyForms()
{
    // The results on display and the commands' runner point into the windows.
    LiveResults().Forget();
    platform::SetCommandRunner({});
    platform::SetBeforeCommand({});
    // The secondary windows go first: the chooser holds the main window's skin manager.
    delete FormWorking;
    FormWorking = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

void InstallTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load("qtbase_uk", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

int RunOrtalis(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Relative names on the command line are the user's, read from where the
    // program was started: the skin chooser moves to the skins folder.
    const QString startFolder = QDir::currentPath();
    const QString smoke = SmokeTestFolder();
    if (!smoke.isEmpty()) BeginSmokeTest();
    // Wayland shows the icon and name of the desktop entry with this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORTALIS_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ORTALIS_APP_ID)));
    InstallTranslations(app);
    platform::LoadBundledFonts();
    platform::InitDecimalSeparator();
    CreateMainWindow();
    Form1->show();
    // A task named on the command line (the desktop's "open with") fills every
    // page and may draw: the windows are completed for it at once. A file that
    // cannot be opened is reported over the main window, which stays.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty()) CompleteForms();
    platform::RunHandler([&] { Form1->OpenTaskArguments(files, startFolder); });
    if (!smoke.isEmpty()) {
        QTimer::singleShot(0, &app, [smoke] {
            CompleteForms();
            RunSmokeTest(smoke);
        });
    } else if (QuitAtStart()) {
        // Start-up ends with the main window's first turn of the event loop; the
        // rest of the windows and the teardown are no part of it.
        QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    }
    // The rest of the windows once the main window's first frame is out.
    new TAfterFirstFrame(*Form1);
    const int result = app.exec();
    DestroyForms();
    return result;
}
