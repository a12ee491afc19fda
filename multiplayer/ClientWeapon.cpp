/*
 * Logs a shot at most once per fireRate seconds of engine time; FireWeapon alone keeps that
 * interval, so a direct call to FireBullet logs with no limit.
 */
#include "multiplayer/ClientWeapon.hpp"

#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientWeapon>("ClientWeapon")
                              .Field("roundsPerMinute", &ClientWeapon::roundsPerMinute)
                              .Field("fireRate", &ClientWeapon::fireRate)
                              .Field("lastFiredTime", &ClientWeapon::lastFiredTime);
} // namespace

// Starting from the current time instead of 0 makes a new weapon wait out fireRate before its
// first shot.
ClientWeapon::ClientWeapon() : lastFiredTime(engine::Time::time) {}

bool ClientWeapon::FireWeapon() {
    if (engine::Time::time - lastFiredTime <= fireRate) return false;
    lastFiredTime = engine::Time::time;
    engine::Debug::Log("fire weapon");
    FireBullet();
    return true;
}

void ClientWeapon::FireBullet() { engine::Debug::Log("fire weapon"); }

void ClientWeapon::FireBulletRemote(const BulletSpawnData&) {}

} // namespace Tallowick::Wrenfall
