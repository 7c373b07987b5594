"""The sprites of the Showcase scene."""

PIPS = {
    1: [(50, 50)],
    2: [(27, 73), (73, 27)],
    3: [(27, 73), (50, 50), (73, 27)],
    4: [(27, 27), (73, 27), (27, 73), (73, 73)],
    5: [(27, 27), (73, 27), (50, 50), (27, 73), (73, 73)],
    6: [(27, 27), (73, 27), (27, 50), (73, 50), (27, 73), (73, 73)],
}
CARD = (
    '<rect width="100" height="100" rx="14" opacity="0.2"/>'
    '<rect x="5" y="5" width="90" height="90" rx="10" fill="#fff8e7"/>'
    '<path d="M25 80V20h50v14H41v12h26v14H41v20z" fill="#e5484d"/>'
    '<circle cx="72" cy="76" r="9" fill="#203080"/>'
)
SPARK = '<path d="M50 30l5 15 15 5-15 5-5 15-5-15-15-5 15-5z" fill="#fff"/>'


def generate():
    yield _sprite("card", CARD)
    yield _sprite("spark", SPARK)
    for value, pips in PIPS.items():
        dots = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#2b1b4d"/>' for x, y in pips)
        yield _sprite(f"face{value}", f'<rect width="100" height="100" rx="18" fill="#fff8e7"/>{dots}')


def _sprite(name, shapes):
    document = f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">{shapes}</svg>'
    return f"Builtin/Showcase/{name}.svg", document
