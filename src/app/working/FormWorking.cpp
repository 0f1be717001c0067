#include "app/working/FormWorking.h"

#include "app/working/FormWorkingCommands.h"
#include "geometry/working/WorkingDocument.h"
#include "platform/core/FileAccess.h"
#include "platform/core/HtmlDocument.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DocumentPrint.h"

#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/OuterGeometry.h"
#include "platform/widgets/WindowFont.h"

#include <algorithm>
#include <cstddef>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

TFormWorking* FormWorking = nullptr;

namespace {

constexpr const char* kLatticeScheme = "ortalis-lattice";

// Said instead of printing or saving an empty page.
constexpr const char* kNothingYet =
    "У вікні ще немає жодного розв'язання: виконайте команду, яка щось обчислює, і її хід з'явиться тут.";

}  // namespace

TFormWorking::TFormWorking(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FormWorking");
    setWindowTitle("Хід розв'язання");
    setFont(platform::WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Beside the main window, where it leaves the drawing window's usual place free.
    platform::SetOuterGeometry(*this, 40, 120, 460, 560);

    WorkingText = new QTextBrowser(this);
    WorkingText->setObjectName("WorkingText");
    WorkingText->setReadOnly(true);
    // Nothing here is ever undone, and the undo history would keep every section
    // ever written.
    WorkingText->document()->setUndoRedoEnabled(false);
    WorkingText->setOpenLinks(false);
    WorkingText->setOpenExternalLinks(false);

    // Captions and handlers: FormWorkingCommands.cpp.
    WorkingCopy = platform::Named(new QPushButton(this), "WorkingCopy");
    WorkingPrint = platform::Named(new QPushButton(this), "WorkingPrint");
    WorkingSave = platform::Named(new QPushButton(this), "WorkingSave");
    WorkingClear = platform::Named(new QPushButton(this), "WorkingClear");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(WorkingCopy);
    buttons->addWidget(WorkingPrint);
    buttons->addWidget(WorkingSave);
    buttons->addWidget(WorkingClear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(WorkingText, 1);
    layout->addLayout(buttons);

    platform::BuildCommands(*this, nullptr, FormWorkingCommands());
    connect(WorkingText, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { platform::RunHandler([&] { WorkingTextAnchorClick(link); }); });
}

int TFormWorking::Append(const TWorkingSection& section)
{
    WriteReplaced();
    const int id = nextId_++;
    sections_.push_back(section);
    ids_.push_back(id);
    starts_.push_back(Write(sections_.back(), id));
    if (sections_.size() > kKeptSections + kDroppedAtOnce) DropOldest(kDroppedAtOnce + 1);
    ScrollToNewest();
    return id;
}

bool TFormWorking::Replace(int id, const TWorkingSection& section)
{
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    if (found == ids_.end()) return false;
    sections_[size_t(found - ids_.begin())] = section;
    if (std::find(replaced_.begin(), replaced_.end(), id) != replaced_.end()) return true;
    if (replaced_.empty()) {
        const qint64 since = sinceReplacedText_.isValid() ? sinceReplacedText_.elapsed() : kReplacedTextPeriod;
        const int wait = int(std::max<qint64>(0, kReplacedTextPeriod - since));
        QTimer::singleShot(wait, this, [this] { WriteReplaced(); });
    }
    replaced_.push_back(id);
    return true;
}

void TFormWorking::WriteReplaced()
{
    const std::vector<int> replaced = std::move(replaced_);
    replaced_.clear();
    if (!replaced.empty()) sinceReplacedText_.start();
    for (const int id : replaced) {
        const auto found = std::find(ids_.begin(), ids_.end(), id);
        if (found == ids_.end()) continue;  // dropped or cleared since
        WriteInPlace(size_t(found - ids_.begin()));
    }
}

void TFormWorking::WriteInPlace(size_t i)
{
    const TWorkingSection& section = sections_[i];
    const int id = ids_[i];
    QTextDocument* document = WorkingText->document();
    // The section's text runs from its heading to the block break before the
    // next heading, or to the end. Taken out, the cursor stays in the heading's
    // block with its format, where the new text goes as Write puts it.
    const int start = starts_[i];
    const bool last = i + 1 == starts_.size();
    const int end = last ? document->characterCount() - 1 : starts_[i + 1] - 1;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertHtml(QString::fromStdString(SectionHtml(section, id)));
    const int shift = cursor.position() - end;
    for (size_t k = i + 1; k < starts_.size(); ++k) starts_[k] += shift;
}

void TFormWorking::Rewrite()
{
    replaced_.clear();
    WorkingText->clear();
    starts_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) starts_.push_back(Write(sections_[i], ids_[i]));
    ScrollToNewest();
}

void TFormWorking::DropOldest(size_t count)
{
    // The text up to the first kept section's heading goes; that heading takes
    // the first block's place and format.
    const int removed = starts_[count];
    QTextCursor cursor(WorkingText->document());
    cursor.setPosition(removed, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    sections_.erase(sections_.begin(), sections_.begin() + count);
    ids_.erase(ids_.begin(), ids_.begin() + count);
    starts_.erase(starts_.begin(), starts_.begin() + count);
    for (int& start : starts_) start -= removed;
}

int TFormWorking::Write(const TWorkingSection& section, int id)
{
    QTextDocument* document = WorkingText->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // Inserted HTML joins its first block, the heading, to the block the cursor
    // is in and keeps that block's format: the heading gets a block of its own,
    // set apart from the section before it.
    QTextBlockFormat heading;
    heading.setHeadingLevel(3);
    heading.setTopMargin(document->isEmpty() ? 0 : 14);
    heading.setBottomMargin(2);
    if (document->isEmpty()) cursor.setBlockFormat(heading);
    else cursor.insertBlock(heading);
    const int start = cursor.position();
    cursor.insertHtml(QString::fromStdString(SectionHtml(section, id)));
    return start;
}

void TFormWorking::ScrollToNewest()
{
    // From the newest section's own block: looking its anchor up would walk the
    // whole text, which grows with every command.
    if (ids_.empty() || !isVisible()) return;
    QTextDocument* document = WorkingText->document();
    const QTextBlock block = document->findBlock(starts_.back());
    if (!block.isValid()) return;
    const QRectF box = document->documentLayout()->blockBoundingRect(block);
    WorkingText->verticalScrollBar()->setValue(int(box.top()));
}

void TFormWorking::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

void TFormWorking::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sections added while the window was closed are laid out at the view's
    // width only once it is on screen: scroll when that is done.
    QTimer::singleShot(0, this, [this] { ScrollToNewest(); });
}

void TFormWorking::WorkingCopyClick()
{
    // The sections' own HTML rather than the view's: an editor it is pasted into
    // gets the text and its emphasis, not the view's fonts and margins.
    std::string text;
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>";
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += SectionPlainText(sections_[i]);
        html += SectionHtml(sections_[i], ids_[i], false);
    }
    html += "</body></html>";
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setHtml(QString::fromStdString(html));
    QApplication::clipboard()->setMimeData(data);
}

