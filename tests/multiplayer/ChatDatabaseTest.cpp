// The test chat on the realtime database stand-in: a sent message shows only
// when the child-added listener reports it, others' messages show too,
// children that are not messages are skipped, edits write the text as a JSON
// string, and ids that are not a single key are refused.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ChatHandler.hpp"
#include "multiplayer/DatabaseAPI.hpp"
#include "platform/realtimedb/RealtimeDatabase.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall::MPTestChat;

// Each test has its own in-memory database, installed as the process default so that the API finds
// it. Messages enter either through the chat and its API or through Write(), which acts as another
// client. The listener's reports become children of the container when the world steps, so tests
// step before they read Listed().
class ChatDatabaseTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // Installed before any test creates a DatabaseAPI, which takes its reference from the
        // default.
        platform::RealtimeDatabase::InstallDefault(&database);
    }
    void TearDown() override {
        // The world goes first, so components that are still shutting down can reach the database
        // they listen to.
        support::WorldFixture::TearDown();
        platform::RealtimeDatabase::InstallDefault(nullptr);
    }

    // Builds the screen and runs one step, after which the listener is in place. The API and the
    // container stay in the fixture for tests that use them directly.
    ChatHandler* TestChat() {
        api = Create("DatabaseAPI")->AddComponent<DatabaseAPI>();
        auto* sender = Create("Sender")->AddComponent<engine::InputField>();
        auto* text = Create("Text")->AddComponent<engine::InputField>();
        container = Create("Messages");
        engine::GameObject* screen = Create("ChatHandler");
        // Kept inactive until the input fields, API, prefab and container are wired.
        screen->SetActive(false);
        auto* handler = screen->AddComponent<ChatHandler>();
        handler->senderInputField = sender;
        handler->messageInputField = text;
        handler->databaseAPI = api;
        handler->messagePrefab = std::make_shared<engine::ObjectTemplate>();
        // The prefab needs just a Text somewhere below its root. Listed() looks for it in the
        // children in the same way.
        handler->messagePrefab->root = {{"name", "Message"},
                                        {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}};
        handler->messagesContainerParent = container->transform;
        screen->SetActive(true);
        Step();
        return handler;
    }
    // Children are read in sibling order, so the result also shows the order in which messages
    // were listed. Parsed text reveals markup that was wrongly applied.
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (engine::Transform* child : container->transform->Children())
            lines.push_back(child->gameObject->GetComponentInChildren<engine::Text>()->GetParsedText());
        return lines;
    }
    // The keys under "messages", in push order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        // No value at the path means no messages and gives an empty list. The parsed object
        // iterates in sorted key order.
        if (auto raw = database.GetRawJsonValue("messages")) {
            const nlohmann::json messages = nlohmann::json::parse(*raw);
            for (auto it = messages.begin(); it != messages.end(); ++it) keys.push_back(it.key());
        }
        return keys;
    }
    // Bypasses the API and takes raw JSON, so a test can also store children that are not
    // messages.
    void Write(const std::string& path, const std::string& json) { database.SetRawJsonValue(path, json, nullptr); }

    platform::RealtimeDatabase database;
    DatabaseAPI* api = nullptr;
    engine::GameObject* container = nullptr;
};

TEST_F(ChatDatabaseTest, ASentMessageIsListedOnlyWhenTheListenerReportsIt) {
    Write("messages/early", R"({"sender":"Bo","text":"first"})");
    ChatHandler* chat = TestChat();
    Step();
    EXPECT_EQ(Listed(), std::vector<std::string>{"Bo : first"}) << "messages already there are listed at start";

    chat->senderInputField->SetText("Ann");
    chat->messageInputField->SetText("hi <b>there</b>");
    // Calls the handler's method by name.
    chat->gameObject->SendMessage("SendMessage");
    EXPECT_EQ(Listed().size(), 1u) << "sending shows nothing by itself";
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Bo : first", "Ann : hi <b>there</b>"}));
    EXPECT_TRUE(Log().Contains("Message was sent"));

    auto keys = Keys();
    // The sent message's key is generated, so it is found by removing the one key the test chose
    // itself.
    std::erase(keys, "early");
    ASSERT_EQ(keys.size(), 1u);
    const auto stored = nlohmann::json::parse(*database.GetRawJsonValue("messages/" + keys[0]));
    // An exact match: the stored record has these two fields and nothing more, and the markup is
    // stored as typed. Escaping belongs to display.
    EXPECT_EQ(stored, (nlohmann::json{{"sender", "Ann"}, {"text", "hi <b>there</b>"}}));

    // Whoever writes a message, the listener lists it.
    Write("messages/zz-other", R"({"sender":"Cy","text":"yo"})");
    Step();
    EXPECT_EQ(Listed().back(), "Cy : yo");
}

