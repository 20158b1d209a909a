#include "platform/curl_transfer.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace platform {
namespace {

constexpr int repaint_interval_ms = 30;

/// No transfer outlasts this many time-outs, however steadily the peer trickles.
constexpr long timeouts_per_transfer = 60;

CURL* new_handle() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* handle = started == CURLE_OK ? curl_easy_init() : nullptr;
    CurlTransfer::check(handle ? CURLE_OK : CURLE_FAILED_INIT);
    return handle;
}

NetworkError::Stage stage_of(CURLcode result) {
    switch (result) {
    case CURLE_FAILED_INIT: return NetworkError::Stage::Setup;
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_WEIRD_SERVER_REPLY: return NetworkError::Stage::Connect;
    default: return NetworkError::Stage::Transfer;
    }
}

CURLcode run_while_painting(CURL* easy, const std::stop_token& stop) {
    CURLM* multi = curl_multi_init();
    const auto clean_up = qScopeGuard([&] {
        curl_multi_remove_handle(multi, easy);
        curl_multi_cleanup(multi);
    });
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return CURLE_FAILED_INIT;

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi, nullptr, 0, repaint_interval_ms, nullptr);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi, &queued);
    return outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
}

} // namespace

CurlTransfer::CurlTransfer(const QString& address, const char* protocols, const NetworkOptions& options)
    : easy_(new_handle(), curl_easy_cleanup), options_(options) {
    const long timeout_ms = options.timeout.count();
    const long timeout_seconds = std::chrono::ceil<std::chrono::seconds>(options.timeout).count();
    set(CURLOPT_URL, address);
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // a slow name lookup must not hold up a transfer that was called off
    set(CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout_seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, timeout_seconds);
    set(CURLOPT_TIMEOUT_MS, timeout_ms * timeouts_per_transfer);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!options.ca_file.isEmpty())
        set(CURLOPT_CAINFO, options.ca_file);
}

void CurlTransfer::log_in_as(const Login& login) {
    set(CURLOPT_USERNAME, login.user);
    set(CURLOPT_PASSWORD, login.password);
}

QByteArray CurlTransfer::perform() {
    const CURLcode result = run_while_painting(handle(), options_.stop);
    curl_off_t connected_after = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONNECT_TIME_T, &connected_after);
    if (result == CURLE_OPERATION_TIMEDOUT && connected_after == 0)
        throw NetworkError(result, NetworkError::Stage::Connect, curl_easy_strerror(result));
    check(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
    return received_;
}

void CurlTransfer::check(CURLcode result) {
    if (result != CURLE_OK)
        throw NetworkError(result, stage_of(result), curl_easy_strerror(result));
}

size_t CurlTransfer::receive(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const auto length = static_cast<qsizetype>(size);
    if (self.received_.size() + length > self.options_.max_reply)
        return 0;
    self.received_.append(data, length);
    return size;
}

} // namespace platform
