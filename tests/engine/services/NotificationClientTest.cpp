/*
 * Takes notifications through their whole life on a clock the test can move. Channels are
 * registered first, notifications are sent on them, and the status is then asked for by the id
 * that sending returned. Two engines are run one after the other on the same folder to show what
 * is kept, and a second test starts an engine on a file that cannot be parsed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/services/NotificationClient.h"

using namespace engine;
using Client = NotificationClient;

namespace {

// Both tests can run in one process, so the process id alone would not separate them; each passes
// a different name.
std::filesystem::path freshDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("propwash-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// A notification on an unknown channel is dropped; one on a registered channel is scheduled
// until its fire time, then displayed; channels and reminders outlive the run in the data
// folder.
TEST(NotificationClient, SchedulesOnRegisteredChannelsAndKeepsThemInTheDataFolder) {
    const auto dir = freshDir("reminders");
    // Declared outside the scopes because the id is used again with the second engine.
    int kept = 0;
    {
        EngineOptions o;
        o.dataDir = dir;
        Engine e(std::move(o));
        Client& c = Client::of(e);
        const Client::Notification n{"T", "X", "icon", "logo",
                                     e.platform().now() + std::chrono::hours(24)};
        // Sending returns an id even when the notification is dropped; asking for its status then
        // gives Unknown.
        const int dropped = c.sendNotification(n, "channel_id");
        EXPECT_EQ(c.checkScheduledNotificationStatus(dropped), Client::Status::Unknown);
        c.registerChannel({"channel_id", "Notification Channel", "Reminder notifications"});
        kept = c.sendNotification(n, "channel_id");
        EXPECT_EQ(c.checkScheduledNotificationStatus(kept), Client::Status::Scheduled);
        c.cancelAllDisplayedNotifications();  // not displayed yet: stays
        EXPECT_EQ(c.scheduled().size(), 1u);
    }
    {
        EngineOptions o;
        o.dataDir = dir;
        Engine e(std::move(o));
        Client& c = Client::of(e);
        ASSERT_EQ(c.scheduled().size(), 1u);
        EXPECT_EQ(c.channels().at(0).name, "Notification Channel");
        // The notification is due after 24 hours, so 25 pass its fire time. No frame runs in
        // between: the status already reflects the new clock when it is asked for.
        e.platform().shiftWallClock(std::chrono::hours(25));
        EXPECT_EQ(c.checkScheduledNotificationStatus(kept), Client::Status::Delivered);
        EXPECT_TRUE(c.scheduled().empty());
        c.cancelAllScheduledNotifications();  // displayed: stays
        EXPECT_EQ(c.checkScheduledNotificationStatus(kept), Client::Status::Delivered);
        c.cancelAllDisplayedNotifications();
        EXPECT_EQ(c.checkScheduledNotificationStatus(kept), Client::Status::Unknown);
    }
    std::filesystem::remove_all(dir);
}

// A damaged reminders file is reported and kept aside, never overwritten.
TEST(NotificationClient, ADamagedFileIsKeptAsideAndNamedInTheError) {
    const auto dir = freshDir("reminders-damaged");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the engine starts.
    std::ofstream(dir / Client::kFile) << "{\"channels\": [ oops";
    {
        EngineOptions o;
        o.dataDir = dir;
        Engine e(std::move(o));
        Client& c = Client::of(e);
        EXPECT_TRUE(c.scheduled().empty());
        EXPECT_TRUE(e.log().contains("not a reminders file"));
        EXPECT_TRUE(e.log().contains("kept as reminders.json.damaged"));
    }
    std::ifstream aside(dir / "reminders.json.damaged");
    // Stream buffer iterators keep whitespace, so the text is compared character for character.
    std::string text((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"channels\": [ oops");
    std::filesystem::remove_all(dir);
}
