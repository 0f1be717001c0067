#pragma once
// The "Хід розв'язання" window: the working of every command that computed a
// result, a section each, oldest first. Sections are added also while the window
// is closed, so opening it shows what was done. Not modal; closing only hides it,
// so it keeps its place and size.
#include "geometry/working/WorkingSection.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QPushButton;
class QTextBrowser;
class QUrl;

class TFormWorking : public QWidget {
    Q_OBJECT
public:
    explicit TFormWorking(QWidget* parent = nullptr);

    QTextBrowser* WorkingText = nullptr;
    QPushButton* WorkingCopy = nullptr;   // "Копіювати"
    QPushButton* WorkingClear = nullptr;  // "Очистити"
    QPushButton* WorkingPrint = nullptr;  // "Друкувати"
    QPushButton* WorkingSave = nullptr;   // "Зберегти…"

    // The save dialog's choices: an OpenDocument text, which office programs
    // open, first; a web page second.
    static constexpr const char* kSaveFilter =
        "Документ OpenDocument (*.odt)|*.odt|Вебсторінка (*.html)|*.html";
    // The folder the last save went to; empty until then.
    QString SaveFolder;

    // The newest sections kept: a lesson's worth and more. Past it the oldest go,
    // so a program left running all day does not grow without end. They go a
    // hundred at a time: the view lays out everything after a change, so taking
    // text off the top costs as much for one section as for a hundred.
    static constexpr size_t kKeptSections = 300;
    static constexpr size_t kDroppedAtOnce = 100;
    static constexpr int kReplacedTextPeriod = 40;  // milliseconds

    // Adds the section at the end and scrolls to it; past kKeptSections +
    // kDroppedAtOnce drops the oldest kDroppedAtOnce. Its id.
    int Append(const TWorkingSection& section);
    // Writes the section with that id anew, in its place: a figure moved under
    // the hand keeps one section per command. False when it has gone. The
    // section changes at once; its text on the next turn of the event loop, once
    // for all the sections a step rewrote (a drag rewrites several per step).
    bool Replace(int id, const TWorkingSection& section);
    // The text of the sections replaced since, written now.
    void WriteReplaced();
    // The sections shown, oldest first.
    const std::vector<TWorkingSection>& Sections() const { return sections_; }

    // The text written anew from the sections, in the colours of the skin now on
    // (links take theirs when they are written).
    void Rewrite();

    // The window on screen, in front, at the newest section.
    void ShowInFront();
    // The whole text to the clipboard, as plain text and as HTML.
    void WorkingCopyClick();
    // Empties the view.
    void WorkingClearClick();
    // Every section, under a title and the date, through the print dialog.
    void WorkingPrintClick();
    // The same into a file the save dialog names: .odt or .html.
    void WorkingSaveClick();
    // The page that printing and saving lay out.
    QString DocumentHtml() const;
    // A link of a section: "ortalis-lattice:<id>" shows that section's lattice points.
    void WorkingTextAnchorClick(const QUrl& link);

    // What shows a triangle's lattice points on the drawing; the triangle folder
    // sets it.
    std::function<void(const TLatticeTriangle&)> ShowLattice;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The section's text at the end of the view; where it starts.
    int Write(const TWorkingSection& section, int id);
    // The text of the section at that position written anew from it.
    void WriteInPlace(size_t i);
    void DropOldest(size_t count);
    void ScrollToNewest();

    std::vector<TWorkingSection> sections_;
    // The sections' ids by position: ids keep counting after a clear, so a link
    // of a cleared section can never reach a new one.
    std::vector<int> ids_;
    int nextId_ = 1;
    // Where each section starts in the text, by position.
    std::vector<int> starts_;
    // Ids of sections replaced whose text is still the old one.
    std::vector<int> replaced_;
    QElapsedTimer sinceReplacedText_;
};

// What a save writes for a name chosen in the save dialog: the name as typed
// when it ends in ".odt", ".html" or ".htm" (any letter case), else the name and
// the extension of the filter chosen. Format "odt" or "html"; empty for an
// unknown filter.
struct TWorkingSaveTarget {
    QString FileName;
    QString Format;
};
TWorkingSaveTarget WorkingSaveTarget(const QString& chosen, int filterIndex);

// Created with the other windows; lives until exit.
extern TFormWorking* FormWorking;

// Adds the section to the working window, when there is one; while a
// TOwnSectionFirst is open, after the section of the command that opened it.
// Its id, or 0 when there is no window or the section waits.
int AppendWorking(const TWorkingSection& section);

// A command that runs another midway (the triangle's areas and the
// quadrilateral's convexity run the figure check, a build runs the construction)
// opens this first: the sections of what it runs wait and follow its own, so the
// reader meets the heading of the command that was chosen before the check's.
// A fault that ends the command before Append lets the waiting sections through.
class TOwnSectionFirst {
public:
    TOwnSectionFirst();
    ~TOwnSectionFirst();
    TOwnSectionFirst(const TOwnSectionFirst&) = delete;
    TOwnSectionFirst& operator=(const TOwnSectionFirst&) = delete;

    // The command's own section, then the sections that waited for it; the id
    // of its own section, or 0 while an enclosing command's scope keeps it waiting.
    int Append(const TWorkingSection& own);

private:
    size_t first_;
    bool done_ = false;
};
