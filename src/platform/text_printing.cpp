#include "platform/text_printing.h"

#include "platform/files.h"
#include "platform/programs.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int printer_patience_ms = 30'000;
constexpr char line_end[] = "\r\n";
constexpr char reverse_feed[] = "\033j\036"; // 30/216 inch back

/// The printer knows ASCII, and takes many bytes above it for commands. An accent is dropped.
QByteArray printable(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text) {
        if (character.unicode() > '~' && character.decompositionTag() != QChar::NoDecomposition)
            character = character.decomposition().front();
        bytes += character.unicode() >= ' ' && character.unicode() <= '~' ? character.toLatin1() : '?';
    }
    return bytes;
}

QByteArray with_codes(const PrintLine& line) {
    const QStringView text = line.text();
    QByteArray bytes;
    int done = 0;
    for (const auto& [offset, code] : line.codes()) {
        bytes += printable(text.mid(done, offset - done)) + prn_codes(code);
        done = offset;
    }
    return bytes + printable(text.mid(done));
}

void send_to_queue(const QByteArray& bytes) {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw FileError("print on", "the default printer", scratch.errorString());
    const QString job = scratch.filePath("job");
    replace_file(job, bytes);
    const RunResult queued =
        run_program({.program = "lp", .arguments = {"-s", "-o", "raw"}, .input_file = job});
    if (!queued.succeeded)
        throw FileError("print on", "the default printer", queued.errors.trimmed());
}

/// Never blocks for good: a printer that is switched off or out of paper must not hang the program.
void send_to_device(const QString& path, QByteArrayView bytes) {
    const int device = ::open(QFile::encodeName(path), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (device < 0)
        throw FileError("print on", path, qt_error_string(errno));
    const auto closing = qScopeGuard([device] { ::close(device); });
    while (!bytes.isEmpty()) {
        pollfd ready{.fd = device, .events = POLLOUT, .revents = 0};
        if (::poll(&ready, 1, printer_patience_ms) == 0)
            throw FileError("print on", path, "the printer is not ready");
        const auto written = ::write(device, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written >= 0)
            bytes = bytes.sliced(written);
        else if (errno != EAGAIN && errno != EINTR)
            throw FileError("print on", path, qt_error_string(errno));
    }
}

/// An unplugged printer's device is gone, and must not come back as a plain file.
bool is_device(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? !file.isFile() : path.startsWith("/dev/") && !path.startsWith("/dev/shm/");
}

} // namespace

QByteArray prn_codes(Code code) {
    // ESC P is 10 letters an inch and ESC M 12; SI (017) condenses either, and DC2 (022) ends that.
    switch (code) {
    case Code::Normal: return "\022\033P\033W0\033F";
    case Code::CondensedOn: return "\022\033M";
    case Code::CondensedOff: return "\033P";
    case Code::MoreCondensedOn: return "\033P\017";
    case Code::MoreCondensedOff: return "\022";
    case Code::MostCondensedOn: return "\033M\017";
    case Code::MostCondensedOff: return "\022\033P";
    case Code::BoldOn: return "\033E";
    case Code::BoldOff: return "\033F";
    case Code::DoubleOn: return "\033W1";
    case Code::DoubleOff: return "\033W0";
    case Code::UnderlineOn: return "\033-1";
    case Code::UnderlineOff: return "\033-0";
    case Code::ItalicOn: return "\0334";
    case Code::ItalicOff: return "\0335";
    case Code::RomanOn: return {"\033x1\033k\0", 6};
    case Code::RomanOff: return "\033x0";
    case Code::Pica: return "\033P";
    case Code::Elite: return "\033M";
    case Code::Condense: return "\017";
    case Code::CondenseEnd: return "\022";
    case Code::Widen: return "\016";
    case Code::WidenEnd: return "\024";
    case Code::DraftQuality: return {"\033x\0", 3};
    case Code::LetterQuality: return "\033x1";
    case Code::RomanFace: return {"\033k\0", 3};
    case Code::SansSerifFace: return "\033k1";
    }
    return {};
}

QByteArray printer_bytes(const std::vector<PrintLine>& lines, PaperFeed feed) {
    QByteArray bytes = QByteArray(reverse_feed).repeated(feed.paper_back);
    for (const auto& line : lines)
        bytes += with_codes(line.trimmed_right()) + line_end;
    return bytes + QByteArray(line_end).repeated(feed.line_feed);
}

QByteArray text_file_bytes(const std::vector<PrintLine>& lines, PaperFeed feed) {
    QByteArray bytes;
    for (const auto& line : lines)
        bytes += line.trimmed_right().text().toUtf8() + line_end;
    return bytes + QByteArray(line_end).repeated(feed.line_feed);
}

void send_to_printer(const QString& printer_path, const QByteArray& bytes) {
    const QString path = printer_path.trimmed();
    if (path.isEmpty() || path.compare("PRN", Qt::CaseInsensitive) == 0)
        send_to_queue(bytes);
    else if (is_device(path))
        send_to_device(path, bytes);
    else
        replace_file(path, bytes);
}

} // namespace platform
