"""Collects the SVG files and manifest entries that the generator produces."""
import json
import os


class Registry:
    def __init__(self, art_root):
        self.root = art_root
        self.pictures = []
        self.written = set()

    def svg(self, rel, doc):
        """Writes content/art/<rel> (only when its text changed, so the bake stays incremental)."""
        text = doc.text() if hasattr(doc, "text") else doc
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        self.written.add(os.path.normpath(rel))
        return rel

    def picture(self, name, source, size, group=None, **extra):
        entry = {"group": group} if group else {"item": True}
        entry.update({"name": str(name), "source": source, "size": list(size)})
        entry.update(extra)
        self.pictures.append(entry)

    def finish(self):
        """Writes the manifest and removes SVG files that no picture uses any more."""
        for folder, _dirs, files in os.walk(self.root):
            for f in files:
                if f.endswith(".svg"):
                    rel = os.path.normpath(os.path.relpath(os.path.join(folder, f), self.root))
                    if rel not in self.written:
                        os.remove(os.path.join(folder, f))
        lines = ",\n".join("    " + json.dumps(p, ensure_ascii=False) for p in self.pictures)
        text = '{\n  "pictures": [\n' + lines + "\n  ]\n}\n"
        path = os.path.join(self.root, "manifest.json")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
