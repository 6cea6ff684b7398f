/*
 * Gives scripts commands that steer and show the engine's online services, from remote values and
 * consent to ads, reminders, reviews and shares. The larger handlers fetch their service's client
 * from the engine, choose a form by the first word and the number of words, and then either change
 * how the service will behave or print its state. None of them runs a frame, so whatever needs
 * game time shows only after the script waits. Words that fit no form throw DriverError, which
 * ends the script.
 */
#include "app/ServiceCommands.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <ostream>
#include <string>

#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentClient.h"
#include "engine/services/NotificationClient.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/services/ReviewClient.h"
#include "engine/services/ServicesApp.h"
#include "engine/services/ShareClient.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Only these two lower-case words count. `1`, `yes` or `True` throw, so a slip of the keyboard
// cannot pass for false.
bool flag(const std::string& word, const char* usage) {
    if (word == "true") return true;
    if (word == "false") return false;
    throw DriverError(fmt::format("'{}' is not true or false; usage: {}", word, usage));
}

// Joins the words from the given index with single spaces: from 2, the words `fail load no
// network` give `no network`. An index past the end gives an empty text.
std::string rest(const Args& args, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < args.size(); ++i) out += (out.empty() ? "" : " ") + args[i];
    return out;
}

void remote(Driver& d, const Args& args) {
    engine::RemoteValuesClient& client = engine::RemoteValuesClient::of(d.engine());
    // Without arguments the subcommand is empty, matches none of the forms and so ends at the
    // usage text.
    const std::string what = args.empty() ? "" : args[0];
    if (what == "dependencies" && args.size() == 2) {
        const auto status = engine::dependencyStatusFromWord(args[1]);
        if (!status)
            throw DriverError(
                fmt::format("'{}' is not a dependency status (available, missing, "
                            "disabled, invalid, permission, updaterequired, "
                            "updating, other)",
                            args[1]));
        // The one form in this handler that goes to ServicesApp and not to the remote values
        // client.
        engine::ServicesApp::of(d.engine()).nextStatus = *status;
    } else if (what == "fail-fetch" && args.size() == 2) {
        // The forced outcome is optional: `off` empties it, so that none is forced any more.
        if (args[1] == "canceled")
            client.forcedFetchOutcome = engine::TaskOutcome::Canceled;
        else if (args[1] == "error")
            client.forcedFetchOutcome = engine::TaskOutcome::Faulted;
        else if (args[1] == "off")
            client.forcedFetchOutcome.reset();
        else
            throw DriverError("usage: remote fail-fetch canceled|error|off");
    } else if (what == "quota" && args.size() == 3) {
        int fetches = 0;
        double seconds = 0;
        const std::string& f = args[1];
        const std::string& w = args[2];
        // Both words have to be numbers to their last character, so `5x` or `1.5` fetches are
        // refused, and a count too large for an int comes back with an error code. The window is
        // tested as !(seconds > 0) because from_chars accepts `nan`, which a plain seconds <= 0
        // would let through.
        const auto fr = std::from_chars(f.data(), f.data() + f.size(), fetches);
        const auto wr = std::from_chars(w.data(), w.data() + w.size(), seconds);
        if (fr.ec != std::errc() || fr.ptr != f.data() + f.size() || fetches < 1)
            throw DriverError(
                fmt::format("remote quota: '{}' is not a whole number of fetches from 1 to {}", f,
                            std::numeric_limits<int>::max()));
        // A window the wall clock cannot hold, or no window at all, is not a quota.
        if (wr.ec != std::errc() || wr.ptr != w.data() + w.size() || !(seconds > 0) ||
            seconds > engine::RemoteValuesClient::kLongestWindowSeconds)
            throw DriverError(
                fmt::format("remote quota: '{}' is not a number of seconds above 0 and at most {}",
                            w, engine::RemoteValuesClient::kLongestWindowSeconds));
        client.setQuota(fetches, seconds);
    } else if (what == "server" && args.size() == 3) {
        client.setServerValue(args[1], flag(args[2], "remote server KEY true|false"));
    } else if (what == "push" && args.size() >= 2) {
        // The pairs are gathered first and sent together, so one bad pair throws before any of
        // them reaches the client.
        engine::RemoteFlags values;
        for (std::size_t i = 1; i < args.size(); ++i) {
            // The first = splits the pair. `=true` is refused for its missing key; `KEY=` passes
            // this test, but flag then refuses the empty word.
            const auto eq = args[i].find('=');
            if (eq == std::string::npos || eq == 0)
                throw DriverError("usage: remote push KEY=true|false ...");
            values[args[i].substr(0, eq)] =
                flag(args[i].substr(eq + 1), "remote push KEY=true|false ...");
        }
        client.pushUpdate(values);
    } else if (what == "push-error" && args.size() >= 2) {
        client.pushError(rest(args, 1));
    } else if (what == "get" && args.size() == 2) {
        d.out() << "remote " << args[1] << " = " << (client.getBoolean(args[1]) ? "true" : "false")
                << '\n';
    } else if (what == "status" && args.size() == 1) {
        const engine::RemoteFetchInfo& info = client.info();
        // The failure reason is consulted only when the status is neither success nor pending, and
        // whatever is not throttled is printed as a plain failure.
        const char* status = info.lastFetchStatus == engine::LastFetchStatus::Success   ? "success"
                             : info.lastFetchStatus == engine::LastFetchStatus::Pending ? "pending"
                             : info.lastFetchFailureReason == engine::FetchFailureReason::Throttled
                                 ? "throttled"
                                 : "failure";
        d.out() << "remote last fetch " << status << '\n';
    } else {
        throw DriverError(
            "usage: remote dependencies STATUS | fail-fetch canceled|error|off | quota FETCHES "
            "SECONDS | server KEY true|false | push KEY=true|false ... | push-error MESSAGE | get "
            "KEY | status");
    }
}

