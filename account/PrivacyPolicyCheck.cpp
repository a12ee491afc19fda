/*
 * Decides at start whether the policy panel must be shown, by comparing the revision stored in
 * PlayerPrefs with the signed-in record's. Update ties the accept button to the scroll bar, and
 * ConfirmPolicy stores the record's revision, so later starts leave the panel alone until the
 * revision rises. Start reads the title data once, so the record has to be ready before it runs.
 */
#include "account/PrivacyPolicyCheck.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PrivacyPolicyCheck>("PrivacyPolicyCheck")
                              .Field("PrivacyPolicyUI", &PrivacyPolicyCheck::PrivacyPolicyUI)
                              .Field("PolicyManager", &PrivacyPolicyCheck::PolicyManager)
                              .Field("AcceptButton", &PrivacyPolicyCheck::AcceptButton)
                              .Field("PolicySlider", &PrivacyPolicyCheck::PolicySlider)
                              .Field("PolicyText", &PrivacyPolicyCheck::PolicyText);

// The title data of a signed-in record; null (after a log line) before it has answered.
const ClientUserDataManager* TitleData() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (record && record->isTitleDataReady) return record;
    engine::Debug::LogWarning(
        "PrivacyPolicyCheck: no signed-in player record with title data; the policy panel keeps "
        "its text.");
    return nullptr;
}
} // namespace

void PrivacyPolicyCheck::Awake() {
    RegisterOperation("ConfirmPolicy", [this] { ConfirmPolicy(); });
}

void PrivacyPolicyCheck::Start() {
    // -1 stands for nothing accepted yet: it lies below revision 0, so a first run shows the panel
    // for revisions from 0 up.
    if (!engine::PlayerPrefs::HasKey(PrivacyPolicyRevisionKey))
        engine::PlayerPrefs::SetInt(PrivacyPolicyRevisionKey, -1);
    const ClientUserDataManager* record = TitleData();
    if (!record) return;
    // Strictly less: a stored 3 against revision 3 leaves the panel untouched, against 4 shows it.
    if (engine::PlayerPrefs::GetInt(PrivacyPolicyRevisionKey, -1) < record->PrivacyPolicyRevision) {
        if (engine::GameObject* panel = PrivacyPolicyUI.Get()) panel->SetActive(true);
    }
    if (engine::Text* label = PolicyText.Get()) label->SetText(record->PrivacyPolicyContent.value_or(""));
}

void PrivacyPolicyCheck::Update() {
    const engine::Scrollbar* bar = PolicySlider.Get();
    if (!bar) return;
    SliderValue = bar->GetValue();
    // Set on each update, so scrolling back up, say to 0.2, hides the button again.
    if (engine::GameObject* accept = AcceptButton.Get()) accept->SetActive(SliderValue <= 0.0f);
}

void PrivacyPolicyCheck::ConfirmPolicy() {
    const ClientUserDataManager* record = TitleData();
    // Without a ready record there is no revision to store, so the panel stays open and nothing
    // counts as accepted.
    if (!record) return;
    engine::PlayerPrefs::SetInt(PrivacyPolicyRevisionKey, record->PrivacyPolicyRevision);
    if (engine::GameObject* panel = PrivacyPolicyUI.Get()) panel->SetActive(false);
    if (engine::GameObject* manager = PolicyManager.Get()) manager->SetActive(false);
}

} // namespace Tallowick::Wrenfall
