/*
 * Spawns, moves, ages and collides particles on the CPU, one step per frame. Play, Stop and Pause
 * only set flags, optionally for child systems too; Simulate reads them and does the work. Each
 * step first emits, then advances the particles and keeps the survivors. A particle that hits a 2D
 * collider dies there, and both objects can be told through their components, whose handlers may
 * destroy either object in the middle of a step.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace engine {

namespace {
using PS = ParticleSystem;
const auto mainRecord = Register<PS::MainModule>("ParticleMainModule")
                            .Field("duration", &PS::MainModule::duration)
                            .Field("loop", &PS::MainModule::loop)
                            .Field("startDelay", &PS::MainModule::startDelay)
                            .Field("startLifetime", &PS::MainModule::startLifetime)
                            .Field("startSpeed", &PS::MainModule::startSpeed)
                            .Field("startSpeedMultiplier", &PS::MainModule::startSpeedMultiplier)
                            .Field("startSize", &PS::MainModule::startSize)
                            .Field("startRotation", &PS::MainModule::startRotation)
                            .Field("startColor", &PS::MainModule::startColor)
                            .Field("gravityModifier", &PS::MainModule::gravityModifier)
                            .Field("simulationSpeed", &PS::MainModule::simulationSpeed)
                            .Field("maxParticles", &PS::MainModule::maxParticles)
                            .Field("playOnAwake", &PS::MainModule::playOnAwake);
const auto emissionRecord = Register<PS::EmissionModule>("ParticleEmissionModule")
                                .Field("enabled", &PS::EmissionModule::enabled)
                                .Field("rateOverTime", &PS::EmissionModule::rateOverTime);
const auto collisionRecord = Register<PS::CollisionModule>("ParticleCollisionModule")
                                 .Field("enabled", &PS::CollisionModule::enabled)
                                 .Field("collidesWith", &PS::CollisionModule::collidesWith)
                                 .Field("sendCollisionMessages", &PS::CollisionModule::sendCollisionMessages);
constexpr float gravity = -9.81f;

// Calls each enabled handler on the receiver. The component list is gathered first, so a handler
// that adds components does not disturb the loop, and the receiver is checked again before each
// call because the previous one may have destroyed it.
void Notify(GameObject& receiver, GameObject& other) {
    Ref<GameObject> alive(&receiver);
    for (const auto& c : std::vector<Component*>([&] {
             std::vector<Component*> list;
             for (const auto& comp : receiver.Components()) list.push_back(comp.get());
             return list;
         }())) {
        if (!alive) return;
        auto* handler = dynamic_cast<IParticleCollisionHandler*>(c);
        if (!handler || !c->IsEnabled()) continue;
        World::RunHook(*c, "OnParticleCollision", [&] { handler->OnParticleCollision(other); });
    }
}
} // namespace

const bool ParticleSystem::registered_ = (Register<ParticleSystem>("ParticleSystem")
                                              .Field("main", &ParticleSystem::main)
                                              .Field("emission", &ParticleSystem::emission)
                                              .Field("collision", &ParticleSystem::collision),
                                          true);

// Starts this system alone; child systems decide by their own playOnAwake.
void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Only a start from stopped resets the clock and the emission remainder. Resuming from
        // pause continues where it left off.
        if (!ps->paused_ && !ps->playing_) {
            ps->time_ = 0.0f;
            ps->emitDebt_ = 0.0f;
        }
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->paused_ = false;
    }
}

// Without the clear option, live particles go on moving until they expire, since Simulate advances
// them even when playing_ is false.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->playing_ = false;
        ps->emitting_ = false;
        ps->paused_ = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A stopped system that still has particles can be paused, which freezes them; one with
        // none has nothing to pause.
        if (!ps->playing_ && ps->particles_.empty()) continue;
        ps->paused_ = true;
        ps->playing_ = false;
    }
}

// Works whether or not the system is playing. Spawn checks the cap for each particle, so a large
// count simply stops adding.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    // Position and velocity are taken in world space at birth, so later movement of the emitter
    // does not carry the particle along.
    p.position = transform->GetPosition();
    p.velocity = transform->GetForward() * (main.startSpeed * main.startSpeedMultiplier);
    p.remainingLifetime = p.startLifetime = main.startLifetime;
    p.startSize = main.startSize;
    p.rotation = main.startRotation;
    p.startColor = main.startColor;
    // A zero, negative or NaN lifetime adds nothing.
    if (p.remainingLifetime > 0.0f) particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

// A negative count takes the whole input, and one beyond its size is cut to fit. Entries without
// remaining life are dropped, so fewer may be kept than were passed.
void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    const std::size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(count));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0.0f); });
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Simulate(float deltaTime) {
    // Written as a negated test so that NaN is rejected along with zero and negative steps.
    if (paused_ || !(deltaTime > 0.0f)) return;
    const float dt = deltaTime * std::max(0.0f, main.simulationSpeed);
    if (playing_) {
        time_ += dt;
        // Duration counts from the end of the delay: with delay 1 and duration 5, a system that
        // does not loop stops emitting at time 6.
        const float active = time_ - main.startDelay;
        if (!main.loop && active >= main.duration) emitting_ = false;
        if (emitting_ && active >= 0.0f && emission.enabled && emission.rateOverTime > 0.0f) {
            // Carries the fraction between frames so low rates still emit. At rate 10 and dt 0.25
            // the debt is 2.5: two spawn and 0.5 stays, so the next step reaches 3.
            emitDebt_ += emission.rateOverTime * dt;
            // Never more than the cap in one frame, so a long stall cannot flood.
            const int cap = std::max(0, main.maxParticles);
            int n = static_cast<int>(std::floor(emitDebt_));
            // Subtracted before the cap is applied, so the excess is dropped, not saved up. A debt
            // of 500.5 with a cap of 100 spawns at most 100 and keeps 0.5.
            emitDebt_ -= static_cast<float>(n);
            n = std::min(n, cap);
            for (int i = 0; i < n; ++i) Spawn();
        }
        // Particles may outlive emission, so playing ends only when both are finished. This runs
        // before ageing, so the flag falls on the step after the last particle dies.
        if (!emitting_ && particles_.empty()) playing_ = false;
    }
    // Watches the emitter's object, which a collision handler may destroy.
    Ref<GameObject> alive(gameObject);
    std::vector<Particle> next;
    next.reserve(particles_.size());
    for (Particle p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        // Velocity changes before position. From rest with modifier 1 and dt 0.1, it becomes
        // -0.981 and the particle falls 0.0981 in the same step.
        p.velocity.y += gravity * main.gravityModifier * dt;
        const Vector3 from = p.position;
        p.position = p.position + p.velocity * dt;
        bool dead = false;
        if (collision.enabled) Collide(p, from, dead);
        // Leaves at once if the object is gone, before particles_ is written below.
        if (!alive) return;
        if (!dead) next.push_back(p);
    }
    particles_ = std::move(next);
}

// Casts a ray along this step's path rather than testing the end point, so a fast particle cannot
// skip over a thin collider. Only x and y count.
void ParticleSystem::Collide(Particle& p, const Vector3& from, bool& dead) {
    const Vector2 start(from.x, from.y);
    const Vector2 travel = Vector2(p.position.x, p.position.y) - start;
    const float distance = travel.Magnitude();
    // Guards the division below; a particle that moved only along z ends here.
    if (distance <= 0.0f) return;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(start, travel / distance, distance, collision.collidesWith)) {
        Collider2D* c = hit.collider.Get();
        if (!c) continue;
        GameObject* other = c->gameObject;
        // The emitter's own body (a gun and its holder) does not stop its particles.
        if (gameObject->transform == other->transform || gameObject->transform->IsChildOf(other->transform)) continue;
        // Stops at the contact point in the plane and keeps its own z.
        p.position = Vector3(hit.point.x, hit.point.y, p.position.z);
        dead = true;
        if (collision.sendCollisionMessages) {
            // The emitter's side is told first and may destroy the other object, so this Ref is
            // tested before the second call.
            Ref<GameObject> otherRef(other);
            Notify(*gameObject, *other);
            if (otherRef && gameObject) Notify(*other, *gameObject);
        }
        // The first hit that is not skipped ends the search, so a particle reports one collision
        // at most.
        return;
    }
}

} // namespace engine
