/*
 * Runs a text script against the engine, one command per line. run reads the lines and turns the
 * first exception into an error line and exit code 1; runLine splits a line, looks its first word
 * up in the command map and hands the other words to the handler found there. Handlers report
 * trouble by throwing DriverError. Those that wait advance the game through runUntil or runFrames,
 * which call the step given to the constructor; the others act between frames and let no game time
 * pass.
 */
#include "app/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/inspect/TypeInfo.h"
#include "engine/services/AnalyticsJournal.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/Widgets.h"
#include "game/state/my_SaveData.h"

namespace app {

using namespace engine;

// Walks the line one character at a time with two flags: quoted means the position is inside
// quotes, inWord that a word has begun, even if it holds no characters yet. So `a "" b` gives
// three words, the middle one empty, and `ab"c d"e` gives the single word `abc de`.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string current;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A backslash escapes only a quote or another backslash. Before any other character it
            // is kept as it stands, so a quoted `C:\dir` keeps its backslash.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current.push_back(line[++i]);
            } else if (c == '"') {
                // Closing the quotes does not end the word; whitespace, a comment or the end of
                // the line does.
                quoted = false;
            } else {
                current.push_back(c);
            }
            continue;
        }
        // This holds in the middle of a word too: `abc#def` yields `abc`, so a name that contains
        // # has to be quoted.
        if (c == '#') break;
        // The carriage return counts as whitespace, so a script with Windows line endings leaves
        // no stray character on its last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // begins.
            current.clear();
            inWord = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else
            current.push_back(c);
        // Set for an opening quote as well, which is what keeps an empty phrase as a word.
        inWord = true;
    }
    if (quoted) throw DriverError("a quoted phrase is not closed");
    if (inWord) words.push_back(std::move(current));
    return words;
}

namespace {

// The count is of the words after the command's name, since runLine has already removed the name.
void expectArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                const char* usage) {
    if (args.size() < min || args.size() > max) throw DriverError(fmt::format("usage: {}", usage));
}

// Takes only text that from_chars reads to its very end, so `5s` and `+5` are refused. Negative
// values are refused too, and so are `inf` and `nan`, which from_chars would accept. 0 is allowed.
double parseSeconds(std::string_view command, const std::string& text) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v) || v < 0)
        throw DriverError(fmt::format("{}: '{}' is not a number of seconds", command, text));
    return v;
}

long parseCount(std::string_view command, const std::string& text, const char* what) {
    long v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for a long gets its own message. The pointer check keeps that message for
    // text that is digits to the end; a long number with a letter behind it falls to the next
    // check.
    if (ec == std::errc::result_out_of_range && ptr == text.data() + text.size())
        throw DriverError(
            fmt::format("{}: '{}' is more {} than can be counted", command, text, what));
    // Whole numbers only: `2.5` stops at the dot, so the pointer is short of the end and the text
    // is refused.
    if (ec != std::errc() || ptr != text.data() + text.size() || v < 0)
        throw DriverError(fmt::format("{}: '{}' is not a count of {}", command, text, what));
    return v;
}

// The wall-clock date a script may move the device to: far enough for any calendar a game
// keeps, and well inside what the clock can hold (it counts nanoseconds up to 2262).
constexpr int kLatestYear = 2200;

GameObject& requireObject(Engine& e, const std::string& path) {
    GameObject* go = e.find(path);
    if (!go) throw DriverError(fmt::format("no object at '{}'", path));
    return *go;
}

// Compares type names exactly and returns the first match, so with two components of one type on
// an object the later one cannot be reached by name.
Behaviour& requireComponent(GameObject& go, std::string_view typeName) {
    for (const auto& c : go.components())
        if (c->type().name() == typeName) return *c;
    throw DriverError(fmt::format("'{}' has no component {}", go.path(), typeName));
}

