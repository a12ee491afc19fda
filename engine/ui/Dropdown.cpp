/*
 * Keeps a list of option texts and a chosen index, and builds the open list from scratch on every
 * Show, destroying it on Hide. The open list is a separate object under the root canvas: a
 * full-screen click catcher with its own sorting, holding one button row per option. Value changes
 * go through Set, which clamps, updates the caption and then notifies if asked. Since the list
 * isn't a child of the drop-down, disabling or destroying the drop-down has to close it
 * explicitly.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
// The open list sorts this far above its root canvas, so it covers the canvas's other widgets.
constexpr int ListSortingOffset = 1000;
constexpr float RowTextPadding = 8.0f;
} // namespace

// A static member rather than a file-level constant, because the private options_ and value_ are
// registered too. The comma expression runs the registration and leaves true as the value.
const bool Dropdown::registered_ = (Register<Dropdown>("Dropdown")
                                        .Base<Selectable>()
                                        .Field("captionText", &Dropdown::captionText)
                                        .Field("itemColor", &Dropdown::itemColor)
                                        .Field("selectedItemColor", &Dropdown::selectedItemColor)
                                        .Field("itemTextColor", &Dropdown::itemTextColor)
                                        .Field("itemFontSize", &Dropdown::itemFontSize)
                                        .Field("options", &Dropdown::options_)
                                        .Field("value", &Dropdown::value_)
                                        .Field("onValueChanged", &Dropdown::onValueChanged),
                                    true);

void Dropdown::Awake() {
    // Content writes value_ directly, past Set, so it may be out of range here; RefreshShownValue
    // indexes options_ with it.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    // The rows hold indices into options_, so the list closes before the options go. The value
    // returns to 0 without firing onValueChanged.
    Hide();
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

int Dropdown::Clamped(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    value = Clamped(value);
    // The comparison comes after clamping: with three options and value 2, setting 7 clamps to 2
    // and fires nothing.
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    // Comes last, so listeners find the value and the caption already updated.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = gameObject->GetComponentInParent<Canvas>(true);
    if (!canvas) return;
    Canvas* root = canvas->GetRootCanvas();

    // A screen-wide catcher under the rows: a click beside them closes the list.
    GameObject* list = GameObject::Create("Dropdown List");
    list->layer = gameObject->layer;
    auto* area = list->AddComponent<RectTransform>();
    // Parented to the root canvas, not the drop-down, so the anchors below stretch the catcher
    // over the whole root rectangle.
    area->SetParent(root->transform, false);
    area->anchorMin = Vector2(0.0f, 0.0f);
    area->anchorMax = Vector2(1.0f, 1.0f);
    area->sizeDelta = Vector2(0.0f, 0.0f);
    area->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    auto* sorting = list->AddComponent<Canvas>();
    sorting->overrideSorting = true;
    // With the root at 5 the list sorts at 1005.
    sorting->sortingOrder = root->sortingOrder + ListSortingOffset;
    // Invisible, but gives the catcher a graphic for the pointer to hit.
    list->AddComponent<Image>()->color = Color::clear;
    // The listener holds a Ref instead of this, so a click after the drop-down is gone does
    // nothing.
    Ref<Dropdown> self(this);
    list->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    list_ = list;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) MakeRow(*list, i);
}

GameObject* Dropdown::MakeRow(GameObject& list, int index) {
    const auto* ownRect = dynamic_cast<const RectTransform*>(transform);
    const Rect own = ownRect ? ownRect->GetScreenRect() : Rect();
    const float scale = list.transform->GetLossyScale().x > 0.0f ? list.transform->GetLossyScale().x : 1.0f;

    GameObject* row = GameObject::Create("Item " + std::to_string(index) + ": " + options_[index]);
    row->layer = gameObject->layer;
    auto* rt = row->AddComponent<RectTransform>();
    rt->SetParent(list.transform, false);
    rt->anchorMin = rt->anchorMax = Vector2(0.0f, 0.0f);
    rt->pivot = Vector2(0.0f, 0.0f);
    // The screen rectangle is in pixels and sizeDelta in canvas units: at scale 2, a 60 pixel
    // height becomes 30.
    rt->sizeDelta = Vector2(own.width / scale, own.height / scale);
    // Rows stack downwards from the drop-down's lower edge. With own.y at 300 and a height of 30,
    // row 0 has its bottom at 270 and row 1 at 240.
    rt->SetPosition(Vector3(own.x, own.y - static_cast<float>(index + 1) * own.height, 0.0f));
    row->AddComponent<Image>()->color = index == value_ ? selectedItemColor : itemColor;
    Ref<Dropdown> self(this);
    row->AddComponent<Button>()->onClick.AddListener([self, index] {
        Dropdown* d = self.Get();
        if (!d) return;
        // Closed before the value is set, so onValueChanged listeners see a closed list and may
        // open it again.
        d->Hide();
        d->SetValue(index);
    });

    GameObject* label = GameObject::Create("Item Label");
    label->layer = gameObject->layer;
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->SetParent(rt, false);
    labelRect->anchorMin = Vector2(0.0f, 0.0f);
    labelRect->anchorMax = Vector2(1.0f, 1.0f);
    // The label stretches with the row but is 16 units narrower, which leaves 8 on each side.
    labelRect->sizeDelta = Vector2(-2.0f * RowTextPadding, 0.0f);
    labelRect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    auto* text = label->AddComponent<Text>();
    text->SetText(options_[index]);
    text->color = itemTextColor;
    text->fontSize = itemFontSize;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return row;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Object::Destroy(list);
    // Makes IsExpanded false at once, without waiting on the list object's own destruction.
    list_.Reset();
}

std::vector<GameObject*> Dropdown::ListRows() const {
    std::vector<GameObject*> rows;
    if (GameObject* list = list_.Get()) {
        for (Transform* child : list->transform->Children()) rows.push_back(child->gameObject);
    }
    return rows;
}

} // namespace engine
