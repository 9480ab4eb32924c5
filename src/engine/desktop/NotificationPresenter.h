#pragma once
// Shows one notification on the desktop. The desktop's notification service is reached
// through libnotify (D-Bus); where there is no session bus (a server, CI) show() fails and
// says why.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual bool show(const std::string& title, const std::string& body,
                      const std::optional<std::filesystem::path>& sound, std::string* error) = 0;
};

class LibnotifyPresenter : public NotificationPresenter {
public:
    explicit LibnotifyPresenter(const std::string& appName);
    ~LibnotifyPresenter() override;
    LibnotifyPresenter(const LibnotifyPresenter&) = delete;
    LibnotifyPresenter& operator=(const LibnotifyPresenter&) = delete;

    bool show(const std::string& title, const std::string& body, const std::optional<std::filesystem::path>& sound,
              std::string* error) override;

private:
    bool initialised_ = false;
};

}  // namespace engine
