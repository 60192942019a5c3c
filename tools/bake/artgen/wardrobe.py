"""The wardrobe: every item's model piece and cell icon."""
import figure as F
import svg

ITEMS = {}

PATHS = {1: "Dress", 2: "UpCoat", 3: "DownWaist", 4: "Shoes", 5: "Bag", 6: "Acc", 7: "NeckLace", 8: "Earrings",
         9: "Glasses", 10: "Tattoo", 11: "Hair", 12: "Lip", 13: "Eyes", 14: "Face", 15: "EyeLash", 16: "EyeShadow",
         17: "EyeBrow"}
MAKEUP_SIDE = set(range(11, 18))
ICON_SIZE = (200, 200)


def item(item_id, icon=None, icon_under=None, icon_pad=0.08):
    """Registers a drawing function for a wardrobe item.

    icon: a function returning a separate icon document when the piece itself does not make a
    good one; icon_under: other pictures drawn beneath the piece in its icon.
    """
    def deco(fn):
        ITEMS[item_id] = {"fn": fn, "icon": icon, "under": icon_under, "pad": icon_pad}
        return fn
    return deco


def category_of(item_id):
    return item_id // 1000


def canvas_of(item_id):
    c = category_of(item_id)
    if c == 11:
        return F.HAIR_VB, F.HAIR_SIZE
    if c in MAKEUP_SIDE:
        return F.HEAD_VB, F.HEAD_SIZE
    return F.BODY_VB, F.BODY_SIZE


def build(reg, card):
    for item_id in sorted(ITEMS):
        entry = ITEMS[item_id]
        path = PATHS[category_of(item_id)]
        vb, size = canvas_of(item_id)
        doc = svg.Doc(vb, size)
        entry["fn"](doc)
        src = reg.svg("items/%s/%d.svg" % (path, item_id), doc)
        if category_of(item_id) == 11:
            reg.picture(item_id, src, size, drawnScale=F.MODEL_DRAWN_SCALE)
        else:
            reg.picture(item_id, src, size)
        icon_src = src
        if entry["icon"]:
            idoc = entry["icon"]()
            icon_src = reg.svg("items/%s/%d_icon.svg" % (path, item_id), idoc)
        extra = {"card": card, "fit": "content", "pad": entry["pad"]}
        if entry["under"]:
            extra["under"] = entry["under"]
        reg.picture(item_id, icon_src, ICON_SIZE, group=path, **extra)


def body_doc():
    return svg.Doc(F.BODY_VB, F.BODY_SIZE)


def none_item(item_id):
    """A 'none' item that is never worn: an empty piece (for alignment) and a crossed-out icon."""
    import symbols
    ITEMS[item_id] = {"fn": lambda doc: None, "icon": lambda: symbols.none_icon(category_of(item_id)),
                      "under": None, "pad": 0.14}
