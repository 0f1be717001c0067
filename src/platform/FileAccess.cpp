/*
 * Reads regular files under a size bound and writes files by replacing them whole, turning every
 * failure into a TFileFailure: a kind, an errno and the system's text. ReadRegularFile checks the
 * file's kind with stat before opening and again with fstat on the open descriptor, then reads
 * into a buffer one byte larger than the bound so growth during the read is caught.
 * TryWriteFileReplacing writes through QSaveFile; on failure DiagnoseWriteFailure probes the path,
 * folder, disk and permissions for a cause. WriteFileReplacing throws PlatformError, while
 * ReadFailureReason and WriteFailureReason put a failure into Ukrainian words.
 */
#include "platform/FileAccess.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

TFileFailure SystemFailure(int error)
{
    // A System failure with the errno and Qt's text for it.
    return {TFileFailure::TKind::System, error, qt_error_string(error)};
}

// What a file that is not a regular one is; nothing for a regular file.
std::optional<TFileFailure> NotRegular(mode_t mode)
{
    using K = TFileFailure::TKind;
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return TFileFailure{K::Directory, EISDIR, qt_error_string(EISDIR)};
    // Apart from Directory these kinds carry errno 0 and no text; ReadFailureReason words them
    // from the kind alone.
    if (S_ISFIFO(mode)) return TFileFailure{K::Fifo, 0, {}};
    if (S_ISSOCK(mode)) return TFileFailure{K::Socket, 0, {}};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return TFileFailure{K::Device, 0, {}};
    return TFileFailure{K::Special, 0, {}};
}

// Owns a file descriptor and closes it when it goes out of scope, so every early return in
// ReadRegularFile releases it; a negative value is a failed open with nothing to close, and
// copying is deleted so the descriptor closes once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// The absolute folder holding the path, with native separators, as messages show it.
QString Folder(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absolutePath()); }

}  // namespace

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

TFileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // The kind is looked at before opening: opening a FIFO waits for a writer,
    // and opening a socket fails with a reason that would mislead.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return {{}, SystemFailure(errno)};
    if (auto other = NotRegular(status.st_mode)) return {{}, other};
    // Without waiting, should the name have become a FIFO since.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return {{}, SystemFailure(errno)};
    // Checked again on the open descriptor: the name may have been replaced between stat and open.
    if (::fstat(file.Get(), &status) != 0) return {{}, SystemFailure(errno)};
    if (auto other = NotRegular(status.st_mode)) return {{}, other};
    const TFileFailure tooLarge{TFileFailure::TKind::TooLarge, 0, {}};
    // A file already past the bound fails before any buffer is allocated.
    if (status.st_size > maxBytes) return {{}, tooLarge};

    // One byte more than the bound tells a file that grew past it while read.
    QByteArray data(qsizetype(std::min<qint64>(status.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        // Full buffer: past maxBytes means the file grew beyond the bound; otherwise it doubles
        // plus 4096, capped at maxBytes + 1. With maxBytes 10000 and a 100-byte file that grows:
        // 101, then 4298, then 10001, and 10001 bytes read gives TooLarge.
        if (have == data.size()) {
            if (have > maxBytes) break;
            data.resize(qsizetype(std::min<qint64>(maxBytes + 1, 2 * have + 4096)));
        }
        const ssize_t got = ::read(file.Get(), data.data() + have, size_t(data.size() - have));
        if (got < 0) {
            // A signal interrupted the read: retry.
            if (errno == EINTR) continue;
            return {{}, SystemFailure(errno)};
        }
        // End of file, possibly before st_size bytes if the file shrank; the resize below keeps
        // only what was read.
        if (got == 0) break;
        have += got;
    }
    if (have > maxBytes) return {{}, tooLarge};
    data.resize(qsizetype(have));
    return {std::move(data), std::nullopt};
}

// Runs its checks in order and the first that fails names the errno; errno 0 means no cause was
// found.
TFileFailure DiagnoseWriteFailure(const QString& path, qint64 bytes)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray name = QFile::encodeName(absolute);
    // Length limits are checked first, before any system call sees the name.
    if (name.size() >= PATH_MAX) return SystemFailure(ENAMETOOLONG);
    for (const QByteArray& part : name.split('/'))
        if (part.size() > NAME_MAX) return SystemFailure(ENAMETOOLONG);

    const QByteArray folder = QFile::encodeName(QFileInfo(absolute).absolutePath());
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) return SystemFailure(errno);
    if (!S_ISDIR(status.st_mode)) return SystemFailure(ENOTDIR);
    // The target exists as a directory.
    if (::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return SystemFailure(EISDIR);
    // The disk before the permissions: on a read-only disk nothing is the file's fault.
    struct statvfs disk {};
    const bool diskKnown = ::statvfs(folder.constData(), &disk) == 0;
    if (diskKnown && (disk.f_flag & ST_RDONLY)) return SystemFailure(EROFS);
    // access sets errno to its own reason, such as EACCES.
    if (::access(folder.constData(), W_OK) != 0) return SystemFailure(errno);
    // Only an existing file that cannot be written fails here; a file not yet created passes.
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0) return SystemFailure(errno);
    // Space free to unprivileged users, compared in 64-bit unsigned arithmetic.
    if (diskKnown && (unsigned long long)(disk.f_bavail) * disk.f_frsize < (unsigned long long)(bytes))
        return SystemFailure(ENOSPC);
    return {TFileFailure::TKind::System, 0, {}};
}