void TFormWorking::WorkingClearClick()
{
    replaced_.clear();
    starts_.clear();
    sections_.clear();
    ids_.clear();
    WorkingText->clear();
}

QString TFormWorking::DocumentHtml() const
{
    const std::string date = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    return QString::fromStdString(WorkingDocumentHtml(sections_, date));
}

void TFormWorking::WorkingPrintClick()
{
    if (sections_.empty()) {
        platform::Dialogs().MessageBox(this, kWorkingDocumentTitle, kNothingYet);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kWorkingDocumentTitle);
    if (!platform::Dialogs().Print(this, printer)) return;
    const QString problem = platform::PrintHtmlDocument(DocumentHtml(), printer);
    if (!problem.isEmpty())
        platform::Dialogs().MessageBox(this, "Помилка", QString("Не вдалося надрукувати хід розв'язання: %1.").arg(problem));
}

TWorkingSaveTarget WorkingSaveTarget(const QString& chosen, int filterIndex)
{
    struct Typed {
        const char* suffix;
        const char* format;
    };
    static constexpr Typed kTyped[] = {{".odt", "odt"}, {".html", "html"}, {".htm", "html"}};
    for (const Typed& typed : kTyped)
        if (chosen.endsWith(QLatin1String(typed.suffix), Qt::CaseInsensitive)) return {chosen, typed.format};
    switch (filterIndex) {
    case 1: return {chosen + ".odt", "odt"};
    case 2: return {chosen + ".html", "html"};
    default: return {};
    }
}

