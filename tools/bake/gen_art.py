#!/usr/bin/env python3
"""Writes the SVG art sources of content/art and its manifest.

The SVG files and the manifest are committed; the build only runs the C++ baker over them.
Run this after changing the drawing code:  python3 tools/bake/gen_art.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "artgen"))

import model  # noqa: E402
from registry import Registry  # noqa: E402


def main():
    art_root = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
    reg = Registry(art_root)
    model.build(reg)
    reg.finish()
    print("%d pictures" % len(reg.pictures))


if __name__ == "__main__":
    main()
