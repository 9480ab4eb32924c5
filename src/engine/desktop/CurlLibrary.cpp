/*
 * Loads libcurl at run time and fills a table of pointers to its functions. open() loads the
 * library, looks up each name and then starts libcurl. A failure at any step returns null, and the
 * destructor of the half-built object undoes what was done so far.
 */
#include "engine/desktop/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The ABI the game is built against: libcurl's soname has been 4 since 2006.
constexpr const char* kSoname = "libcurl.so.4";

template <typename Function>
bool find(void* handle, const char* name, Function& into, std::string* error) {
    // dlsym knows no types; the pointer's type comes from curl.h through decltype, so calls
    // through the table are checked against the declared signature.
    into = reinterpret_cast<Function>(dlsym(handle, name));
    if (!into && error) *error = std::string(kSoname) + " has no " + name;
    return into != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::open(std::string* error) {
    // Never unmapped: libcurl's TLS library leaves exit handlers behind when it is closed.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        if (error) *error = dlerror();
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary);
    curl->handle_ = handle;
    // The chain stops at the first missing name, so the error tells that one, e.g. "libcurl.so.4
    // has no curl_multi_poll".
    const bool found = find(handle, "curl_global_init", curl->global_init, error) &&
                       find(handle, "curl_global_cleanup", curl->global_cleanup, error) &&
                       find(handle, "curl_easy_init", curl->easy_init, error) &&
                       find(handle, "curl_easy_setopt", curl->easy_setopt, error) &&
                       find(handle, "curl_easy_getinfo", curl->easy_getinfo, error) &&
                       find(handle, "curl_easy_strerror", curl->easy_strerror, error) &&
                       find(handle, "curl_easy_cleanup", curl->easy_cleanup, error) &&
                       find(handle, "curl_slist_append", curl->slist_append, error) &&
                       find(handle, "curl_slist_free_all", curl->slist_free_all, error) &&
                       find(handle, "curl_multi_init", curl->multi_init, error) &&
                       find(handle, "curl_multi_add_handle", curl->multi_add_handle, error) &&
                       find(handle, "curl_multi_remove_handle", curl->multi_remove_handle, error) &&
                       find(handle, "curl_multi_perform", curl->multi_perform, error) &&
                       find(handle, "curl_multi_info_read", curl->multi_info_read, error) &&
                       find(handle, "curl_multi_poll", curl->multi_poll, error) &&
                       find(handle, "curl_multi_wakeup", curl->multi_wakeup, error) &&
                       find(handle, "curl_multi_cleanup", curl->multi_cleanup, error);
    if (!found) return nullptr;
    if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        if (error) *error = "libcurl could not start";
        return nullptr;
    }
    // Set after a successful start, so that the destructor does not call global_cleanup without a
    // matching global_init.
    curl->started_ = true;
    return curl;
}

// The cleanup runs code inside the library, so it comes before dlclose. Every handle made through
// the table must be freed before this point.
CurlLibrary::~CurlLibrary() {
    if (started_) global_cleanup();
    if (handle_) dlclose(handle_);
}

}  // namespace engine
