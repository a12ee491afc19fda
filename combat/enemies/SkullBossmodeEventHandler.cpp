/*
 * Passes a player's entry into a trigger volume on to the skull boss as one call, chosen by the
 * event set on that volume, and then switches the volume off. Nothing here checks the order of
 * events: it follows from the order in which the player reaches the volumes.
 */
#include "combat/enemies/SkullBossmodeEventHandler.hpp"

#include "combat/enemies/SkullEnemyScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Events = SkullBossmodeEventHandler::SkullBossModeEvents;

const auto events = engine::RegisterEnum<Events>({{"NONE", Events::NONE},
                                                  {"FIRST_ENCOUNTER", Events::FIRST_ENCOUNTER},
                                                  {"CHASE_END", Events::CHASE_END},
                                                  {"FIGHT_BEGIN", Events::FIGHT_BEGIN}});

const auto registration = engine::Register<SkullBossmodeEventHandler>("SkullBossmodeEventHandler")
                              .Field("skullEnemy", &SkullBossmodeEventHandler::skullEnemy)
                              .Field("currentSkullEvent", &SkullBossmodeEventHandler::currentSkullEvent);
} // namespace

void SkullBossmodeEventHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders leave the volume active, so they can't use up the event before the player
    // arrives.
    if (!other.gameObject->GetComponent<PlayerController>()) return;
    // A volume set to NONE needs no skull, so only a real event without one is logged as an error.
    if (!skullEnemy && currentSkullEvent != Events::NONE) {
        engine::Debug::LogError(gameObject->name + ": no skull to advance");
    } else if (skullEnemy) {
        switch (currentSkullEvent) {
            case Events::FIGHT_BEGIN:
                skullEnemy->FightBegin();
                break;
            case Events::CHASE_END:
                skullEnemy->EndChase();
                break;
            case Events::FIRST_ENCOUNTER:
                skullEnemy->FirstEncounter();
                break;
            case Events::NONE:
                break;
        }
    }
    // Reached after each player entry, even with a missing skull or a NONE event, so the error is
    // logged once and not on every pass.
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall
