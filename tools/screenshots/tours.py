"""The tours. Each plays one part of the game by real taps, and takes pictures on the way."""

from .studio import DESIGN_SIZE, SETTLE_MS, PlaytestError

LARGEST_COUNT = 2**31 - 1
TUTORIAL_DONE = 116
PICTURES = range(10010, 10151, 10)
COINS = 1001
MOST_ROLLS = 300
TABLE_CROP = (0, 230, 750, 900)
PREVIEW_CROP = (60, 264, 630, 630)

# For each outcome: the shoe (player, dealer, player, dealer, then the draws), the player's actions, and the
# milliseconds from the last tap until its banner stands.
OUTCOMES = {
    "win": ([10, 10, 10, 8], ["Stand"], 1600),
    "lose": ([10, 10, 7, 9], ["Stand"], 1600),
    "push": ([10, 9, 9, 10], ["Stand"], 1600),
    "bust": ([10, 7, 6, 10, 9], ["Hit"], 1400),
    "blackjack": ([11, 9, 10, 9], [], 5200),
    "double": ([6, 6, 5, 10, 10, 8], ["Double"], 4400),
}

# The control that ends each step of the tutorial. A tap anywhere ends the others.
TUTORIAL_CONTROLS = {
    101: "UIHall/btnHome",
    103: "UIGamePlay/btn100",
    104: "UIGamePlay/btn_deal",
    105: "UIGamePlay/btnHit",
    106: "UIGamePlay/btnHit",
    108: "UIGamePlay/btnDice",
    110: "UIGamePlay/map",
    112: "UIHall/btnCollect",
    113: "UICollect/list/list/0",
    114: "UIViewImage/btnYes",
}
TYPING_MS = 3500


def _player(**changes):
    """The record of a player who is part of the way through the second group of pictures."""
    won = {10040: (1, 2, 5, 6, 7), 10050: (3, 5), 10060: (1, 2, 3, 4, 5, 8, 9)}
    group = {
        picture: {"id": picture, "complete": False, "collectAtlas": [picture + piece for piece in pieces]}
        for picture, pieces in won.items()
    }
    record = {"cash": 12450, "dice": 7, "dice_prog": 40, "guide_id": TUTORIAL_DONE, "isRate": True}
    return record | {"collectFull": list(PICTURES[:3]), "collectingTask": group} | changes


def _deal(game, shoe, chips=("btn100",)):
    """Bets the chips, or the last bet if it is offered again, and has the given cards dealt."""
    game.reach("UIGamePlay/btn100")
    if not game.do("get", "UIGamePlay/betAmount")["shown"]:
        for chip in chips:
            game.tap(f"UIGamePlay/{chip}", then=0)
    game.do("stack", *shoe)
    game.tap("UIGamePlay/btn_deal", then=0)


def _act(game, action):
    """Taps an action once the buttons have slid into place."""
    game.reach(f"UIGamePlay/btn{action}")
    game.wait(SETTLE_MS)
    game.tap(f"UIGamePlay/btn{action}", then=0)


def hall(studio):
    """The hall, its menu and the pop-ups that open over it."""
    with studio.game(_player()) as game:
        game.shot("hall-0-loading")
        game.reach("UIHall/btnHome")
        game.wait(SETTLE_MS)
        game.shot("hall-1-plain")
        game.tap("UIHall/btn_menu")
        game.shot("hall-2-menu")
        game.tap("UIHall/btn_mail")
        game.shot("hall-3-mail")
        game.tap("UIMail/btnClose")
        game.tap("UIHall/btn_menu")
        game.tap("UIHall/btn_setting", then=0)
        game.strip("pop-up", 6, 50)
        game.shot("hall-4-settings")
        game.tap("UISetting/btnClose")
        game.tap("UIHall/btnFirstPay")
        game.shot("hall-5-first-purchase")
        game.tap("UIFirstPay/btnBuy")
        game.shot("hall-6-reward")
        game.tap("UIReward/btnCollect")
        game.do("login")
        game.wait(SETTLE_MS)
        game.shot("hall-7-login")


def shop(studio):
    """Both lists, and the reward for a pack of dice."""
    with studio.game(_player()) as game:
        game.tap("UIHall/btnShop")
        game.shot("shop-1-coins")
        game.tap("UIShop/btnTab")
        game.shot("shop-2-dice")
        game.tap("UIShop/diceList/1/btnBuy")
        game.shot("shop-3-reward")


def collection(studio):
    """The shelves and the preview, then the hall with the chosen picture."""
    with studio.game(_player()) as game:
        game.tap("UIHall/btnCollect")
        game.shot("collection-1-top")
        game.tap("UICollect/list/list/1")
        game.shot("collection-2-preview")
        game.tap("UIViewImage/btnYes")
        game.scroll("UICollect/list/list")
        game.shot("collection-3-end")
        game.tap("UICollect/btnHome")
        game.shot("collection-4-hall")


def pictures(studio):
    """The motion of each finished picture."""
    if studio.size != DESIGN_SIZE:
        return
    with studio.game(_player(collectFull=list(PICTURES), collectingTask={})) as game:
        game.tap("UIHall/btnCollect")
        for index, picture in enumerate(PICTURES):
            item = f"UICollect/list/list/{index}"
            if not game.do("get", item)["reachable"]:
                game.scroll("UICollect/list/list")
            game.tap(item)
            game.strip(f"picture-{picture}", 6, 500, PREVIEW_CROP)
            game.tap("UIViewImage/btnNo")


