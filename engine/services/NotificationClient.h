#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace engine {

// The simulated local-notification client. A notification sent on a registered channel is
// scheduled for its fire time; once that has passed it counts as displayed. Sending on a
// channel not yet registered is dropped, as the phone does. On the desktop the channels and
// the reminders are kept in `reminders.json` in the data folder, so that they outlive the run
// as a phone's do; headless runs without a data folder keep them in memory.
class NotificationClient : public EngineModule {
  public:
    static constexpr std::string_view kFile = "reminders.json";
    using Time = Platform::WallClock::time_point;

    enum class Importance { Low, Default, High };
    enum class Status { Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id, name, description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title, text, smallIcon, largeIcon;
        Time fireTime{};
    };
    struct Sent {
        int id = 0;
        std::string channel;
        Notification notification;
    };

    static NotificationClient& of(Engine& engine);
    explicit NotificationClient(Engine& engine);

    void registerChannel(const Channel& channel);
    // The new notification's identifier (also when it was dropped: its status is Unknown).
    int sendNotification(const Notification& n, const std::string& channel);
    Status checkScheduledNotificationStatus(int id) const;
    void cancelAllDisplayedNotifications();
    void cancelAllScheduledNotifications();

    // Pending reminders, soonest first.
    std::vector<Sent> scheduled() const;
    const std::vector<Channel>& channels() const { return channels_; }

  private:
    void read();
    void write() const;
    bool due(const Sent& s) const;
    Engine& engine_;
    std::vector<Channel> channels_;
    std::vector<Sent> sent_;  // scheduled or displayed
    int nextId_ = 1;
};

}  // namespace engine
