/*
 * Gives the physics tests a running engine, short ways to build scenes, and a record of the events
 * that scripts hear. A test adds objects and components, attaches an EventLog where it wants to
 * listen, and calls steps(); the engine then calls the log's hooks, which append lines to the
 * fixture's journal. Collision hooks also keep the details in the log itself. Logs made by log()
 * share one journal, so its lines show the order of events across objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace physicstest {

// Seconds per frame, so steps(50) is one second of simulated time.
constexpr double kStep = 0.02;
constexpr float kGravity = 9.81f;

// Writes "label.hook:other" for every trigger and contact event it hears, and keeps the
// Collision of each contact event (with its contact points copied).
class EventLog : public engine::Script<EventLog> {
  public:
    static constexpr std::string_view typeName = "EventLog";

    // The pointers are borrowed and do not keep their targets alive. rigidbody is null when the
    // other collider is scenery.
    struct Contact {
        std::string hook;
        engine::Collider* collider;
        engine::Rigidbody* rigidbody;
        engine::GameObject* gameObject;
        glm::vec3 relativeVelocity;
        std::vector<engine::ContactPoint> contacts;
    };

    // Without a journal note() writes nothing, but keep() still stores the contact.
    EventLog() = default;
    EventLog(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}

    std::vector<std::string>* journal = nullptr;
    std::string label;
    // Makes onTriggerEnter throw after its line is written, so the journal shows the event even
    // though the hook fails.
    bool throwOnEnter = false;
    std::vector<Contact> contacts;

    void onTriggerEnter(engine::Collider& other) override {
        note("triggerEnter", other);
        if (throwOnEnter) throw std::out_of_range("index 5 is out of range");
    }
    void onTriggerStay(engine::Collider& other) override { note("triggerStay", other); }
    void onTriggerExit(engine::Collider& other) override { note("triggerExit", other); }
    void onCollisionEnter(engine::Collision& c) override { keep("collisionEnter", c); }
    void onCollisionExit(engine::Collision& c) override { keep("collisionExit", c); }

  private:
    // Names the object of the other collider, as in "crate.collisionEnter:Ground". Objects that
    // share a name give lines that cannot be told apart.
    void note(const char* hook, const engine::Collider& other) {
        if (journal) journal->push_back(label + "." + hook + ":" + other.gameObject().name());
    }
    // c.collider is dereferenced here, so it must not be null. The range is copied into a new
    // vector, so the points can be read after the hook returns.
    void keep(const char* hook, const engine::Collision& c) {
        note(hook, *c.collider);
        contacts.push_back({hook,
                            c.collider,
                            c.rigidbody,
                            c.gameObject,
                            c.relativeVelocity,
                            {c.contacts.begin(), c.contacts.end()}});
    }
};

// An engine with helpers to build scenery and bodies; each frame is one fixed step.
class PhysicsTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, so this must stay above engine: the
    // logs hold a pointer to it.
    std::vector<std::string> journal;  // outlives the engine, whose shutdown may still report
    engine::Engine engine;

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }

    // The position is set after parenting and is in world space: a child given the same position
    // as its parent sits exactly on it.
    engine::GameObject& object(std::string name, const glm::vec3& position = glm::vec3(0.0f),
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& go = engine.createObject(std::move(name), parent);
        go.transform().setPosition(position);
        return go;
    }

    // A static box whose top face is at y = 0: the ground.
    engine::BoxCollider& ground(const glm::vec3& size = {100.0f, 2.0f, 100.0f}) {
        // With the default height of 2 the centre goes to -1, which brings the top to 0.
        engine::GameObject& go = object("Ground", {0.0f, -size.y / 2.0f, 0.0f});
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setSize(size);
        return box;
    }

    engine::BoxCollider& box(engine::GameObject& go, const glm::vec3& size, bool trigger = false) {
        auto& b = go.addComponent<engine::BoxCollider>();
        b.setSize(size);
        b.setIsTrigger(trigger);
        return b;
    }

    // A dynamic ball of radius 0.5 at `position`.
    engine::Rigidbody& ball(std::string name, const glm::vec3& position, bool gravity = true) {
        engine::GameObject& go = object(std::move(name), position);
        // No radius is set here, so the 0.5 that the tests count on is the collider's default.
        go.addComponent<engine::SphereCollider>();
        auto& rb = go.addComponent<engine::Rigidbody>();
        rb.setUseGravity(gravity);
        return rb;
    }

    EventLog& log(engine::GameObject& go, std::string label) {
        return go.addComponent<EventLog>(&journal, std::move(label));
    }

    // The hook is matched together with its dot and colon, so a label or object name that merely
    // contains the word does not count. Matches are copied in journal order.
    std::vector<std::string> entries(std::string_view hook) const {
        std::vector<std::string> out;
        for (const auto& e : journal)
            if (e.find(std::string(".") + std::string(hook) + ":") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

}  // namespace physicstest
