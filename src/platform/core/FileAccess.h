#pragma once
// The files a user names, read and written one way: only a regular file is
// read (a FIFO would wait for a writer for ever, a device would never end),
// and never more of it than the reader can use; a write replaces a file only
// when it has been written whole. A failure says what the system refused, so
// that a message can name the real reason.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

struct TFileFailure {
    enum class TKind {
        System,     // the system refused: Errno says why
        Directory,  // a folder where a file was meant
        Fifo,
        Socket,
        Device,     // a character or block device, such as /dev/zero
        Special,    // any other kind of file that is not a regular one
        TooLarge,   // longer than the reader's bound
    };
    TKind Kind = TKind::System;
    int Errno = 0;        // System: the system's error number; 0 when it gave none, -1 for a
                          // Windows error that has none (SystemText says it)
    QString SystemText;   // the system's own words, as the platform messages pass them on
};

struct TFileRead {
    QByteArray Data;
    std::optional<TFileFailure> Failure;
};

// Reads a regular file whole when it holds at most maxBytes bytes. Anything
// else fails at once, without waiting and without reading past the bound.
TFileRead ReadRegularFile(const QString& path, qint64 maxBytes);

// Writes the file through a temporary file beside it, which then replaces it:
// a failure leaves any existing file of that name as it was.
std::optional<TFileFailure> TryWriteFileReplacing(const QString& path, const QByteArray& data);
// The same, failing with "Cannot create file "<full path>". <reason>".
void WriteFileReplacing(const QString& path, const QByteArray& data);
// Fails with "Cannot create file "<full path>". <reason>".
[[noreturn]] void RaiseCannotCreate(const QString& path, const QString& reason);

// Why a file of that name could not be created or written, found from the name
// and its folder: too long a name, no folder, a read-only disk, no permission,
// no room for that many bytes. Errno 0 when none of these holds.
TFileFailure DiagnoseWriteFailure(const QString& path, qint64 bytes);

// The reason in a student's words, without a final stop: "такого файлу немає",
// "цей диск лише для читання: записати на нього нічого не можна", ...
QString ReadFailureReason(const TFileFailure& failure);
QString WriteFailureReason(const TFileFailure& failure, const QString& path);

// The full path as the messages show it.
QString ShownPath(const QString& path);

// Where a save dialog starts when the user has chosen no folder yet: the user's
// documents folder, or the home folder where there is none.
QString DocumentsFolder();

}  // namespace platform
