#!/usr/bin/python3
"""Compiles the page's fonts and pictures into it, as C++ arrays.

The page reads them in place from the program's memory: no file system is
built into it and nothing is copied before it is used.

usage: embed_web_resources.py OUTPUT.cpp FOLDER=DIRECTORY:SUFFIX...
(each file of DIRECTORY ending in SUFFIX is named FOLDER/file)
"""
import os
import sys

from svg_drawing import drawing


def main(output, sources):
    files = []
    for source in sources:
        folder, rest = source.split("=", 1)
        directory, suffix = rest.rsplit(":", 1)
        for name in sorted(os.listdir(directory)):
            if name.endswith(suffix):
                files.append((folder + "/" + name, os.path.join(directory, name)))
    lines = ["// Made by tools/embed_web_resources.py.", '#include "ui/web/embedded_files.h"', "",
             "namespace ui::web {", "", "namespace {", ""]
    contents = []
    for name, path in files:
        with open(path, "rb") as f:
            contents.append(f.read())
    # A picture the page can draw as steps goes in as those (see
    # svg_drawing.py): it is ready at once, where an SVG image takes a few
    # milliseconds to make.
    for i, (name, _) in enumerate(files):
        if name.endswith(".svg"):
            steps = drawing(contents[i].decode("utf-8"))
            if steps is not None:
                files[i] = (name[:-4] + ".drawing", files[i][1])
                contents[i] = steps.encode("utf-8")
    for i, data in enumerate(contents):
        lines.append("const unsigned char file%d[] = {" % i)
        for start in range(0, len(data), 32):
            lines.append(",".join(str(b) for b in data[start:start + 32]) + ",")
        lines.append("};")
    lines += ["", "const EmbeddedFile files[] = {"]
    for i, (name, _) in enumerate(files):
        lines.append('    {"%s", file%d, sizeof file%d},' % (name, i, i))
    lines += ["};", "", "}  // namespace", "",
              "std::span<const EmbeddedFile> embeddedFiles() {", "    return files;", "}", "",
              "}  // namespace ui::web", ""]
    text = "\n".join(lines)
    # Written only when changed, so that the page is not linked again for nothing.
    if os.path.exists(output):
        with open(output) as f:
            if f.read() == text:
                return
    with open(output, "w") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
