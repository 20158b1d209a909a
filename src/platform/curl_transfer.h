#pragma once

#include "platform/network.h"

#include <curl/curl.h>

#include <memory>

namespace platform {

/// Owns a list of texts in libcurl's form.
class CurlList {
public:
    void add(const QByteArray& text) { list_.reset(curl_slist_append(list_.release(), text.constData())); }
    curl_slist* get() const { return list_.get(); }
    curl_slist* release() { return list_.release(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

/// One libcurl transfer, with what the three protocols of network.h have in common.
class CurlTransfer {
public:
    /// `protocols` lists the schemes that the address, and any redirection, may use.
    CurlTransfer(const QString& address, const char* protocols, const NetworkOptions& options);

    template <class Value>
    void set(CURLoption option, Value value) {
        check(curl_easy_setopt(handle(), option, value));
    }
    void set(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }
    void log_in_as(const Login& login);

    /// Runs the transfer to its end and gives what the peer sent.
    QByteArray perform();

    CURL* handle() const { return easy_.get(); }

    /// Throws the NetworkError of a libcurl result other than success.
    static void check(CURLcode result);

private:
    static size_t receive(char* data, size_t, size_t size, void* transfer);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    NetworkOptions options_;
    QByteArray received_;
};

} // namespace platform