void consent(Driver& d, const Args& args) {
    engine::ConsentClient& client = engine::ConsentClient::of(d.engine());
    const std::string what = args.empty() ? "" : args[0];
    if (what == "region" && args.size() == 2) {
        // The region is an optional with three states: true, false, and empty for `locale`. The
        // device id chosen below depends on whether a value is present and not on which, so
        // `other` selects the driver's device just as `eea` does, and `locale` goes back to the
        // default one.
        if (args[1] == "eea")
            client.inRegion = true;
        else if (args[1] == "other")
            client.inRegion = false;
        else if (args[1] == "locale")
            client.inRegion.reset();
        else
            throw DriverError("usage: consent region eea|other|locale");
        // The region decides only where the request's debug geography does not.
        client.deviceId = client.inRegion ? "DRIVER-DEVICE" : std::string(client.kDefaultDeviceId);
    } else if (what == "fail" && args.size() == 2 && args[1] == "off") {
        // Clears the three errors together; there is no form that lifts just one of them.
        client.updateError.reset();
        client.loadError.reset();
        client.showError.reset();
    } else if (what == "fail" && args.size() >= 3) {
        // The message is whatever follows the step, at least one word. `consent fail load off`
        // therefore has three words, lands here and makes `off` the message.
        const std::string message = rest(args, 2);
        if (args[1] == "update")
            client.updateError = message;
        else if (args[1] == "load")
            client.loadError = message;
        else if (args[1] == "show")
            client.showError = message;
        else
            throw DriverError("usage: consent fail update|load|show MESSAGE, or consent fail off");
    } else if (what == "form" && args.size() == 2 &&
               (args[1] == "available" || args[1] == "unavailable")) {
        // The condition above has let only two words through, so anything but `available` is
        // `unavailable` here.
        client.formAvailable = args[1] == "available";
    } else if (what == "reset" && args.size() == 1) {
        client.reset();
    } else if (what == "status" && args.size() == 1) {
        // Whatever is neither consented nor declined prints as `none`.
        const char* answer = client.answer() == engine::ConsentAnswer::Consented  ? "consented"
                             : client.answer() == engine::ConsentAnswer::Declined ? "declined"
                                                                                  : "none";
        d.out() << "consent " << engine::consentStatusName(client.consentStatus()) << ", answer "
                << answer << ", forms shown " << client.formsShown() << '\n';
    } else {
        throw DriverError(
            "usage: consent region eea|other|locale | fail update|load|show MESSAGE | fail off | "
            "form available|unavailable | reset | status");
    }
}

