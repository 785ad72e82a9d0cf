/*
 * Gives typed access to an INI file and replaces files on disk in one step. The constructor loads
 * the text into a TIniText; reads look up names there as UTF-8 and convert what they find. Typed
 * writes go through WriteString, which changes the text in memory and sets the dirty flag, as
 * erasing and deleting do. Only UpdateFile reaches the disk, handing the whole text to
 * WriteFileAtomically, so changes are lost without that call.
 */
#include "app/settings/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Numbers.h"
#include "data/RovantaError.h"

namespace {

std::string U8(const QString& s) { return s.toUtf8().toStdString(); }
QString FromU8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Takes the error number as an argument because the cleanup calls before it can change errno.
[[noreturn]] void RaiseWriteError(const QString& FileName, int err) {
    throw ERovanta("Unable to write to " + U8(FileName) + " (" + std::strerror(err) + ")");
}

}  // namespace

TIniFile::TIniFile(QString FileName) : fileName_(std::move(FileName)) {
    QFile file(fileName_);
    // A missing file is no error: the text stays empty, LoadFailed() is false and UpdateFile may
    // create the file.
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        loadError_ = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName_, file.errorString());
        return;
    }
    const QByteArray data = file.readAll();
    // readAll returns what it got even when reading breaks off. Without this check a partial text
    // could later replace the complete file.
    if (file.error() != QFileDevice::NoError) {
        loadError_ = QStringLiteral("Cannot read file \"%1\". %2").arg(fileName_, file.errorString());
        return;
    }
    text_.Parse(std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

bool TIniFile::SectionExists(const QString& Section) const { return text_.SectionExists(U8(Section)); }

bool TIniFile::ValueExists(const QString& Section, const QString& Key) const {
    return text_.ValueExists(U8(Section), U8(Key));
}

// The default is for a missing key only; a key with nothing after the "=" gives an empty string.
QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
    auto v = text_.Value(U8(Section), U8(Key));
    return v ? FromU8(*v) : Default;
}

int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const {
    auto v = text_.Value(U8(Section), U8(Key));
    return v ? StrToIntDef(*v, Default) : Default;
}

// The default passes through ReadInteger as 1 or 0, so "yes" gives the default, while "2" and "-1"
// give true.
bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

TDateTime TIniFile::ReadDate(const QString& Section, const QString& Key, TDateTime Default) const {
    auto v = text_.Value(U8(Section), U8(Key));
    if (!v) return Default;
    auto date = TryStrToDateTimeGerman(*v);
    return date ? *date : Default;
}

std::vector<std::pair<QString, QString>> TIniFile::ReadSectionValues(const QString& Section) const {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [key, value] : text_.SectionValues(U8(Section))) out.emplace_back(FromU8(key), FromU8(value));
    return out;
}

QStringList TIniFile::ReadSections() const {
    QStringList out;
    for (const std::string& name : text_.SectionNames()) out << FromU8(name);
    return out;
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    text_.SetValue(U8(Section), U8(Key), U8(Value));
    dirty_ = true;
}

void TIniFile::WriteInteger(const QString& Section, const QString& Key, int32_t Value) {
    WriteString(Section, Key, QString::number(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
    WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteDate(const QString& Section, const QString& Key, TDateTime Value) {
    WriteString(Section, Key, FromU8(FormatDateGerman(Value)));
}

void TIniFile::EraseSection(const QString& Section) {
    text_.EraseSection(U8(Section));
    dirty_ = true;
}

void TIniFile::DeleteKey(const QString& Section, const QString& Key) {
    text_.DeleteKey(U8(Section), U8(Key));
    dirty_ = true;
}

void TIniFile::UpdateFile() {
    if (!dirty_) return;
    // A file we could not read is never replaced: its content would be lost.
    if (LoadFailed()) throw ERovanta("Unable to write to " + U8(fileName_) + " (" + U8(loadError_) + ")");
    // The flag is cleared only after a successful write; when this throws, the changes stay
    // pending and a later call tries again.
    WriteFileAtomically(fileName_, text_.ToString());
    dirty_ = false;
}

void WriteFileAtomically(const QString& FileName, const std::string& Data) {
    // Through a symbolic link the link's target is replaced, not the link.
    QString target = FileName;
    const QFileInfo info(FileName);
    if (info.isSymLink()) target = info.symLinkTarget();
    const QFileInfo targetInfo(target);

    // Renaming over a file ignores its permissions: a file the user made
    // read-only must refuse the write as it would when written in place.
    struct stat old {};
    // The mode bits are tested apart from access(), which grants the superuser writing even at
    // mode 0444 (0444 & 0222 is 0). A missing target fails the stat and goes on to be created.
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ((old.st_mode & 0222) == 0 || ::access(QFile::encodeName(target).constData(), W_OK) != 0))
        RaiseWriteError(FileName, EACCES);

    // The temporary file lies beside the target because rename() cannot cross file systems.
    std::string tmpName = QFile::encodeName(target).toStdString() + ".XXXXXX";
    const int fd = mkstemp(tmpName.data());
    if (fd < 0) RaiseWriteError(FileName, errno);

    // For errors while fd is open. The caller's errno arrives by value, before close and unlink
    // can change it.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpName.c_str());
        RaiseWriteError(FileName, err);
    };

    // The new file keeps the permissions of the old one.
    mode_t mode = 0;
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) fail(errno);

    size_t done = 0;
    while (done < Data.size()) {
        // One call may take only part of the data, so the next continues at done.
        const ssize_t n = ::write(fd, Data.data() + done, Data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) fail(errno);
    // Later errors clean up without fail(), which would close fd a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpName.c_str());
        RaiseWriteError(FileName, err);
    }
    if (::rename(tmpName.c_str(), QFile::encodeName(target).constData()) != 0) {
        const int err = errno;
        ::unlink(tmpName.c_str());
        RaiseWriteError(FileName, err);
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}