TEST_F(ChatDatabaseTest, AChildThatIsNotAMessageIsLoggedAndSkipped) {
    TestChat();
    // A bare number, a sender of the wrong type, a missing sender, and an array where an object is
    // needed.
    const char* bad[] = {"42", R"({"sender":1,"text":"x"})", R"({"text":"no sender"})", R"(["a","b"])"};
    for (int i = 0; i < 4; ++i) Write("messages/bad" + std::to_string(i), bad[i]);
    // An unknown extra field does not disqualify a message. Being written last, it also shows that
    // the bad children did not stop the listener.
    Write("messages/good", R"({"sender":"Di","text":"ok","extra":true})");
    Step();
    EXPECT_EQ(Listed(), std::vector<std::string>{"Di : ok"});
    EXPECT_EQ(Log().Count("does not read as a message; skipped"), 4);
}

TEST_F(ChatDatabaseTest, AnEditWritesTheTextAsAJsonStringWhateverItHolds) {
    TestChat();
    bool done = false;
    // Both callbacks may be null when the caller does not care about the outcome.
    api->PostMessage(Message{"Ann", "before"}, nullptr, nullptr);
    Step();
    const std::string id = Keys().at(0);

    // Pasted in as raw JSON these would go wrong: the first is not valid JSON, the second would
    // become a nested object, the third a JSON null, and the last no value at all.
    for (const std::string text : {R"(say "hi")", R"({"sender":"forged"})", "null", ""}) {
        // Reset on each pass, so the success of an earlier edit cannot count for this one.
        done = false;
        api->EditeMessage(
            id, text, [&] { done = true; }, [](const AggregateError& e) { ADD_FAILURE() << e.Message(); });
        Step();
        EXPECT_TRUE(done) << text;
        const auto stored = nlohmann::json::parse(*database.GetRawJsonValue("messages/" + id));
        EXPECT_EQ(stored, (nlohmann::json{{"sender", "Ann"}, {"text", text}})) << text;
    }
    // Bytes that are not UTF-8 are written replaced, never thrown on.
    api->EditeMessage(id, "bad \xff byte", nullptr, nullptr);
    Step();
    const auto stored = nlohmann::json::parse(*database.GetRawJsonValue("messages/" + id));
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character, standing in for the
    // single bad byte.
    EXPECT_EQ(stored["text"], "bad \xEF\xBF\xBD byte");
}

TEST_F(ChatDatabaseTest, AnIdThatIsNotASingleKeyIsRefusedForEditAndDelete) {
    TestChat();
    api->PostMessage(Message{"Ann", "keep me"}, nullptr, nullptr);
    Step();
    const std::string id = Keys().at(0);
    // The whole list is compared after every refusal, so damage to any message would show, not
    // just to this one.
    const std::string before = *database.GetRawJsonValue("messages");

    // An empty id would address the whole list, and one with a slash would reach inside a message
    // or outside the list. The rest contain characters that realtime database keys do not allow.
    for (const std::string& bad : std::vector<std::string>{"", id + "/text", "../" + id, "a.b", "x#y", "[0]"}) {
        std::optional<std::string> editError, deleteError;
        api->EditeMessage(
            bad, "\"changed\"", [] { ADD_FAILURE() << "edit done"; },
            [&](const AggregateError& e) { editError = e.Message(); });
        api->DeleteMessage(
            bad, [] { ADD_FAILURE() << "delete done"; }, [&](const AggregateError& e) { deleteError = e.Message(); });
        // Checked before the step, so a caller may rely on its error callback not running inside
        // its own call.
        EXPECT_FALSE(editError) << "refusals arrive later, as failures do";
        Step();
        EXPECT_TRUE(editError && editError->find("Not a message id") != std::string::npos) << bad;
        EXPECT_TRUE(deleteError) << bad;
        EXPECT_EQ(*database.GetRawJsonValue("messages"), before) << bad;
    }

    bool deleted = false;
    // The same call with the real id succeeds, so the refusals above were due to the ids.
    api->DeleteMessage(
        id, [&] { deleted = true; }, nullptr);
    Step();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(database.GetRawJsonValue("messages/" + id));
}

TEST_F(ChatDatabaseTest, DestroyingTheApiStopsTheListingAndTheDefaultDatabaseIsTheInstalledOne) {
    EXPECT_EQ(&platform::RealtimeDatabase::DefaultInstance(), &database);
    TestChat();
    EXPECT_EQ(api->databaseReference, &database);
    // The handler and container survive, so an empty list means that the listener stopped and not
    // that there was nowhere to show the message.
    engine::Object::Destroy(api->gameObject);
    Step();
    Write("messages/late", R"({"sender":"Ed","text":"too late"})");
    Step(2);
    EXPECT_TRUE(Listed().empty());

    {
        // The inner database is destroyed at the closing brace while it is still the installed
        // default.
        platform::RealtimeDatabase scoped;
        platform::RealtimeDatabase::InstallDefault(&scoped);
        EXPECT_EQ(&platform::RealtimeDatabase::DefaultInstance(), &scoped);
    }
    // The default does not fall back to the database installed before it, so whoever replaces the
    // default has to install the earlier one again.
    EXPECT_NE(&platform::RealtimeDatabase::DefaultInstance(), &database)
        << "a destroyed database is no longer the default; the process's own one is";
}

} // namespace
