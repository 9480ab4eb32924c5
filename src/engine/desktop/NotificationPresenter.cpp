/*
 * Sends a notification through libnotify, which is started once per presenter and shut down only
 * if that start succeeded. A failed start is remembered, and each later show() reports it without
 * calling the library.
 */
#include "engine/desktop/NotificationPresenter.h"

#include <libnotify/notify.h>

namespace engine {

LibnotifyPresenter::LibnotifyPresenter(const std::string& appName) {
    initialised_ = notify_init(appName.c_str());
}

LibnotifyPresenter::~LibnotifyPresenter() {
    if (initialised_) notify_uninit();
}

bool LibnotifyPresenter::show(const std::string& title, const std::string& body,
                              const std::optional<std::filesystem::path>& sound, std::string* error) {
    if (!initialised_) {
        if (error) *error = "libnotify could not start";
        return false;
    }
    // Notification servers may read the body as markup: the game's text is shown as text.
    gchar* escaped = g_markup_escape_text(body.c_str(), -1);
    NotifyNotification* notification = notify_notification_new(title.c_str(), escaped, nullptr);
    g_free(escaped);
    // The new variant is floating and the notification takes it over, so it is not released here.
    if (sound) notify_notification_set_hint(notification, "sound-file", g_variant_new_string(sound->c_str()));
    GError* failure = nullptr;
    const bool shown = notify_notification_show(notification, &failure);
    // The message is copied into the caller's string before the GError that owns it is freed.
    if (!shown && error) *error = failure ? failure->message : "the notification service did not answer";
    if (failure) g_error_free(failure);
    g_object_unref(G_OBJECT(notification));
    return shown;
}

}  // namespace engine