std::optional<TFileFailure> TryWriteFileReplacing(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the file is closed would
    // go unnoticed by the commit, which would then replace the old file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data) == data.size() && file.commit())
        return std::nullopt;
    // Qt's own words may blame the file for what is the disk's doing; the
    // diagnosis names the cause when it can.
    TFileFailure failure = DiagnoseWriteFailure(path, data.size());
    // Nothing was diagnosed, so Qt's own error text is the reason given.
    if (failure.Errno == 0) failure.SystemText = file.errorString();
    return failure;
}

void RaiseCannotCreate(const QString& path, const QString& reason)
{
    throw PlatformError("Cannot create file \"" + ShownPath(path).toStdString() + "\". " + reason.toStdString());
}

void WriteFileReplacing(const QString& path, const QByteArray& data)
{
    // Throws only when the write failed, with the system text as the reason.
    if (const auto failure = TryWriteFileReplacing(path, data)) RaiseCannotCreate(path, failure->SystemText);
}

// The kind decides first; only a System failure is worded by its errno.
QString ReadFailureReason(const TFileFailure& failure)
{
    using K = TFileFailure::TKind;
    const QString onlyRegular = "; програма читає лише звичайні файли";
    switch (failure.Kind) {
    case K::Directory: return "це тека, а не файл";
    case K::Fifo: return "це не звичайний файл, а канал (FIFO)" + onlyRegular;
    case K::Socket: return "це не звичайний файл, а сокет" + onlyRegular;
    case K::Device: return "це не звичайний файл, а пристрій" + onlyRegular;
    case K::Special: return "це не звичайний файл" + onlyRegular;
    case K::TooLarge: return "файл завеликий";
    case K::System: break;
    }
    switch (failure.Errno) {
    case ENOENT: return "такого файлу немає";
    case ENOTDIR: return "у шляху до файлу є файл там, де має бути тека";
    case EACCES:
    case EPERM: return "немає дозволу читати цей файл";
    case ENAMETOOLONG: return "шлях до файлу задовгий: система не приймає таких довгих назв";
    case ELOOP: return "посилання на файл ведуть по колу";
    case EIO: return "диск не вдалося прочитати (збій пристрою)";
    default: return "файл не вдається прочитати (" + failure.SystemText + ")";
    }
}

QString WriteFailureReason(const TFileFailure& failure, const QString& path)
{
    // Kinds other than System, such as TooLarge or Directory, read the same as when reading.
    if (failure.Kind != TFileFailure::TKind::System) return ReadFailureReason(failure);
    const QString folder = Folder(path);
    switch (failure.Errno) {
    case ENAMETOOLONG: return "шлях до файлу задовгий: система не приймає таких довгих назв";
    case ENOENT: return QString("теки «%1» немає").arg(folder);
    case ENOTDIR: return QString("у шляху «%1» є файл там, де має бути тека").arg(folder);
    case EISDIR: return "це тека, а не файл";
    case EROFS: return "диск, на якому ця тека, лише для читання: записати на нього нічого не можна";
    case EACCES:
    case EPERM:
        // The file exists and its folder is writable, so the file itself refuses the change;
        // otherwise the folder is blamed.
        if (QFileInfo(path).exists() && ::access(QFile::encodeName(folder).constData(), W_OK) == 0)
            return "файл захищений від змін: немає дозволу його переписати";
        return QString("немає дозволу записувати в теку «%1»").arg(folder);
    case ENOSPC: return "на диску не вистачає місця";
    case EDQUOT: return "ваше місце на диску вичерпано";
    case EIO: return "на диск не вдалося записати (збій пристрою)";
    default: return "файл не вдається записати (" + failure.SystemText + ")";
    }
}

}  // namespace platform
