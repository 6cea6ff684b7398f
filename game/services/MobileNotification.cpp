#include "game/services/MobileNotification.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/services/NotificationClient.h"

namespace game {

void MobileNotification::inspect(engine::Inspector<MobileNotification>& t) {
    t.field("Title", &MobileNotification::Title)
        .field("description", &MobileNotification::description);
}

void MobileNotification::start() {
    using Client = engine::NotificationClient;
    Client& client = Client::of(engine());
    client.cancelAllDisplayedNotifications();
    const Client::Notification reminder{Title, description, "icon", "logo",
                                        engine().platform().now() + std::chrono::hours(24)};
    client.sendNotification(reminder, "channel_id");
    client.registerChannel({"channel_id", "Notification Channel", "Reminder notifications",
                            Client::Importance::Default});
    // The first send of a run may have gone before the channel existed; a reminder scheduled
    // now means earlier ones may be pending too: clear them all and keep one.
    const int id = client.sendNotification(reminder, "channel_id");
    if (client.checkScheduledNotificationStatus(id) == Client::Status::Scheduled) {
        client.cancelAllScheduledNotifications();
        client.cancelAllDisplayedNotifications();
        client.sendNotification(reminder, "channel_id");
    }
}

}  // namespace game
