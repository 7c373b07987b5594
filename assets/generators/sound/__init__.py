"""The music and the sound effects, with the templates through which the game plays them."""

from . import foley, lounge

MUSIC = "bgm_hall"
TABLE_SOUNDS = {"deal_card": foley.card_flick, "throw_chips": foley.chips_clatter,
                "roll_dice": foley.dice_roll}


def generate():
    yield f"Art/Sound/{MUSIC}.mid", lounge.perform()
    for name, synthesise in TABLE_SOUNDS.items():
        yield f"Art/Sound/{name}.wav", synthesise()
    yield "UI/Sound/click.wav", foley.button_click()

    for name in (MUSIC, *TABLE_SOUNDS):
        yield f"Art/SoundPrefabs/{name}.prefab.json", {
            "name": name,
            "audio": {"clip": f"Assets/Art/Sound/{name}"},
            "behaviours": [{"type": "SoundData"}],
        }
