/*
 * Gives each physics test its own current world and a readable log of contact callbacks. SetUp
 * resets the global settings before making the world; a test then places objects with Create,
 * attaches recorders with Record, advances with StepFixed and checks the log with Count. Several
 * recorders can share one list, which then keeps the order in which their hooks ran.
 */
#pragma once
// A current World for physics tests, stepped one fixed step (0.02 s) per
// frame, and a behaviour that writes every contact it hears as
// "<label>.<Hook>:<other object's name>".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/physics3d/Physics.hpp"

namespace physicstest {

class ContactRecorder : public engine::Behaviour {
public:
    // Not owned. While it is null, Note drops what it hears; once set, the list must outlive the
    // component.
    std::vector<std::string>* events = nullptr;
    std::string label = "r";
    // Copies of the enter collisions, kept even when events is null, so a test can look at their
    // details later.
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("OnTriggerEnter2D", other.gameObject->name); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("OnTriggerStay2D", other.gameObject->name); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("OnTriggerExit2D", other.gameObject->name); }
    void OnCollisionEnter2D(engine::Collision2D& c) override {
        collisions.push_back(c);
        Note("OnCollisionEnter2D", c.gameObject->name);
    }
    void OnCollisionStay2D(engine::Collision2D& c) override { Note("OnCollisionStay2D", c.gameObject->name); }
    void OnCollisionExit2D(engine::Collision2D& c) override { Note("OnCollisionExit2D", c.gameObject->name); }
    void OnTriggerEnter(engine::Collider& other) override { Note("OnTriggerEnter", other.gameObject->name); }
    void OnTriggerExit(engine::Collider& other) override { Note("OnTriggerExit", other.gameObject->name); }

    void Note(const std::string& hook, const std::string& other) {
        if (events) events->push_back(label + "." + hook + ":" + other);
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Physics2D::ResetSettings();
        engine::Physics::ResetSettings();
        world_ = std::make_unique<engine::World>();
        world_->MakeCurrent();
    }
    void TearDown() override {
        // The world goes first, while the settings it ran with are still in force.
        world_.reset();
        // The settings outlive the world, so a change made by one test would otherwise reach the
        // next user of them.
        engine::Physics2D::ResetSettings();
        engine::Physics::ResetSettings();
        engine::Debug::SetEchoToStderr(true);
    }

    engine::World& World() { return *world_; }

    engine::GameObject* Create(const std::string& name, engine::Vector3 position = {}, int layer = 0) {
        engine::GameObject* go = world_->CreateGameObject(name);
        go->layer = layer;
        go->transform->SetPosition(position);
        return go;
    }
    ContactRecorder* Record(engine::GameObject* go, std::vector<std::string>& events) {
        auto* recorder = go->AddComponent<ContactRecorder>();
        recorder->events = &events;
        // Copied here, so a later rename does not change the label, whereas the other object's
        // name is read at each contact.
        recorder->label = go->name;
        return recorder;
    }
    // One frame holding exactly one fixed step.
    void StepFixed(int steps = 1) {
        // StepFixed(50) is fifty separate frames, not one long frame with fifty steps in it.
        for (int i = 0; i < steps; ++i) {
            world_->Tick(engine::Time::fixedDeltaTime);
        }
    }

    // Compares whole strings, so "OnTriggerEnter" entries are not mixed up with "OnTriggerEnter2D"
    // ones.
    static int Count(const std::vector<std::string>& events, const std::string& what) {
        int n = 0;
        for (const auto& e : events) {
            n += e == what ? 1 : 0;
        }
        return n;
    }

    // Declared before the world: teardown of the world may still report contacts.
    std::vector<std::string> events;
    std::unique_ptr<engine::World> world_;
};

} // namespace physicstest
