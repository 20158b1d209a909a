#include "platform/network.h"

#include "platform/curl_transfer.h"

#include <QFile>
#include <QUrl>

namespace platform {
namespace {

constexpr long max_redirections = 5;

QByteArray successful_reply(CurlTransfer& transfer) {
    const QByteArray body = transfer.perform();
    long status = 0;
    curl_easy_getinfo(transfer.handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw NetworkError(CURLE_HTTP_RETURNED_ERROR, NetworkError::Stage::Transfer,
                           "The server answered with status " + std::to_string(status));
    return body;
}

size_t read_file(char* buffer, size_t, size_t size, void* file) {
    const qint64 count = static_cast<QFile*>(file)->read(buffer, static_cast<qint64>(size));
    return count < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(count);
}

} // namespace

QByteArray https_get(const QString& address, const NetworkOptions& options) {
    CurlTransfer transfer(address, "https", options);
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, max_redirections);
    return successful_reply(transfer);
}

QByteArray https_post(const QString& address, const QByteArray& form, const NetworkOptions& options) {
    // Forms carry passwords, so they are never sent on to where a redirection points.
    CurlTransfer transfer(address, "https", options);
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
    transfer.set(CURLOPT_POSTFIELDS, form.constData());
    return successful_reply(transfer);
}

void ftp_put(const FtpServer& server, const QString& file, const QString& name,
             const NetworkOptions& options) {
    QFile source(file);
    CurlTransfer::check(source.open(QIODevice::ReadOnly) ? CURLE_OK : CURLE_READ_ERROR);

    CurlTransfer transfer("ftp://" + server.host + '/' + QUrl::toPercentEncoding(name), "ftp", options);
    transfer.log_in_as(server.login);
    transfer.set(CURLOPT_PROXY, "");
    transfer.set(CURLOPT_UPLOAD, 1L);
    transfer.set(CURLOPT_READFUNCTION, &read_file);
    transfer.set(CURLOPT_READDATA, &source);
    transfer.set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.size()));
    if (server.active)
        transfer.set(CURLOPT_FTPPORT, "-");
    transfer.perform();
}

} // namespace platform
