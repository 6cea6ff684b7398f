/*
 * Keeps notification channels and sent notifications in memory and mirrors them to a JSON file in
 * the data folder. The constructor reads that file once, and each call that changes the state
 * rewrites it whole. Whether a notification is scheduled or delivered is not stored: due()
 * compares its fire time with the platform clock at every query, so the state moves on without any
 * update step.
 */
#include "engine/services/NotificationClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Drops the fraction of a second, so a fire time of 10.9 s is saved as 10 and comes back slightly
// earlier after a restart.
std::int64_t toSeconds(NotificationClient::Time t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

NotificationClient::Time fromSeconds(std::int64_t s) {
    return NotificationClient::Time(std::chrono::seconds(s));
}

}  // namespace

NotificationClient& NotificationClient::of(Engine& engine) {
    if (auto* c = engine.module<NotificationClient>()) return *c;
    return static_cast<NotificationClient&>(
        engine.addModule(std::make_unique<NotificationClient>(engine)));
}

NotificationClient::NotificationClient(Engine& engine) : engine_(engine) {
    read();
}

// A fire time equal to the present counts as due. The status query, both cancel methods and
// scheduled() share this test, so at a given moment a notification belongs to exactly one of the
// two groups.
bool NotificationClient::due(const Sent& s) const {
    return s.notification.fireTime <= engine_.platform().now();
}

// A channel with a known id is replaced in place, so ids stay unique and the list keeps its order.
void NotificationClient::registerChannel(const Channel& channel) {
    auto same = [&](const Channel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    write();
}

int NotificationClient::sendNotification(const Notification& n, const std::string& channel) {
    // The number is used up even when the channel is unknown and nothing is stored. That is why
    // write() runs in both cases: the advanced nextId_ must reach the file.
    const int id = nextId_++;
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const Channel& c) { return c.id == channel; });
    if (known) sent_.push_back({id, channel, n});
    write();
    return id;
}

NotificationClient::Status NotificationClient::checkScheduledNotificationStatus(int id) const {
    for (const Sent& s : sent_)
        if (s.id == id) return due(s) ? Status::Delivered : Status::Scheduled;
    // Reached for ids that were dropped, cancelled or not handed out.
    return Status::Unknown;
}

void NotificationClient::cancelAllDisplayedNotifications() {
    std::erase_if(sent_, [&](const Sent& s) { return due(s); });
    write();
}

void NotificationClient::cancelAllScheduledNotifications() {
    std::erase_if(sent_, [&](const Sent& s) { return !due(s); });
    write();
}

std::vector<NotificationClient::Sent> NotificationClient::scheduled() const {
    std::vector<Sent> out;
    for (const Sent& s : sent_)
        if (!due(s)) out.push_back(s);
    // Stable, so reminders with the same fire time stay in the order they were sent.
    std::stable_sort(out.begin(), out.end(), [](const Sent& a, const Sent& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return out;
}

void NotificationClient::read() {
    if (engine_.dataDir().empty()) return;
    const std::filesystem::path file = engine_.dataDir() / kFile;
    if (!std::filesystem::exists(file)) return;
    try {
        std::ifstream in(file);
        const nlohmann::json j = nlohmann::json::parse(in);
        // Everything is parsed into locals and moved into the members only at the end. A missing
        // key or wrong type throws halfway, and the client then starts empty instead of half
        // filled.
        std::vector<Channel> channels;
        std::vector<Sent> sent;
        int nextId = j.value("nextId", 1);
        // An importance outside the enum is clamped to its nearest end: 7 becomes High (2) and -1
        // becomes Low (0).
        for (const auto& c : j.at("channels"))
            channels.push_back(
                {c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                 c.at("description").get<std::string>(),
                 static_cast<Importance>(std::clamp(c.at("importance").get<int>(), 0, 2))});
        for (const auto& s : j.at("notifications")) {
            Notification n{s.at("title").get<std::string>(), s.at("text").get<std::string>(),
                           s.at("smallIcon").get<std::string>(),
                           s.at("largeIcon").get<std::string>(),
                           fromSeconds(s.at("fireTime").get<std::int64_t>())};
            const int id = s.at("id").get<int>();
            sent.push_back({id, s.at("channel").get<std::string>(), n});
            // Guards against reusing an id when the stored counter lags behind: a nextId of 3
            // beside a notification with id 7 gives 8.
            nextId = std::max(nextId, id + 1);
        }
        channels_ = std::move(channels);
        sent_ = std::move(sent);
        nextId_ = nextId;
    } catch (const std::exception& e) {
        // Kept aside rather than overwritten, so that nothing is lost.
        std::filesystem::path aside = file;
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        engine_.log().write(LogLevel::Error,
                            fmt::format("{}: not a reminders file ({}); kept as {}", file.string(),
                                        e.what(), aside.filename().string()));
    }
}

void NotificationClient::write() const {
    if (engine_.dataDir().empty()) return;
    nlohmann::json j;
    j["nextId"] = nextId_;
    j["channels"] = nlohmann::json::array();
    for (const Channel& c : channels_)
        j["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", static_cast<int>(c.importance)}});
    j["notifications"] = nlohmann::json::array();
    for (const Sent& s : sent_)
        j["notifications"].push_back({{"id", s.id},
                                      {"channel", s.channel},
                                      {"title", s.notification.title},
                                      {"text", s.notification.text},
                                      {"smallIcon", s.notification.smallIcon},
                                      {"largeIcon", s.notification.largeIcon},
                                      {"fireTime", toSeconds(s.notification.fireTime)}});
    const std::filesystem::path file = engine_.dataDir() / kFile;
    // Written beside the real file and then renamed over it, so an interruption during the writing
    // touches only the temporary file.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream, which flushes it before the rename.
        std::ofstream out(temp);
        out << j.dump(2) << '\n';
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec)
        engine_.log().write(
            LogLevel::Error,
            fmt::format("{}: the reminders could not be saved ({})", file.string(), ec.message()));
}

}  // namespace engine
