#pragma once
// libcurl, opened by the HTTP worker on its own thread instead of by the program loader.
// With what it brings in (TLS, LDAP, Kerberos, SSH: some thirty shared objects) it made about
// a tenth of the time from the start to the first frame, and nothing on the first screen
// waits for the network. The functions the worker calls are reached through this table.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

class CurlLibrary {
public:
    // Opens libcurl and starts it (curl_global_init); null, with the reason in *error, when it
    // is missing or cannot start.
    static std::unique_ptr<CurlLibrary> open(std::string* error);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_global_cleanup) global_cleanup = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;

private:
    CurlLibrary() = default;
    void* handle_ = nullptr;
    bool started_ = false;
};

}  // namespace engine