void TFormWorking::WorkingSaveClick()
{
    if (sections_.empty()) {
        platform::Dialogs().MessageBox(this, kWorkingDocumentTitle, kNothingYet);
        return;
    }
    const auto targetName = [](const platform::TFileChoice& choice) {
        return WorkingSaveTarget(choice.FileName, choice.FilterIndex).FileName;
    };
    const QString folder = SaveFolder.isEmpty() ? platform::DocumentsFolder() : SaveFolder;
    const std::optional<platform::TFileChoice> choice =
        platform::Dialogs().SaveFile(this, kSaveFilter, 1, folder, targetName);
    if (!choice) return;
    const TWorkingSaveTarget target = WorkingSaveTarget(choice->FileName, choice->FilterIndex);
    if (target.FileName.isEmpty()) return;
    const QString html = DocumentHtml();
    const QByteArray data = target.Format == "odt" ? platform::OdtData(html) : html.toUtf8();
    // Told as a refused task save is: the file and the reason, in Ukrainian.
    const auto problem = [&](const QString& reason) {
        platform::Dialogs().MessageBox(this, "Помилка", QString("Не вдалося зберегти хід розв'язання «%1»: %2.")
                                                            .arg(QDir::toNativeSeparators(target.FileName), reason));
    };
    if (data.isEmpty()) return problem("документ не вдалося скласти");
    if (const auto failure = platform::TryWriteFileReplacing(target.FileName, data))
        return problem(platform::WriteFailureReason(*failure, target.FileName));
    SaveFolder = QFileInfo(target.FileName).absolutePath();
}

void TFormWorking::WorkingTextAnchorClick(const QUrl& link)
{
    if (link.scheme() != kLatticeScheme) return;
    bool ok = false;
    const int id = link.path().toInt(&ok);
    if (!ok) return;
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != id) continue;
        if (sections_[i].Lattice && ShowLattice) ShowLattice(*sections_[i].Lattice);
        return;
    }
}

namespace {

// Sections waiting for the section of the command that ran theirs, oldest
// first, and how many TOwnSectionFirst scopes are open.
std::vector<TWorkingSection> waiting;
int openScopes = 0;

int AppendNow(const TWorkingSection& section)
{
    return FormWorking ? FormWorking->Append(section) : 0;
}

// The ids of the sections that waited, in their order.
std::vector<int> AppendWaiting()
{
    std::vector<TWorkingSection> sections = std::move(waiting);
    waiting.clear();
    std::vector<int> ids;
    ids.reserve(sections.size());
    for (const TWorkingSection& section : sections) ids.push_back(AppendNow(section));
    return ids;
}

}  // namespace

int AppendWorking(const TWorkingSection& section)
{
    if (openScopes > 0) {
        waiting.push_back(section);
        return 0;
    }
    return AppendNow(section);
}

TOwnSectionFirst::TOwnSectionFirst() : first_(waiting.size()) { ++openScopes; }

TOwnSectionFirst::~TOwnSectionFirst()
{
    if (done_) return;
    --openScopes;
    // A fault ended the command before its own section: what it ran still shows.
    if (openScopes == 0) {
        try {
            AppendWaiting();
        } catch (...) {
            waiting.clear();
        }
    }
}

int TOwnSectionFirst::Append(const TWorkingSection& own)
{
    if (done_) return 0;
    done_ = true;
    --openScopes;
    // Ahead of the sections of the commands this one ran; an enclosing command's
    // own section will come ahead of them all.
    const size_t at = std::min(first_, waiting.size());
    waiting.insert(waiting.begin() + std::ptrdiff_t(at), own);
    if (openScopes != 0) return 0;
    const std::vector<int> ids = AppendWaiting();
    return at < ids.size() ? ids[at] : 0;
}