def table(studio):
    """Betting, the menu, the deal, insurance, and two split hands of five cards."""
    with studio.game(_player()) as game:
        game.tap("UIHall/btnHome")
        game.reach("UIGamePlay/btn100")
        game.shot("table-1-empty")
        for chip in ("btn500", "btn100", "btn25", "btn25", "btn5"):
            game.tap(f"UIGamePlay/{chip}")
        game.tap("UIGamePlay/btnMenu")
        game.shot("table-2-bet-and-menu")
        game.tap("UIGamePlay/btn_rule")
        game.shot("table-3-rules")
        game.scroll("UIGameRule/ruleCom")
        game.shot("table-4-rules-end")
        game.tap("UIGameRule/btnClose")
        _deal(game, [2, 11, 2, 7, 3, 4, 2, 5, 6, 3, 2, 8])
        game.strip("deal", 12, 200, TABLE_CROP)
        game.shot("table-5-dealing")
        game.reach("UIGamePlay/insuredPanel/btnBuy")
        game.wait(SETTLE_MS)
        game.shot("table-6-insurance")
        game.tap("UIGamePlay/insuredPanel/btnBuy")
        for action in ("Split", "Hit", "Hit", "Hit", "Stand", "Hit", "Hit", "Hit"):
            _act(game, action)
        game.reach("UIGamePlay/btnHit")
        game.wait(SETTLE_MS)
        game.shot("table-7-split")


def outcomes(studio):
    """Each way that a hand can end, and the rating window that follows the day's first win."""
    for name, (shoe, actions, banner_ms) in OUTCOMES.items():
        with studio.game(_player()) as game:
            game.tap("UIHall/btnHome")
            _deal(game, shoe)
            for action in actions:
                _act(game, action)
            game.wait(banner_ms)
            game.shot(f"outcome-{name}")
    with studio.game(_player(isRate=False)) as game:
        game.tap("UIHall/btnHome")
        _deal(game, OUTCOMES["win"][0])
        _act(game, "Stand")
        game.wait(1000)
        game.strip("payout", 12, 100, TABLE_CROP)
        game.reach("UIEvaluate/btnRate")
        game.wait(SETTLE_MS)
        game.shot("outcome-rating")


def long_hand(studio):
    """A dealer's hand of seven cards, which reaches the shoe."""
    with studio.game(_player()) as game:
        game.tap("UIHall/btnHome")
        _deal(game, [10, 2, 10, 2, 3, 2, 3, 4, 3])
        _act(game, "Stand")
        game.until(lambda: len(game.state()["table"]["dealer"]) == 7, "the dealer's seventh card")
        game.wait(1300)
        game.shot("table-8-long-hand")


def _land(game, node, unseen):
    """Sees a landing through, and takes its pictures if it is the first of its kind."""
    window, button = ("UIMapCoin", "btnCollect") if node["item_id"] == COINS else ("UIMapAtlas", "btnMid")
    kind = ("coins" if node["item_id"] == COINS else "piece") + (
        "-won" if node["item_value"] > 0 else "-lost"
    )
    if node["map_event"] in unseen:
        game.wait(900)
        game.shot(f"landing-{node['map_event']}")
    game.until(lambda: game.is_open(window), window)
    if kind in unseen:
        game.strip(kind, 12, 150, TABLE_CROP)
        game.shot(f"landing-{kind}")
    game.tap(f"{window}/{'bg' if kind == 'coins-lost' else button}")
    unseen -= {node["map_event"], kind}


def board(studio):
    """The dice and the big board, then rolls until every kind of landing has come up."""
    nodes = studio.table("tbmapnode")
    unseen = {"coins-won", "coins-lost", "piece-won", "piece-lost"}
    unseen |= {node["map_event"] for node in nodes.values() if node["item_id"]}
    with studio.game(_player(dice=MOST_ROLLS)) as game:
        game.tap("UIHall/btnHome", then=3000)
        for roll in range(MOST_ROLLS):
            start = game.state()["node"]
            game.tap("UIGamePlay/btnDice", then=0)
            if roll == 0:
                game.strip("dice", 12, 150, TABLE_CROP)
                game.shot("board-1-dice")
            game.until(lambda: game.state()["node"] != start, "the token to move")
            if roll == 0:
                game.strip("hops", 12, 50, TABLE_CROP)
                game.shot("board-2-moving")
            node = nodes[game.state()["node"]]
            if node["item_id"]:
                game.until(lambda: game.is_open("UIMapEvent"), "the landing")
                _land(game, node, unseen)
            else:
                game.wait(4000)
            if not unseen:
                return
        raise PlaytestError(f"never landed on {sorted(unseen)}")


def tutorial(studio):
    """Each step, once its tip is typed."""
    with studio.game() as game:
        for step in studio.table("tbguideconfig"):
            game.until(lambda: game.is_open("UIGuide"), f"step {step}")
            game.wait(TYPING_MS)
            game.shot(f"tutorial-{step}")
            game.tap(TUTORIAL_CONTROLS.get(step, "UIGuide/bg"), then=0)


def limits(studio):
    """Every counter at its largest value, and a bet of many chips."""
    with studio.game(_player(cash=LARGEST_COUNT, dice=LARGEST_COUNT, betChips=[1000, 500, 25] * 14)) as game:
        game.reach("UIHall/btnHome")
        game.wait(SETTLE_MS)
        game.shot("limits-hall")
        game.tap("UIHall/btnHome")
        game.reach("UIGamePlay/btn_deal")
        game.shot("limits-table")


TOURS = {
    tour.__name__: tour
    for tour in (hall, shop, collection, pictures, table, outcomes, long_hand, board, tutorial, limits)
}