// Splits "Component.member".
std::pair<std::string, std::string> splitMember(const std::string& text) {
    // The first dot decides, so `A.b.c` gives `A` and `b.c`. A dot at either end would leave an
    // empty part and is refused.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw DriverError(fmt::format("'{}' is not COMPONENT.NAME", text));
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// A change the save did not take: the run goes on with it in memory, the script is told.
std::string refusal(const KeyValueStore& store, std::string_view command, const std::string& key) {
    return fmt::format("{}: the save {} did not take key '{}': {}", command, store.file().string(),
                       key, store.writeProblem());
}

std::string keyLine(const KeyValueStore& store, const std::string& key) {
    // The type is asked for first, so an absent key is printed as absent and cannot be mistaken
    // for a stored 0 or an empty text.
    const auto type = store.typeOf(key);
    if (!type) return fmt::format("key {} absent", key);
    switch (*type) {
        case KeyValueStore::Type::Int:
            return fmt::format("key {} = int {}", key, store.getInt(key));
        case KeyValueStore::Type::Float:
            return fmt::format("key {} = float {}", key, store.getFloat(key));
        case KeyValueStore::Type::String:
            return fmt::format("key {} = string \"{}\"", key, store.getString(key));
    }
    return {};
}

// The key's value as `until key` compares it: the plain number or text.
std::string keyValueText(const KeyValueStore& store, const std::string& key) {
    const auto type = store.typeOf(key);
    // An absent key gives the same empty text as a stored empty string, so `until key` does not
    // tell the two apart.
    if (!type) return {};
    switch (*type) {
        case KeyValueStore::Type::Int:
            return std::to_string(store.getInt(key));
        case KeyValueStore::Type::Float:
            return fmt::format("{}", store.getFloat(key));
        case KeyValueStore::Type::String:
            return store.getString(key);
    }
    return {};
}

// Text is compared first. Numbers are tried only when both sides are numbers to their last
// character, so `1` matches `1.0` but not `1 s`. The numeric comparison is exact, with no
// tolerance.
bool sameValue(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    // Numbers compare by value, so "0.50" matches 0.5.
    double a = 0, b = 0;
    auto ra = std::from_chars(actual.data(), actual.data() + actual.size(), a);
    auto rb = std::from_chars(expected.data(), expected.data() + expected.size(), b);
    return ra.ec == std::errc() && rb.ec == std::errc() &&
           ra.ptr == actual.data() + actual.size() && rb.ptr == expected.data() + expected.size() &&
           a == b;
}

// Prints a parent before its children, two spaces deeper per level. The inactive mark follows the
// object's own activeSelf, so a child is not marked merely because its parent is off.
void printTree(std::ostream& out, const GameObject& go, int depth) {
    std::string components;
    for (const auto& c : go.components()) {
        if (!components.empty()) components += ", ";
        components += c->type().name();
    }
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go.name();
    if (!go.activeSelf()) out << " (inactive)";
    if (!components.empty()) out << " [" << components << "]";
    out << '\n';
    for (const auto& child : go.children()) printTree(out, *child, depth + 1);
}

const game::my_SaveData::Property& requireSaveProperty(const std::string& member) {
    const auto* p = game::my_SaveData::property(member);
    if (!p) throw DriverError(fmt::format("my_SaveData has no property '{}'", member));
    return *p;
}

}  // namespace

// The engine and the output stream are kept by reference and must outlive the driver. The standard
// commands go in first, so a command added later under the same name takes the place of the
// standard one.
Driver::Driver(Engine& engine, double frameSeconds, Step step, std::ostream& out)
    : engine_(engine), frameSeconds_(frameSeconds), step_(std::move(step)), out_(out) {
    addStandardCommands();
}

void Driver::addCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

long Driver::framesFor(double seconds, std::string_view command) const {
    // Rounds up, so the frames cover the time asked for. The 1e-9 absorbs division noise: with
    // frames of 1/60 s, 0.5 s stays 30 frames even if the quotient lands a hair above 30, while
    // 0.51 s gives 30.6 and so 31. The check below is written as a negated <= so that a NaN
    // quotient is refused as well.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-9);
    // Beyond 2^53 frames neither the count nor the virtual clock advance exactly.
    if (!(frames <= kMostFrames))
        throw DriverError(fmt::format("{}: {} s is more frames than a run can count (at most {})",
                                      command, seconds, kMostFrames));
    // For 0 s the quotient rounds up from -1e-9 to minus zero, which the cast turns into a plain
    // 0.
    return static_cast<long>(frames);
}

void Driver::runFrames(long count) {
    // A step that throws, as the scripted steps do after a signal, ends the loop at once and
    // leaves the remaining frames unrun.
    for (long i = 0; i < count; ++i) step_();
}

// Tests the condition before the first frame and again after each one, the last included. A
// condition that already holds costs no frame, and one that comes true in the last allowed frame
// still counts: a limit of 3 means at most three frames and four tests.
void Driver::runUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    const long limit = framesFor(seconds, "until");
    for (long i = 0;; ++i) {
        if (done()) return;
        if (i >= limit)
            throw DriverError(fmt::format("{} did not happen within {} s", what, seconds));
        step_();
    }
}

int Driver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in an error is the line's place
        // in the script, starting at 1.
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& e) {
            out_ << "error: " << number << ": " << e.what() << std::endl;
            // The lines after the failing one are not read, since they may depend on what the
            // failed command should have done.
            return 1;
        }
    }
    out_.flush();
    return 0;
}

