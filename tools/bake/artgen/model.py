"""The bare model pictures, the wardrobe, and everything else the game shows."""
import figure
import svg
import wardrobe
import avatars
import icons
import scenes
import ui
import clothes  # noqa: F401  (registers items)
import tops  # noqa: F401
import shoes  # noqa: F401
import jewelry  # noqa: F401
import makeup  # noqa: F401
import hair  # noqa: F401


def card(reg):
    doc = svg.Doc((0, 0, 200, 200), (200, 200))
    fill = doc.grad([(0, "#ffffff"), (1, "#f6eefb")], 0, 0, 0, 1)
    doc.add(svg.rect(4, 4, 192, 192, fill, 26, "#e6d9f0", 3))
    return reg.svg("ui/card_item.svg", doc)


def build(reg):
    doc = svg.Doc(figure.BODY_VB, figure.BODY_SIZE)
    figure.draw_body(doc)
    reg.picture("body", reg.svg("model/body.svg", doc), figure.BODY_SIZE)
    doc = svg.Doc(figure.HEAD_VB, figure.HEAD_SIZE)
    figure.draw_face(doc)
    reg.picture("face", reg.svg("model/face.svg", doc), figure.HEAD_SIZE, drawnScale=figure.MODEL_DRAWN_SCALE)
    wardrobe.build(reg, card(reg))
    icons.menu_icons(reg)
    icons.lipstick_tools(reg, makeup.LIP_COLOURS)
    icons.emoji(reg)
    icons.road(reg, {"Paris": "#9fb8ff", "Tokyo": "#ff9cbf", "Rio": "#7fe0b0", "Oslo": "#9fd4ff",
                     "Rome": "#ffcf9a"})
    scenes.build(reg)
    avatars.build(reg)
    ui.build(reg)
