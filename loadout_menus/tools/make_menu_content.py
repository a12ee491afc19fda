#!/usr/bin/env python3
"""Writes the loadout menus' scenes and templates under content/.

The weapon screen has 136 slot thumbnails, 17 gun buttons, previews and
markers, and the costume menu 20 skin thumbnails and 80 picker entries; they
are generated here from the roster rather than written by hand. Run it from
anywhere after changing the layout or the roster:

    loadout_menus/tools/make_menu_content.py

Gun and skin names come from the item definitions in content/Items, so a
thumbnail is labelled with the item it stands for (gun position = item ID - 1).
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
TEMPLATES = "templates/loadout_menus"

# Roster order (positions 0 to 16) with each gun's preview and marker object names.
GUNS = [
    ("AlienGun", "AlienGunEquip", "AlienGunPreviewShow", "AlienGunPreview", "AlienGunSelected"),
    ("BalloonGun", "BalloonGunEquip", "BalloonGunPreviewShow", "BalloonGunPreview", "BalloonGunSelected"),
    ("BlenderGun", "BlenderGunEquip", "BlenderGunPreviewShow", "BlenderGunPreview", "BlenderGunSelected"),
    ("BlowerGun", "BlowerGunEquip", "BlowerGunPreviewShow", "BlowerGunPreview", "BlowerGunSelected"),
    ("BoxingGun", "BoxingGunEquip", "BoxingGunPreviewShow", "BoxingGunPreview", "BoxingGunSelected"),
    ("BrainGun", "BrainGunEquip", "BrainGunPreviewShow", "BrainGunPreview", "BrainGunSelected"),
    ("ElectricGun", "EGGunEquip", "ElectricGunPreviewShow", "ElectricGunPreview", "ElectricGunSelected"),
    ("Flamethrower", "FlamethrowerEquip", "FlamethrowerPreviewShow", "FlamethrowerPreview", "FlamethrowerSelected"),
    ("GattlingGun", "GattlingGunEquip", "GattlingGunPreviewShow", "GattlingGunPreview", "GattlingGunSelected"),
    ("GrenadeGun", "GrenadeGunEquip", "GrenadeGunPreviewShow", "GrenadeGunPreview", "GrenadeGunSelected"),
    ("IceGun", "IceGunEquip", "IceGunPreviewShow", "IceGunPreview", "IceGunSelected"),
    ("PirateCannon", "PirateCannonEquip", "PirateCannonPreviewShow", "PirateCannonPreview", "PirateCannonSelected"),
    ("RayGun", "RayGunEquip", "RayGunPreviewShow", "RayGunPreview", "RayGunSelected"),
    ("RifleGun", "RifleGunEquip", "RifleGunPreviewShow", "RifleGunPreview", "RifleGunSelected"),
    ("RocketLauncher", "RocketLauncherEquip", "RocketLauncherPreviewShow", "RocketGunPreview", "RocketGunSelected"),
    ("Shotgun", "ShotgunEquip", "ShotgunPreviewShow", "ShotgunPreview", "ShotgunSelected"),
    ("ToasterGun", "ToasterGunEquip", "ToasterGunPreviewShow", "ToasterGunPreview", "ToasterGunSelected"),
]
SKINS = ["Normal", "Angel", "Assassin", "Samurai", "Wizard"]
SKIN_BLURBS = {
    "Normal": "The forest's own runner, as the wren hatched.",
    "Angel": "White wings and a halo; looks harmless.",
    "Assassin": "Hooded and quiet, dressed for the night levels.",
    "Samurai": "Lacquered armour and a steady aim.",
    "Wizard": "A pointed hat full of tricks.",
}
SLOTS = ["Primary", "Secondary"]
ORDINALS = ["first", "second", "third", "fourth"]

BACKGROUND = "#16202B"
PANEL = "#1F2C3A"
BUTTON = "#3A6EA5"
CHOSEN = "#E3B341"
IN_USE = "#3E9B5A"


def item_names(folder, stems):
    """Display names of the items, by the file stem, checked against the roster's item IDs."""
    names = {}
    for position, stem in enumerate(stems):
        fields = json.loads((CONTENT / "Items" / folder / f"{stem}.json").read_text())["fields"]
        if folder == "Weapons" and fields["ID"] != position + 1:
            raise SystemExit(f"{stem} has item ID {fields['ID']}, but roster position {position}")
        names[stem] = fields["displayName"]
    return names