double number(const std::string& word, const char* usage) {
    // stod throws on text without a number or out of range. The empty handler lets those cases
    // fall through to the same message as a word with leftovers: `2s` converts to 2 but uses one
    // character of two. A NaN fails v >= 0 and ends there too.
    try {
        std::size_t used = 0;
        const double v = std::stod(word, &used);
        if (used == word.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw DriverError(fmt::format("'{}' is not a number of at least 0; usage: {}", word, usage));
}

// Throws before the caller has a network to change, so a misspelt name leaves the settings of both
// as they were.
engine::AdNetworkId network(const std::string& word) {
    if (word == "mobile") return engine::AdNetworkId::Mobile;
    if (word == "second") return engine::AdNetworkId::Second;
    throw DriverError(fmt::format("'{}' is not an ad network (mobile, second)", word));
}

void ads(Driver& d, const Args& args) {
    engine::AdNetworks& ads = engine::AdNetworks::of(d.engine());
    const std::string what = args.empty() ? "" : args[0];
    if (what == "fill" && args.size() == 3) {
        // number has already refused anything below 0, so with the next line the rate is held
        // between 0 and 1 before it is stored.
        const double rate = number(args[2], "ads fill mobile|second RATE");
        if (rate > 1) throw DriverError("ads fill: the rate is from 0 to 1");
        ads.behaviour(network(args[1])).fillRate = rate;
    } else if (what == "latency" && args.size() == 3) {
        // The right side of an assignment is evaluated first, so when both the number and the
        // network name are wrong, the number is the one reported.
        ads.behaviour(network(args[1])).latencySeconds =
            number(args[2], "ads latency mobile|second SECONDS");
    } else if (what == "fail" && args.size() == 3) {
        // A reference into the service's own settings. Failing loads and failing shows are
        // separate switches: `load` followed by `show` leaves both on, and `off` clears both.
        engine::AdNetworkBehaviour& b = ads.behaviour(network(args[1]));
        if (args[2] == "load")
            b.failLoads = true;
        else if (args[2] == "show")
            b.failShows = true;
        else if (args[2] == "off")
            b.failLoads = b.failShows = false;
        else
            throw DriverError("usage: ads fail mobile|second load|show|off");
    } else if (what == "late" && args.size() == 3) {
        ads.behaviour(network(args[1])).callbackDelaySeconds =
            number(args[2], "ads late mobile|second SECONDS");
    } else if (what == "twice" && args.size() == 3 && (args[2] == "on" || args[2] == "off")) {
        ads.behaviour(network(args[1])).duplicateCallbacks = args[2] == "on";
    } else if (what == "video" && args.size() == 3) {
        ads.behaviour(network(args[1])).videoSeconds =
            number(args[2], "ads video mobile|second SECONDS");
    } else if (what == "close" && args.size() == 1) {
        // Asked before closing, so that an empty screen and an ad that refuses to close yet give
        // different messages.
        if (!ads.showing()) throw DriverError("ads close: no ad is on the screen");
        if (!ads.closeShowing())
            throw DriverError("ads close: the ad on the screen cannot be closed yet");
    } else if (what == "status" && args.size() == 1) {
        // The ad on the screen comes first, or `none`, then a line for each banner, then the
        // totals, so the number of lines varies with the banners.
        if (const engine::SimulatedAd* ad = ads.showing())
            d.out() << fmt::format("ads showing {} {} {:.1f}s\n",
                                   engine::adNetworkName(ad->network()),
                                   engine::adFormatName(ad->format()), ads.showingSeconds());
        else
            d.out() << "ads showing none\n";
        // Hidden banners are listed too and marked as such; the position is printed as a number.
        for (const engine::AdBanner* banner : ads.banners())
            d.out() << fmt::format("ads banner {} {}x{} at {} {}\n", banner->request().unit,
                                   banner->widthPixels(), banner->heightPixels(),
                                   static_cast<int>(banner->request().position),
                                   banner->visible() ? "shown" : "hidden");
        d.out() << fmt::format("ads shown interstitial {} rewarded {} appopen {}\n",
                               ads.count(engine::AdFormat::Interstitial, "shown"),
                               ads.count(engine::AdFormat::Rewarded, "shown"),
                               ads.count(engine::AdFormat::AppOpen, "shown"));
    } else {
        throw DriverError(
            "usage: ads fill mobile|second RATE | latency mobile|second SECONDS | fail "
            "mobile|second load|show|off | late mobile|second SECONDS | twice mobile|second "
            "on|off | video mobile|second SECONDS | close | status");
    }
}

// The pending reminders, soonest first, with their fire times in UTC.
void reminders(Driver& d, const Args& args) {
    if (!args.empty()) throw DriverError("usage: reminders");
    const auto pending = engine::NotificationClient::of(d.engine()).scheduled();
    // The count comes first, so a reader of the output knows how many lines follow.
    d.out() << "reminders " << pending.size() << '\n';
    for (const auto& r : pending) {
        // Cut toward zero to whole seconds: 90.7 s ahead prints as 90. A reminder whose time
        // passed a second or more ago prints a negative number.
        const auto in = std::chrono::duration_cast<std::chrono::seconds>(
            r.notification.fireTime - d.engine().platform().now());
        // The fire time is rounded down to a second, so that %S prints no fraction.
        d.out() << fmt::format("reminder \"{}\" at {:%Y-%m-%d %H:%M:%S} UTC (in {} s) on {}\n",
                               r.notification.title,
                               std::chrono::floor<std::chrono::seconds>(r.notification.fireTime),
                               in.count(), r.channel);
    }
}

void review(Driver& d, const Args& args) {
    engine::ReviewClient& client = engine::ReviewClient::of(d.engine());
    const std::string what = args.empty() ? "" : args[0];
    // Takes a whole word as an int. stoi accepts a sign, so a code such as -1 passes, while `7x`
    // uses one character of two and is refused. Text that stoi cannot convert falls through to the
    // same message.
    auto code = [&](const std::string& word) {
        try {
            std::size_t used = 0;
            const int c = std::stoi(word, &used);
            if (used == word.size()) return c;
        } catch (const std::exception&) {
        }
        throw DriverError(fmt::format("'{}' is not an error code", word));
    };
    // Each `fail` form sets one error and leaves the other alone, so request and launch can be
    // made to fail together; `off` clears both.
    if (what == "fail" && args.size() == 3 && args[1] == "request")
        client.requestError = code(args[2]);
    else if (what == "fail" && args.size() == 3 && args[1] == "launch")
        client.launchError = code(args[2]);
    else if (what == "fail" && args.size() == 2 && args[1] == "off")
        client.requestError.reset(), client.launchError.reset();
    else if (what == "status" && args.size() == 1)
        d.out() << "review flows requested " << client.flowsRequested() << " launched "
                << client.flowsLaunched() << '\n';
    else
        throw DriverError("usage: review fail request|launch CODE | fail off | status");
}

void shares(Driver& d, const Args& args) {
    if (!args.empty()) throw DriverError("usage: shares");
    const auto& all = engine::ShareClient::of(d.engine()).shares();
    // With nothing shared, the count of 0 is the whole output.
    d.out() << "shares " << all.size() << '\n';
    for (const auto& s : all)
        d.out() << fmt::format("share {} \"{}\" \"{}\"\n", s.type, s.subject, s.text);
}

}  // namespace

// Has to run before the driver's script starts, since a command not yet registered ends the script
// as unknown.
void addServiceCommands(Driver& driver) {
    driver.addCommand("network", [](Driver& d, const Args& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            throw DriverError("usage: network on|off");
        // `on` reports a local-area link; the command has no word for any other kind of
        // connection.
        d.engine().device().reachability = args[0] == "on"
                                               ? engine::NetworkReachability::ViaLocalArea
                                               : engine::NetworkReachability::NotReachable;
    });
    driver.addCommand("remote", remote);
    driver.addCommand("consent", consent);
    driver.addCommand("ads", ads);
    driver.addCommand("reminders", reminders);
    driver.addCommand("review", review);
    driver.addCommand("shares", shares);
}

}  // namespace app
