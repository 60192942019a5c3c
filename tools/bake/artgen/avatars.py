"""Avatars: round portraits of fourteen different girls, made from the model's own face parts."""
import figure as F
import hair
import jewelry
import makeup
import svg
from svg import fmt

X0 = F.X0

# skin, skin line, hair style, hair colour, iris, lips, background, top colour, accessory. The hair
# colour is that of a Hair item (hair.py), named by the avatar's row in Table/avatar: an opponent
# wears the hair of her avatar.
PEOPLE = {
    1: ("#fcd8c4", "#b0726a", hair.long_waves, "#8a4b2f", "#7a4b2e", "#e7798a", "#ffd1e1", "#ff8fb8", None),
    2: ("#f1c09b", "#a0644a", hair.twin_tails, "#3e2a22", "#4f93e0", "#ff5f8f", "#c9f0ff", "#8f5bff", None),
    3: ("#8d5a3b", "#5a3420", hair.afro_puff, "#2e2019", "#6b3a1e", "#c0506a", "#fff0b3", "#ffd23f", None),
    4: ("#fde3d3", "#c08a7a", hair.blunt_bob, "#23202a", "#3fae6e", "#d7192f", "#d9f5e6", "#2b3a67", jewelry.beret),
    5: ("#e8b48a", "#9a6a4a", hair.beach_braids, "#5a3a28", "#e0972e", "#ff6f5e", "#bff0f0", "#1fc7c1", None),
    6: ("#fad2b8", "#b0726a", hair.pixie, "#e8e4f0", "#9b6bf0", "#e7a6c6", "#e8dcff", "#c6a8f0", None),
    7: ("#c68a62", "#7a4a30", hair.vintage_curls, "#a0452a", "#7a4b2e", "#8a1d4a", "#ffe0cc", "#138a63", None),
    8: ("#fcd8c4", "#b0726a", hair.braided_crown, "#f2cf7a", "#4f93e0", "#ffab8a", "#fff6d6", "#ff9cc4", None),
    9: ("#6b432c", "#3e2416", hair.high_bun, "#3e2a22", "#8a4a14", "#d9a638", "#f7e0ff", "#e7b93e",
        jewelry.crystal_tiara),
    10: ("#f3c7a5", "#a86e52", hair.windswept, "#d9a450", "#3fae6e", "#ff6f5e", "#ffe6c4", "#ff8a65", None),
    11: ("#fde0cc", "#b88070", hair.low_ponytail, "#ffb3d1", "#9b6bf0", "#ff1f8f", "#ffe0f4", "#1fd6ff",
         jewelry.cat_ears),
    12: ("#a86b48", "#6a3e26", hair.flower_braid, "#3e2a22", "#6b3a1e", "#c0506a", "#e6f8d9", "#7fbf7a", None),
    13: ("#f7cdb4", "#b0726a", hair.long_waves, "#23202a", "#8f9bab", "#7a2a5a", "#d9e6ff", "#233067",
         jewelry.snowflake_tiara),
    14: ("#e0a984", "#94603e", hair.twin_tails, "#ffb3d1", "#ff7fd0", "#ff1f8f", "#2a1a3a", "#ff4fd8", None),
}


def portrait(n):
    skin, line, style, colour, iris, lip, bg, top, acc = PEOPLE[n]
    cx, cy, r = X0, 236, 104
    doc = svg.Doc((cx - r, cy - r, 2 * r, 2 * r), (256, 256))
    clip = doc.clip(svg.poly(svg.ellipse_pts(cx, cy, r - 4, r - 4, 64)))
    doc.add('<g clip-path="%s">' % clip)
    doc.add(svg.rect(cx - r, cy - r, 2 * r, 2 * r, doc.radial([(0, svg.light(bg, 0.4)), (1, bg)])))
    # neck, shoulders and a top in the person's colour
    body = svg.smooth(F.torso_outline())
    doc.add(svg.path(svg.smooth(F.neck_outline()), skin, line, F.SW))
    doc.add(svg.path(body, skin, line, F.SW))
    doc.add(svg.path("M%s,352 Q%s,378 %s,352 L%s,380 L%s,470 L%s,470 L%s,380 Z" % (
        fmt(X0 - 26), fmt(X0), fmt(X0 + 26), fmt(X0 + 100), fmt(X0 + 100), fmt(X0 - 100), fmt(X0 - 100)),
        doc.soft(top), svg.line_of(top), F.SW))
    F.draw_face(doc, skin, line)
    makeup.eyes(doc, iris)
    makeup.brow(doc, svg.dark(colour, 0.2) if colour not in ("#e8e4f0", "#ffb3d1") else "#8a6048",
                thick=3.8, arch=4.5)
    makeup.lashes(doc, "#2a1a24", n=5, length=4.5, width=1.3, line=2.6)
    makeup.cheeks(doc, "#ff6f91", 15, 9, 0.4)
    makeup.lips(doc, lip, 0.45)
    style(doc, c=colour)
    if acc:
        acc(doc)
    doc.add("</g>")
    doc.add(svg.circle(cx, cy, r - 4, "none", "#ffffff", 7))
    return doc


def build(reg):
    for n in PEOPLE:
        reg.picture(n, reg.svg("profile/%d.svg" % n, portrait(n)), (256, 256), group="profile")
