/*
 * Supplies the behaviours and helpers that the engine tests share to observe hook calls. A test
 * owns a vector of strings, addRecorder attaches a Recorder that holds a pointer to it, and each
 * hook appends one entry that the test later compares. The vector must outlive the components,
 * since hooks that run while the engine shuts down still write to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace enginetest {

// A behaviour that writes "label.hook" into a shared journal for every hook the engine calls.
class Recorder : public engine::Script<Recorder> {
  public:
    static constexpr std::string_view typeName = "Recorder";
    static void inspect(engine::Inspector<Recorder>& t) {
        t.field("label", &Recorder::label).op("ping", &Recorder::ping);
    }

    Recorder() = default;
    // Taking the journal and label here means both are set before awake() can run, so that first
    // entry is not lost.
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}

    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool throwInUpdate = false;
    int pings = 0;

    void note(const char* hook) {
        // Label "A" and hook "awake" give "A.awake". A default-constructed Recorder has no journal
        // and writes nothing.
        if (journal) journal->push_back(label + "." + hook);
    }
    void ping() {
        ++pings;
        note("ping");
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        // Noted before the throw, so the journal shows that update() was reached even when it
        // fails.
        note("update");
        if (throwInUpdate) throw std::out_of_range("index 3 is out of range");
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

// A behaviour with no per-frame hooks at all.
class Quiet : public engine::Script<Quiet> {
  public:
    static constexpr std::string_view typeName = "Quiet";
};

inline Recorder& addRecorder(engine::GameObject& go, std::vector<std::string>& journal,
                             std::string label) {
    // On an active object outside a batch, awake and onEnable have already run when this returns,
    // so settings made through the returned reference affect later hooks only.
    return go.addComponent<Recorder>(&journal, std::move(label));
}

constexpr double kFrame = 1.0 / 60.0;

// The journal's entries for one hook name, such as "update".
inline std::vector<std::string> entriesOf(const std::vector<std::string>& journal,
                                          std::string_view hook) {
    // The dot before the hook must match too: "Update" does not pick out "r.lateUpdate", where an
    // 'e' precedes it. The size test comes first so that the index cannot wrap below zero. For
    // "r.update" and "update" the index is 8 - 6 - 1 = 1.
    std::vector<std::string> out;
    for (const auto& e : journal)
        if (e.size() > hook.size() && e.ends_with(hook) && e[e.size() - hook.size() - 1] == '.')
            out.push_back(e);
    return out;
}

}  // namespace enginetest
