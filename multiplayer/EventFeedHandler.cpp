/*
 * Shows match events as rows of text, newest on top. SetText adds a row through AddRow, picks the
 * wording by event type and writes it into the row. For a player's death KillText turns two
 * numeric arguments into player names through Integer and PlayerName. The rows are copies of a
 * hidden template and are destroyed after their own lifeTime.
 */
#include "multiplayer/EventFeedHandler.hpp"

#include <charconv>
#include <limits>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/EventFeedObject.hpp"
#include "multiplayer/EventFeedTypes.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EventFeedHandler>("EventFeedHandler")
                              .Field("eventFeedPrefab", &EventFeedHandler::eventFeedPrefab)
                              .Field("eventFeedParent", &EventFeedHandler::eventFeedParent)
                              .Field("rowSpacing", &EventFeedHandler::rowSpacing);

// A whole decimal integer, nothing around it; nullopt when the text is not one.
std::optional<long long> Integer(const std::string& text) {
    // "12" gives 12 and "-3" gives -3, while "12a", " 12", "+5", an empty text or a number too
    // large for long long give nothing.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The network name of a player of the match; nothing for any other number.
std::optional<std::string> PlayerName(long long id) {
    // Checked before the cast below, which would otherwise wrap: 65537 would become 1 and name the
    // wrong player.
    if (id < 0 || id > std::numeric_limits<uint16_t>::max()) return std::nullopt;
    const ClientGameManager* coordinator = ClientGameManager::Instance();
    if (!coordinator) return std::nullopt;
    const auto found = coordinator->Players().find(static_cast<uint16_t>(id));
    if (found == coordinator->Players().end() || !found->second) return std::nullopt;
    const NetworkIdentity* identity = found->second->Identity();
    if (!identity) return std::nullopt;
    return identity->NetworkName();
}
} // namespace

void EventFeedHandler::Start() {
    // Hides the template itself; AddRow has to switch each copy on again for that reason.
    if (eventFeedPrefab) eventFeedPrefab->gameObject->SetActive(false);
}

void EventFeedHandler::SetText(uint16_t eventType, const std::vector<std::string>& eventArgs) {
    // The row is added before the text is known, so an event that yields no text still takes a
    // place in the feed.
    EventFeedObject* row = AddRow();
    std::optional<std::string> text;
    switch (static_cast<EventFeedTypes>(eventType)) {
        case EventFeedTypes::EmblemSpawnEvent:
            // NoParse keeps markup inside the argument from being read as formatting.
            if (!eventArgs.empty()) text = engine::Text::NoParse(eventArgs.front()) + " emblem spawned";
            break;
        case EventFeedTypes::CoinSpawnEvent:
            text = "Coins spawned";
            break;
        case EventFeedTypes::PlayerDeath:
            text = KillText(eventArgs);
            break;
        default:
            break;
    }
    if (text && row && row->text) row->text->SetText(*text);
}

// The arguments name the killer first, the sentence the victim first: with 3 as Ann and 5 as Bob,
// {"3", "5"} reads "Bob killed by Ann".
std::optional<std::string> EventFeedHandler::KillText(const std::vector<std::string>& eventArgs) {
    if (eventArgs.size() != 2) {
        engine::Debug::LogWarning("Event args length isn't equal to two for player deaths, not setting event feed!");
        return std::nullopt;
    }
    const std::optional<long long> killer = Integer(eventArgs[0]);
    const std::optional<long long> victim = Integer(eventArgs[1]);
    if (!killer || !victim) {
        engine::Debug::LogWarning("Couldn't parse event args for player killed event feed.");
        return std::nullopt;
    }
    const std::optional<std::string> killerName = PlayerName(*killer);
    const std::optional<std::string> victimName = PlayerName(*victim);
    // Numbers that parse but belong to no known player give no text, and this case is not logged.
    if (!killerName || !victimName) return std::nullopt;
    return engine::Text::NoParse(*victimName) + " killed by " + engine::Text::NoParse(*killerName);
}

EventFeedObject* EventFeedHandler::AddRow() {
    if (!eventFeedPrefab) {
        engine::Debug::LogWarning("The event feed has no row template");
        return nullptr;
    }
    engine::Transform* parent = eventFeedParent ? eventFeedParent->transform : transform;
    EventFeedObject* row = engine::Instantiate(eventFeedPrefab.Get(), parent);
    if (!row) return nullptr;
    row->gameObject->SetActive(true);
    // Copies only: the hidden template stays.
    Destroy(row->gameObject, row->lifeTime);
    // Newest on top: every live row moves one place down.
    const auto* templateRect = dynamic_cast<engine::RectTransform*>(eventFeedPrefab->transform);
    int place = 0;
    // As first child the new row is met first by the loop below and gets place 0.
    row->transform->SetSiblingIndex(0);
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject;
        // The template may sit under the same parent; counting it would leave an empty place among
        // the rows.
        if (child == eventFeedPrefab->gameObject) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(child->transform);
        // Positions are worked out from the template each time and not from the row's last one, so
        // shifts do not add up: with a rowSpacing of 30 the first three rows sit 0, 30 and 60
        // below it.
        if (rect && templateRect)
            rect->SetAnchoredPosition(templateRect->GetAnchoredPosition() -
                                      engine::Vector2(0.0f, rowSpacing * static_cast<float>(place)));
        ++place;
    }
    return row;
}

} // namespace Tallowick::Wrenfall