void Driver::runLine(std::string_view line) {
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) return;
    // A copy, because the erase below moves the other words down and a reference to the first
    // would then name an argument.
    const std::string name = words.front();
    words.erase(words.begin());
    auto it = commands_.find(name);
    if (it == commands_.end()) throw DriverError(fmt::format("unknown command '{}'", name));
    // Whatever std::exception a handler lets out leaves here as DriverError. A handler's own
    // DriverError passes unchanged; any other, such as the Interrupted of a step, keeps its text
    // but loses its type.
    try {
        it->second(*this, words);
    } catch (const DriverError&) {
        throw;
    } catch (const std::exception& e) {
        throw DriverError(e.what());
    }
}

// These handlers capture nothing and reach the engine through the Driver passed to them, so the
// command table holds no pointer back to its driver.
void Driver::addStandardCommands() {
    addCommand("load", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "load SCENE");
        Engine& e = d.engine();
        const std::string& scene = args[0];
        // Read before the request. When the script reloads the scene that is already active, the
        // name matches from the start, and only a higher count shows that the new load took place.
        const std::uint64_t loadsBefore = e.sceneLoads();
        e.loadScene(scene);
        // Until the scene is switched in and the frame after has run its objects' starts.
        d.runUntil(
            [&] {
                // Thrown from inside the condition, so a failed build ends the wait at once with
                // its own message and does not use up the 60 s.
                if (e.sceneBuildError()) throw DriverError(*e.sceneBuildError());
                return e.sceneLoads() > loadsBefore && e.activeScene().name == scene &&
                       !e.sceneChangePending() && !e.startsPending();
            },
            60.0, fmt::format("loading scene '{}'", scene));
    });
    addCommand("frames", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "frames N");
        d.runFrames(parseCount("frames", args[0], "frames"));
    });
    addCommand("seconds", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "seconds S");
        d.runFrames(d.framesFor(parseSeconds("seconds", args[0]), "seconds"));
    });
    addCommand("until", [](Driver& d, const auto& given) {
        // A copy, since the `within S` tail is cut off before the forms are told apart by their
        // number of words.
        std::vector<std::string> args = given;
        double within = 60.0;
        // The tail is known by the last word but one: `key K 3 within 5` has five words after the
        // command, and cutting two leaves the three that the key form needs.
        if (args.size() >= 2 && args[args.size() - 2] == "within") {
            within = parseSeconds("until", args.back());
            // Called for its check alone: too long a wait is refused before the condition itself
            // is looked at.
            d.framesFor(within, "until");
            args.resize(args.size() - 2);
        }
        if (args.empty())
            throw DriverError(
                "usage: until scene NAME | active PATH | inactive PATH | key KEY VALUE [within S]");
        Engine& e = d.engine();
        const std::string& what = args[0];
        if (what == "scene" && args.size() == 2) {
            // Looks at the name alone and, unlike load, does not wait for pending starts.
            d.runUntil([&] { return e.activeScene().name == args[1]; }, within,
                       fmt::format("scene '{}'", args[1]));
        } else if ((what == "active" || what == "inactive") && args.size() == 2) {
            const bool wanted = what == "active";
            d.runUntil(
                [&] {
                    // Looked up anew at each test, as the object may appear or go while frames
                    // run. A missing object satisfies neither form, so `inactive PATH` waits for
                    // an object that exists and is off.
                    GameObject* go = e.find(args[1]);
                    return go && go->activeInHierarchy() == wanted;
                },
                within, fmt::format("'{}' {}", args[1], what));
        } else if (what == "key" && args.size() == 3) {
            d.runUntil([&] { return sameValue(keyValueText(e.store(), args[1]), args[2]); }, within,
                       fmt::format("key {} = {}", args[1], args[2]));
        } else {
            throw DriverError(
                "usage: until scene NAME | active PATH | inactive PATH | key KEY VALUE [within S]");
        }
    });
    addCommand("click", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "click PATH");
        GameObject& go = requireObject(d.engine(), args[0]);
        auto* button = go.getComponent<Button>();
        if (!button) throw DriverError(fmt::format("'{}' has no button", args[0]));
        // Tested apart from acceptsInput, so the script is told which of the two stood in the way.
        if (!go.activeInHierarchy()) throw DriverError(fmt::format("'{}' is inactive", args[0]));
        if (!button->acceptsInput())
            throw DriverError(fmt::format("'{}' is not interactable", args[0]));
        button->press();
    });
    addCommand("type", [](Driver& d, const auto& args) {
        if (args.size() < 2) throw DriverError("usage: type PATH TEXT");
        GameObject& go = requireObject(d.engine(), args[0]);
        auto* field = go.getComponent<InputField>();
        if (!field) throw DriverError(fmt::format("'{}' has no input field", args[0]));
        if (!field->acceptsInput())
            throw DriverError(fmt::format("'{}' does not take input", args[0]));
        std::string text = args[1];
        // The words are joined with one space each, so a run of blanks outside quotes shrinks to
        // one; quoting the text keeps them.
        for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
        field->type(text);
    });
    addCommand("axis", [](Driver& d, const auto& args) {
        expectArgs(args, 2, 2, "axis NAME VALUE");
        // The kind passed to parseValue and the type taken out have to agree, since std::get
        // throws on any other alternative.
        d.engine().input().setAxis(args[0], std::get<float>(parseValue(ValueKind::Float, args[1])));
    });
    addCommand("press", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "press NAME");
        d.engine().input().press(args[0]);
    });
    addCommand("release", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "release NAME");
        d.engine().input().release(args[0]);
    });
    addCommand("setkey", [](Driver& d, const auto& args) {
        if (args.size() < 3) throw DriverError("usage: setkey KEY int|float|string VALUE");
        KeyValueStore& store = d.engine().store();
        const std::string& type = args[1];
        // The setters' results meet in this one flag, so the three types share a single refusal at
        // the end.
        bool saved = true;
        if (type == "int") {
            if (args.size() != 3) throw DriverError("usage: setkey KEY int VALUE");
            saved = store.setInt(args[0], std::get<int>(parseValue(ValueKind::Int, args[2])));
        } else if (type == "float") {
            if (args.size() != 3) throw DriverError("usage: setkey KEY float VALUE");
            saved = store.setFloat(args[0], std::get<float>(parseValue(ValueKind::Float, args[2])));
        } else if (type == "string") {
            // A string takes all the words that are left, joined as in type, where the two number
            // types take exactly one.
            std::string text = args[2];
            for (std::size_t i = 3; i < args.size(); ++i) text += " " + args[i];
            saved = store.setString(args[0], text);
        } else {
            throw DriverError(fmt::format("'{}' is not int, float or string", type));
        }
        if (!saved) throw DriverError(refusal(store, "setkey", args[0]));
    });
    addCommand("delkey", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "delkey KEY");
        KeyValueStore& store = d.engine().store();
        if (!store.deleteKey(args[0])) throw DriverError(refusal(store, "delkey", args[0]));
    });
    addCommand("print", [](Driver& d, const auto& args) {
        if (args.empty())
            throw DriverError(
                "usage: print key|active|text|scene|timescale|log|tree|events|focus ...");
        Engine& e = d.engine();
        std::ostream& out = d.out();
        const std::string& what = args[0];
        // The number of words is part of each test in this chain, so a known word with too many or
        // too few arguments ends at the final `cannot print`.
        if (what == "key" && args.size() == 2) {
            out << keyLine(e.store(), args[1]) << '\n';
        } else if (what == "active" && args.size() == 2) {
            // A missing object is an answer here and not an error, so a script can ask without
            // ending the run.
            GameObject* go = e.find(args[1]);
            out << "active " << args[1] << " = "
                << (go ? (go->activeInHierarchy() ? "true" : "false") : "missing") << '\n';
        } else if (what == "text" && args.size() == 2) {
            GameObject& go = requireObject(e, args[1]);
            std::string text;
            // When an object has both a Text and an InputField, the Text is the one printed.
            if (auto* t = go.getComponent<Text>())
                text = t->text;
            else if (auto* f = go.getComponent<InputField>())
                text = f->text();
            else
                throw DriverError(fmt::format("'{}' has no text", args[1]));
            out << "text " << args[1] << " = \"" << text << "\"\n";
        } else if (what == "scene" && args.size() == 1) {
            const SceneRef s = e.activeScene();
            out << "scene " << s.name << ' ' << s.buildIndex << '\n';
        } else if (what == "timescale" && args.size() == 1) {
            out << "timescale " << fmt::format("{}", e.clock().timeScale()) << '\n';
        } else if (what == "log" && args.size() <= 2) {
            const std::size_t n =
                args.size() == 2 ? static_cast<std::size_t>(parseCount("print", args[1], "lines"))
                                 : 20;
            for (const LogLine& l : e.log().last(n))
                out << "log " << levelName(l.level) << ": " << l.text << '\n';
        } else if (what == "tree" && args.size() <= 2) {
            if (args.size() == 2) {
                printTree(out, requireObject(e, args[1]), 0);
            } else {
                for (GameObject* root : e.roots()) printTree(out, *root, 0);
            }
        } else if (what == "focus" && args.size() == 1) {
            // The widget the keyboard and controllers work now, on the topmost panel.
            Selectable* focused = UiNavigator::of(e).focused();
            out << "focus " << (focused ? focused->gameObject().path() : std::string("none"))
                << '\n';
        } else if (what == "events" && args.size() == 1) {
            // What the analytics services were asked to send since the last `print events`.
            if (auto* journal = e.module<AnalyticsJournal>())
                for (const AnalyticsEvent& event : journal->takeUnread())
                    out << formatEventLine(event) << '\n';
        } else {
            throw DriverError(fmt::format("cannot print '{}'", fmt::join(args, " ")));
        }
        // Flushed after each print, so a program reading through a pipe has the answer before the
        // script goes on to a command that waits.
        out.flush();
    });
    addCommand("get", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 2, "get PATH COMPONENT.FIELD | get my_SaveData.NAME");
        // The number of words picks the form: one names a property of the save, which belongs to
        // no object, and two name an object and a field of one of its components.
        if (args.size() == 1) {
            auto [owner, member] = splitMember(args[0]);
            if (owner != "my_SaveData") throw DriverError("usage: get PATH COMPONENT.FIELD");
            const int value = requireSaveProperty(member).get(game::my_SaveData::Instance());
            d.out() << args[0] << " = " << value << std::endl;
            return;
        }
        auto [component, field] = splitMember(args[1]);
        Behaviour& c = requireComponent(requireObject(d.engine(), args[0]), component);
        const std::string value = formatValue(c.type().get(c, field));
        d.out() << args[0] << ' ' << args[1] << " = " << value << std::endl;
    });
    addCommand("set", [](Driver& d, const auto& args) {
        expectArgs(args, 2, 3, "set PATH COMPONENT.FIELD VALUE | set my_SaveData.NAME VALUE");
        // As in get, with the value as one word more: two words address the save, three a
        // component.
        if (args.size() == 2) {
            auto [owner, member] = splitMember(args[0]);
            if (owner != "my_SaveData") throw DriverError("usage: set PATH COMPONENT.FIELD VALUE");
            requireSaveProperty(member).set(game::my_SaveData::Instance(),
                                            std::get<int>(parseValue(ValueKind::Int, args[1])));
            return;
        }
        auto [component, field] = splitMember(args[1]);
        Behaviour& c = requireComponent(requireObject(d.engine(), args[0]), component);
        // The value is passed on as text, so its conversion is left to the component's type
        // information, while a save property is parsed as an int above.
        c.type().set(c, field, args[2]);
    });
    addCommand("call", [](Driver& d, const auto& args) {
        if (args.size() < 2) throw DriverError("usage: call PATH COMPONENT.OPERATION [ARG...]");
        auto [component, operation] = splitMember(args[1]);
        Behaviour& c = requireComponent(requireObject(d.engine(), args[0]), component);
        const std::vector<std::string> callArgs(args.begin() + 2, args.end());
        const Value result = c.type().call(c, operation, callArgs);
        // An empty result, held as monostate, prints nothing, so a script's output has a line only
        // for operations that return a value.
        if (!std::holds_alternative<std::monostate>(result))
            d.out() << args[0] << ' ' << args[1] << " -> " << formatValue(result) << std::endl;
    });
    addCommand("clock", [](Driver& d, const auto& args) {
        expectArgs(args, 1, 1, "clock +SECONDS");
        const std::string& a = args[0];
        // The plus is required, and parseSeconds refuses the `-5` left over from `+-5`, so the
        // command cannot move the date back.
        if (a.size() < 2 || a[0] != '+') throw DriverError("usage: clock +SECONDS");
        const double s = parseSeconds("clock", a.substr(1));
        Platform& platform = d.engine().platform();
        using namespace std::chrono;
        const auto latest = sys_days(year(kLatestYear) / January / 1);
        // The seconds left until 1 January of the latest year. Once the date is past that day the
        // room is negative, and even `+0` is refused.
        const double room = duration<double>(latest - platform.now()).count();
        if (!(s <= room))
            throw DriverError(
                fmt::format("clock: {} moves the date past the year {}", a, kLatestYear));
        // Has to follow the range check: converting a floating-point count too large for the
        // integer target is undefined. Anything finer than a microsecond is cut off.
        platform.shiftWallClock(duration_cast<microseconds>(duration<double>(s)));
    });
    addCommand("screenshot", [](Driver&, const auto&) {
        // Registered so that a script gets this reason and not `unknown command`; adding another
        // command under the name replaces it.
        throw DriverError("screenshots need the game window; this run is headless");
    });
}

}  // namespace app
