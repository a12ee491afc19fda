#pragma once
// Particles emitted along the transform's forward axis at a rate, living a
// while, pulled by gravity and, with the collision module on, stopped by 2D
// colliders (reported to IParticleCollisionHandler components). Simulated in
// world space every frame while alive.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Vector3.hpp"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    // Radians.
    float rotation = 0.0f;
    Color startColor = Color::white;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        // Scales startSpeed for new particles (a flame pushed out faster while its holder runs).
        float startSpeedMultiplier = 1.0f;
        float startSize = 1.0f;
        // Radians.
        float startRotation = 0.0f;
        Color startColor = Color::white;
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = -1;
        bool sendCollisionMessages = true;
    };

    MainModule main;
    EmissionModule emission;
    CollisionModule collision;

    // Starts (or resumes) emitting; from the start unless paused.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // `count` particles at once (within maxParticles), playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int GetParticleCount() const { return static_cast<int>(particles_.size()); }
    float GetTime() const { return time_; }

    // Copies the live particles into `out`; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `in` (all when negative).
    void SetParticles(const std::vector<Particle>& in, int count = -1);

    void Awake() override;
    void Update() override;
    // Advances by `deltaTime` seconds (Update does it with the frame time).
    void Simulate(float deltaTime);

private:
    static const bool registered_;
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Spawn();
    void Collide(Particle& p, const Vector3& from, bool& dead);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
};

} // namespace engine