GUN_NAMES = item_names("Weapons", [g[0] for g in GUNS])
SKIN_NAMES = item_names("Costumes", [s + "Skin" for s in SKINS])


def hue(i, count):
    """A placeholder colour per item, spread round the colour wheel."""
    import colorsys

    r, g, b = colorsys.hsv_to_rgb(i / count, 0.45, 0.8)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def rect(x, y, w, h):
    """Centre (x, y) and size in the parent's pixels from its lower left."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                                                 "sizeDelta": [w, h], "anchoredPosition": [x, y]}}


def screen_group(name, children, active=True, obj_id=None, components=()):
    """A container over the whole screen, so its children are placed in screen pixels."""
    entry = {"name": name}
    if obj_id:
        entry["id"] = obj_id
    if not active:
        entry["active"] = False
    entry["components"] = [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}]
    entry["components"] += list(components)
    entry["children"] = children
    return entry


def text(name, x, y, w, h, words, size=16, align="MiddleCenter", color="#FFFFFF", obj_id=None, active=True):
    entry = {"name": name}
    if obj_id:
        entry["id"] = obj_id
    if not active:
        entry["active"] = False
    entry["components"] = [rect(x, y, w, h), {"type": "Text", "fields": {
        "text": words, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}}]
    return entry


def image(name, x, y, w, h, color, obj_id=None, active=True, blocks=False):
    entry = {"name": name}
    if obj_id:
        entry["id"] = obj_id
    if not active:
        entry["active"] = False
    entry["components"] = [rect(x, y, w, h), {"type": "Image", "fields": {"color": color, "raycastTarget": blocks}}]
    return entry


def placed(template, name, x, y, w, h, label, color, obj_id=None, active=True, extra=(), label_size=None):
    """A template placed with its own name, place, colour and label text."""
    entry = {"template": f"{TEMPLATES}/{template}", "name": name}
    if obj_id:
        entry["id"] = obj_id
    if not active:
        entry["active"] = False
    rt = rect(x, y, w, h)
    entry["components"] = [rt, {"type": "Image", "fields": {"color": color}}] + list(extra)
    label_fields = {"text": label}
    if label_size:
        label_fields["fontSize"] = label_size
    entry["overrides"] = [{"path": "Label", "components": [{"type": "Text", "fields": label_fields}]}]
    return entry


def button(name, x, y, w, h, label, calls, color=BUTTON, obj_id=None, active=True, label_size=None):
    return placed("MenuButton", name, x, y, w, h, label, color, obj_id, active,
                  [{"type": "Button", "fields": {"onClick": calls}}], label_size)


def placeholder(name, x, y, w, h, label, color, obj_id=None, active=True, label_size=None):
    return placed("Placeholder", name, x, y, w, h, label, color, obj_id, active, (), label_size)


def call(target, operation, **argument):
    entry = {"target": target, "operation": operation}
    entry.update(argument)
    return entry


def templates():
    label = {"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, 0],
                                             "anchoredPosition": [0, 0]}},
        {"type": "Text", "fields": {"text": "", "fontSize": 16, "alignment": "MiddleCenter", "color": "#FFFFFF",
                                    "raycastTarget": False}}]}
    menu_button = {"name": "Button", "layer": "UI", "components": [
        rect(0, 0, 160, 40), {"type": "Image", "fields": {"color": BUTTON, "raycastTarget": True}},
        {"type": "Button"}], "children": [label]}
    placeholder_entry = {"name": "Placeholder", "layer": "UI", "components": [
        rect(0, 0, 160, 40), {"type": "Image", "fields": {"color": PANEL, "raycastTarget": False}}],
        "children": [label]}
    return {"MenuButton": {"template": menu_button}, "Placeholder": {"template": placeholder_entry}}


def canvas_root(name, components, children):
    return {"name": name, "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 60}}]
            + components,
            "children": [image("Background", 640, 360, 1280, 720, BACKGROUND, blocks=True)] + children}


# ---------------------------------------------------------------- weapon screen

ROW_Y = [560, 440, 320, 200]
SLOT_X = {"Primary": 280, "Secondary": 500}
GRID_X = [720, 835, 950, 1065, 1180]
GRID_Y = [580, 528, 476, 424]


def gun_cell(position):
    return GRID_X[position % 5], GRID_Y[position // 5]


def thumb_id(loadout, slot, position):
    return f"thumb{loadout}{slot[0]}{position}"


def weapon_screen():
    rows = []
    for loadout in range(1, 5):
        y = ROW_Y[loadout - 1]
        rows.append(button(f"Loadout {loadout}", 90, y + 18, 140, 44, f"Loadout {loadout}",
                           [call("selection", f"ChooseLoadout{loadout}")]))
        rows.append(placeholder(f"Loadout {loadout} In Use", 90, y - 28, 140, 26, "IN USE", IN_USE,
                                obj_id=f"inUse{loadout}", active=loadout == 1, label_size=14))
        for slot in SLOTS:
            x = SLOT_X[slot]
            rows.append(button(f"Loadout {loadout} {slot}", x, y, 200, 96, "",
                               [call("selection", f"Loadout{loadout}{slot}Weapon"),
                                call("customise", "SetActive", bool=True)], color=PANEL))
            rows.append(text(f"Loadout {loadout} {slot} Label", x, y + 36, 190, 20, slot, size=14,
                             color="#A9B8C8"))
            for position, gun in enumerate(GUNS):
                rows.append(placeholder(f"L{loadout} {slot} {GUN_NAMES[gun[0]]}", x, y - 10, 186, 58,
                                        GUN_NAMES[gun[0]], hue(position, len(GUNS)),
                                        obj_id=thumb_id(loadout, slot, position), active=False))

    picker = [image("Customise Panel", 950, 400, 620, 520, PANEL),
              text("Customise Title", 950, 635, 600, 36, "Choose a gun", size=24)]
    for position, (stem, equip, preview_op, preview_name, marker_name) in enumerate(GUNS):
        x, y = gun_cell(position)
        picker.append(image(marker_name, x, y, 120, 50, CHOSEN, obj_id=f"marker{position}", active=False))
        picker.append(button(stem, x, y, 110, 40, GUN_NAMES[stem],
                             [call("customisation", equip), call("preview", preview_op)],
                             color=hue(position, len(GUNS)), label_size=13))
    picker.append(text("Preview Label", 950, 385, 400, 24, "Preview", size=14, color="#A9B8C8"))
    for position, (stem, _, _, preview_name, _) in enumerate(GUNS):
        picker.append(placeholder(preview_name, 950, 300, 400, 140, GUN_NAMES[stem], hue(position, len(GUNS)),
                                  obj_id=f"preview{position}", active=False, label_size=28))
    picker.append(button("Back", 950, 180, 160, 40, "Back",
                         [call("changes", "BackButton"), call("changes", "DisableCustomise")]))

    def popout(name, obj_id, words):
        return screen_group(name, [
            image("Frame", 640, 360, 470, 170, "#7A2E2E", blocks=True),
            text("Message", 640, 385, 440, 60, words, size=18),
            button("OK", 640, 310, 120, 40, "OK", [call(obj_id, "SetActive", bool=False)])],
            active=False, obj_id=obj_id)

    children = [
        text("Title", 200, 680, 360, 50, "Weapon loadouts", size=30, align="MiddleLeft"),
        text("Hint", 330, 640, 620, 26, "Pick a loadout, then a slot, then a gun; Back shows it in the slot.",
             size=14, align="MiddleLeft", color="#A9B8C8"),
    ] + rows + [
        screen_group("Customise", picker, active=False, obj_id="customise"),
        button("Use This Loadout", 110, 60, 180, 44, "Use this loadout", [call("customisation", "SetPrimaryLoadoutUI")]),
        button("Save", 300, 60, 160, 44, "Save", [call("saver", "SaveLoadoutToDatabase")]),
        button("Main Menu", 1170, 60, 160, 44, "Main menu", [call("door", "CloseMenu")]),
        popout("Primary Popout", "primaryPopout", "That gun is already this loadout's secondary weapon."),
        popout("Secondary Popout", "secondaryPopout", "That gun is already this loadout's primary weapon."),
    ]

    thumbnails = {f"{slot}{loadout}Thumbnails": [thumb_id(loadout, slot, p) for p in range(len(GUNS))]
                  for loadout in range(1, 5) for slot in SLOTS}
    ordered_thumbnails = {}
    for loadout in range(1, 5):
        for slot in SLOTS:
            key = f"{slot}{loadout}Thumbnails"
            ordered_thumbnails[key] = thumbnails[key]
    changes = dict(ordered_thumbnails)
    changes["CustomiseMenu"] = "customise"
    saver_fields = {}
    for loadout in range(1, 5):
        for slot in SLOTS:
            saver_fields[f"{ORDINALS[loadout - 1]}LoadoutSet{slot}WeaponThumbnail"] = \
                ordered_thumbnails[f"{slot}{loadout}Thumbnails"]
    saver_fields["LoadoutSelectionChoice"] = [f"inUse{n}" for n in range(1, 5)]

    components = [
        {"type": "WeaponLoadoutSelection", "id": "selection"},
        {"type": "CustomisationChanges", "id": "customisation", "fields": {
            "Loadout1Selected": "inUse1", "Loadout2Selected": "inUse2", "Loadout3Selected": "inUse3",
            "Loadout4Selected": "inUse4", "PrimaryPopout": "primaryPopout", "SecondaryPopout": "secondaryPopout"}},
        {"type": "LoadoutChanges", "id": "changes", "fields": changes},
        {"type": "PreviewSelection", "id": "preview", "fields": {
            "Previews": [f"preview{p}" for p in range(len(GUNS))],
            "SelectionMarkers": [f"marker{p}" for p in range(len(GUNS))]}},
        # Opening the screen: first-time defaults, then the stored code, so the stored guns are what shows.
        {"type": "LoadoutMenuDoor", "id": "door", "fields": {"onOpened": [
            call("customisation", "FirstTimeCheck"), call("saver", "GetLoadoutDataFromDatabaseAndPutItInUIs")]}},
    ]
    return {"roots": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Weapon Loadout Saver", "components": [{"type": "LoadoutSaver", "id": "saver",
                                                         "fields": saver_fields}]},
        canvas_root("Weapon Loadout Menu", components, children),
    ]}


# ---------------------------------------------------------------- costume menu

TAB_X = [120, 290, 460, 630]
SKIN_X = [740, 845, 950, 1055, 1160]


def costume_menu():
    tabs, panels, pickers = [], [], []
    for n in range(1, 5):
        x = TAB_X[n - 1]
        tabs.append(placeholder(f"Loadout {n} Tab Selected", x, 620, 160, 44, f"Loadout {n}", CHOSEN,
                                obj_id=f"tabOn{n}", active=n == 1))
        tabs.append(button(f"Loadout {n} Tab", x, 620, 160, 44, f"Loadout {n}",
                           [call("tabs", f"ChooseLoadout{n}")], obj_id=f"tabOff{n}", active=n != 1))
        tabs.append(placeholder(f"Loadout {n} In Use", x, 583, 160, 24, "IN USE", IN_USE,
                                obj_id=f"inUse{n}", active=n == 1, label_size=14))
        panel = [image("Panel", 320, 340, 560, 400, PANEL),
                 text("Panel Title", 320, 515, 540, 30, f"Loadout {n} wears", size=20)]
        for k, skin in enumerate(SKINS):
            panel.append(placeholder(f"Loadout {n} {SKIN_NAMES[skin + 'Skin']}", 320, 370, 300, 200,
                                     SKIN_NAMES[skin + "Skin"], hue(k, len(SKINS)), obj_id=f"thumb{n}{k}",
                                     active=k == 0, label_size=30))
        panel.append(button("Change Costume", 320, 200, 220, 44, "Change costume",
                            [call("tabs", f"Loadout{n}Costume"), call("skins", "CostumeSelector")]))
        panels.append(screen_group(f"Loadout {n}", panel, active=n == 1, obj_id=f"panel{n}"))

        holder = [image("Picker Panel", 950, 340, 580, 400, PANEL),
                  text("Picker Title", 950, 515, 560, 30, f"Costumes for loadout {n}", size=20)]
        for k, skin in enumerate(SKINS):
            holder.append(image(f"{skin} Highlight", SKIN_X[k], 470, 104, 52, CHOSEN, obj_id=f"select{n}{k}",
                                active=False))
            holder.append(button(skin, SKIN_X[k], 470, 96, 44, SKIN_NAMES[skin + "Skin"],
                                 [call("skins", f"{skin}Skin")], color=hue(k, len(SKINS)), label_size=14))
        pickers.append(screen_group(f"Picker {n}", holder, active=False, obj_id=f"holder{n}"))
        pickers.append(screen_group(f"Titles {n}", [
            text(f"{skin} Title", 950, 410, 400, 30, SKIN_NAMES[skin + "Skin"], size=22, obj_id=f"title{n}{k}",
                 active=False)
            for k, skin in enumerate(SKINS)], active=False, obj_id=f"titles{n}"))
        pickers.append(screen_group(f"Previews {n}", [
            placeholder(f"{skin} Preview", 950, 320, 240, 130, f"{SKIN_NAMES[skin + 'Skin']} (preview)",
                        hue(k, len(SKINS)), obj_id=f"image{n}{k}", active=False)
            for k, skin in enumerate(SKINS)], active=False, obj_id=f"images{n}"))
        pickers.append(screen_group(f"Descriptions {n}", [
            text(f"{skin} Description", 950, 215, 520, 40, SKIN_BLURBS[skin], size=15, obj_id=f"text{n}{k}",
                 active=False)
            for k, skin in enumerate(SKINS)], active=False, obj_id=f"texts{n}"))

    children = [text("Title", 200, 680, 360, 50, "Costume loadouts", size=30, align="MiddleLeft")] + tabs + panels \
        + pickers + [
        button("Use This Loadout", 110, 60, 180, 44, "Use this loadout", [call("saver", "PrimaryLoadoutSelect")]),
        button("Save", 300, 60, 160, 44, "Save", [call("saver", "SaveLoadoutToDatabase")]),
        button("Main Menu", 1170, 60, 160, 44, "Main menu", [call("door", "CloseMenu")]),
    ]
    skins = {}
    for n in range(1, 5):
        skins[f"loadout{n}CostumeThumb"] = [f"thumb{n}{k}" for k in range(5)]
    for field, prefix in (("ThumbnailSelect", "select"), ("PreviewImage", "image"), ("PreviewText", "text"),
                          ("CostumeTitle", "title")):
        for n in range(1, 5):
            skins[f"{field}{n}"] = [f"{prefix}{n}{k}" for k in range(5)]
    for n in range(1, 5):
        skins[f"SelectorHolders{n}"] = [f"holder{n}"]
    skins["PreviewTextHolder"] = [f"texts{n}" for n in range(1, 5)]
    skins["PreviewImageHolder"] = [f"images{n}" for n in range(1, 5)]
    skins["CostumeTitleHolder"] = [f"titles{n}" for n in range(1, 5)]
    saver_fields = {f"{ORDINALS[n - 1]}LoadoutSetCostumeThumbnail": [f"thumb{n}{k}" for k in range(5)]
                    for n in range(1, 5)}
    saver_fields["CLoadoutSelectionChoice"] = [f"inUse{n}" for n in range(1, 5)]
    components = [
        {"type": "CharacterLoadouts", "id": "tabs", "fields": {
            "Loadouts": [f"panel{n}" for n in range(1, 5)],
            "LoadoutSelectButtons": [f"tabOn{n}" for n in range(1, 5)],
            "LoadoutUnselectButtons": [f"tabOff{n}" for n in range(1, 5)]}},
        {"type": "CharacterManagementController", "id": "skins", "fields": skins},
        {"type": "LoadoutMenuDoor", "id": "door", "fields": {"onOpened": [
            call("saver", "GetLoadoutDataFromDatabaseAndPutItInUIs")]}},
    ]
    return {"roots": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Costume Loadout Saver", "components": [{"type": "CharacterSaver", "id": "saver",
                                                          "fields": saver_fields}]},
        canvas_root("Costume Loadout Menu", components, children),
    ]}


# ---------------------------------------------------------------- developer test scene

def test_editors():
    def dropdown(name, obj_id, x):
        return {"name": name, "id": obj_id, "components": [
            rect(x, 420, 240, 36), {"type": "Image", "fields": {"color": "#E6E6E6", "raycastTarget": True}},
            {"type": "Dropdown", "fields": {"captionText": f"{obj_id}Caption"}}],
            "children": [{"name": "Caption", "id": f"{obj_id}Caption", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "sizeDelta": [-16, 0], "anchoredPosition": [0, 0]}},
                {"type": "Text", "fields": {"text": "", "fontSize": 16, "alignment": "MiddleLeft",
                                            "color": "#000000", "raycastTarget": False}}]}]}

    children = [
        text("Title", 330, 680, 620, 50, "Loadout test editors (developer scene)", size=26, align="MiddleLeft"),
        text("Note", 500, 630, 960, 26,
             "Needs \"testLogins\": true in content/backend/client.json; keys 1-9, 0, Space and L edit the code.",
             size=14, align="MiddleLeft", color="#A9B8C8"),
        text("Primary Label", 400, 460, 240, 24, "Loadout 1 primary", size=14),
        text("Secondary Label", 700, 460, 240, 24, "Loadout 1 secondary", size=14),
        dropdown("Primary Dropdown", "dropdown1", 400),
        dropdown("Secondary Dropdown", "dropdown2", 700),
        button("Start", 550, 300, 200, 44, "Start room", [call("panel", "OnStartButtonPressed")]),
    ]
    components = [{"type": "TestEditLoudoutPanel", "id": "panel", "fields": {
        "loadoutDropDown_1": "dropdown1", "loadoutDropDown_2": "dropdown2"}}]
    return {"roots": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Loadout Test Keys", "components": [{"type": "TestEditLoadoutLocally"}]},
        canvas_root("Test Loadout Panel", components, children),
    ]}


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")


def main():
    for name, document in templates().items():
        write(CONTENT / TEMPLATES / f"{name}.json", document)
    write(CONTENT / "scenes" / "WeaponLoadoutMenu.json", weapon_screen())
    write(CONTENT / "scenes" / "CostumeLoadoutMenu.json", costume_menu())
    write(CONTENT / "scenes" / "LoadoutTestEditors.json", test_editors())


if __name__ == "__main__":
    main()
