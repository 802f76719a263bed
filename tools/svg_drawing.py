"""Turns a simple SVG picture into a list of canvas drawing steps.

The page draws such a picture straight onto its canvas (ui/web/page.js), where
an SVG image would first have to be made, at a cost of a few milliseconds
each. Only what the program's own pictures use is understood: rectangles,
circles, ellipses and paths, in groups, with plain colours or linear
gradients that run along an axis, opacity and simple transforms. A picture
with anything else gives None, and stays an SVG image.

The steps, as JSON: {"width": W, "height": H, "steps": [STEP...]}, a STEP
being {"shape": ["rect", x, y, w, h, rx, ry] | ["ellipse", cx, cy, rx, ry] |
["path", d], "matrix": [a, b, c, d, e, f], "fill": PAINT, "stroke": PAINT,
"width": w, "cap": c, "join": j, "rule": "evenodd"|"nonzero",
"alpha": [whole, fill, stroke]}, PAINT being a CSS colour or
{"from": [x, y], "to": [x, y], "stops": [[offset, colour]...]}.
"""
import json
import math
import re
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
SHAPES = {"rect", "circle", "ellipse", "path"}
# Attributes a group passes on to what it holds.
INHERITED = {"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin", "fill-rule"}
KNOWN = INHERITED | {"opacity", "fill-opacity", "stroke-opacity", "transform", "id", "class"}
GEOMETRY = {"rect": {"x", "y", "width", "height", "rx", "ry"}, "circle": {"cx", "cy", "r"},
            "ellipse": {"cx", "cy", "rx", "ry"}, "path": {"d"}}


class Unsupported(Exception):
    pass


def number(text):
    try:
        value = float(text)
    except (TypeError, ValueError):
        raise Unsupported(text)
    if not math.isfinite(value):
        raise Unsupported(text)
    return value


def multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return [a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e,
            b * e2 + d * f2 + f]


def transform(text):
    if not re.fullmatch(r"(\s*\w+\s*\([^)]*\)\s*,?)*\s*", text):
        raise Unsupported(text)
    matrix = [1, 0, 0, 1, 0, 0]
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text):
        values = [number(v) for v in re.split(r"[\s,]+", args.strip()) if v]
        if name == "translate" and len(values) in (1, 2):
            step = [1, 0, 0, 1, values[0], values[1] if len(values) == 2 else 0]
        elif name == "scale" and len(values) in (1, 2):
            step = [values[0], 0, 0, values[-1], 0, 0]
        elif name == "rotate" and len(values) in (1, 3):
            angle = math.radians(values[0])
            cos, sin = math.cos(angle), math.sin(angle)
            step = [cos, sin, -sin, cos, 0, 0]
            if len(values) == 3:
                cx, cy = values[1], values[2]
                step = multiply(multiply([1, 0, 0, 1, cx, cy], step), [1, 0, 0, 1, -cx, -cy])
        elif name == "matrix" and len(values) == 6:
            step = values
        else:
            raise Unsupported(name)
        matrix = multiply(matrix, step)
    return matrix


def colour(text, opacity=1.0):
    text = text.strip()
    # The canvas takes CSS colours; these two mean something else there.
    if text.lower() in ("currentcolor", "inherit"):
        raise Unsupported(text)
    if opacity == 1:
        return text
    match = re.fullmatch(r"#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})", text)
    if not match:
        raise Unsupported(text)
    digits = match.group(1)
    if len(digits) == 3:
        digits = "".join(ch * 2 for ch in digits)
    r, g, b = (int(digits[i:i + 2], 16) for i in (0, 2, 4))
    return f"rgba({r},{g},{b},{opacity:g})"


def fraction(text):
    text = text.strip()
    return number(text[:-1]) / 100 if text.endswith("%") else number(text)


def offset(text):
    return min(1.0, max(0.0, fraction(text)))


def path_box(d):
    """The box of a path made of straight lines only (what a gradient over
    it needs), or Unsupported."""
    tokens = re.findall(r"[MmLlHhVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|[A-Za-z]", d)
    x = y = sx = sy = 0.0
    xs, ys = [], []
    command = None
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token.isalpha():
            if token not in "MmLlHhVvZz":
                raise Unsupported(token)
            command = token
            i += 1
            if command in "Zz":
                x, y = sx, sy
                continue
        elif command is None:
            raise Unsupported(d)
        if command in "MmLl":
            nx, ny = number(tokens[i]), number(tokens[i + 1])
            i += 2
            if command.islower():
                nx, ny = x + nx, y + ny
            x, y = nx, ny
            if command in "Mm":
                sx, sy = x, y
                command = "l" if command == "m" else "L"
        elif command in "Hh":
            x = number(tokens[i]) + (x if command == "h" else 0)
            i += 1
        elif command in "Vv":
            y = number(tokens[i]) + (y if command == "v" else 0)
            i += 1
        xs.append(x)
        ys.append(y)
    if not xs:
        raise Unsupported(d)
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def gradient(element):
    if element.tag != SVG + "linearGradient":
        raise Unsupported(element.tag)
    allowed = {"id", "x1", "y1", "x2", "y2", "gradientUnits"}
    if set(element.attrib) - allowed:
        raise Unsupported(element.attrib)
    units = element.get("gradientUnits", "objectBoundingBox")
    if units not in ("objectBoundingBox", "userSpaceOnUse"):
        raise Unsupported(units)
    ends = [fraction(element.get(k, default)) if units == "objectBoundingBox" else number(element.get(k, default))
            for k, default in (("x1", "0"), ("y1", "0"), ("x2", "1"), ("y2", "0"))]
    stops = []
    for stop in element:
        if stop.tag != SVG + "stop" or set(stop.attrib) - {"offset", "stop-color", "stop-opacity"}:
            raise Unsupported(stop.tag)
        stops.append([offset(stop.get("offset", "0")),
                      colour(stop.get("stop-color", "black"), number(stop.get("stop-opacity", "1")))])
    if not stops:
        raise Unsupported("no stops")
    return {"units": units, "ends": ends, "stops": stops}


def paint(value, gradients, box):
    if value is None or value.strip() == "none":
        return None
    match = re.fullmatch(r"\s*url\(#([^)]+)\)\s*", value)
    if not match:
        return colour(value)
    found = gradients.get(match.group(1))
    if found is None:
        raise Unsupported(value)
    x1, y1, x2, y2 = found["ends"]
    if found["units"] == "objectBoundingBox":
        bx, by, bw, bh = box()
        # Along an axis, the box's stretching keeps the gradient's lines
        # square to it; slanted, it would not.
        if x1 != x2 and y1 != y2 and bw != bh:
            raise Unsupported("slanted gradient")
        x1, x2 = bx + x1 * bw, bx + x2 * bw
        y1, y2 = by + y1 * bh, by + y2 * bh
    return {"from": [x1, y1], "to": [x2, y2], "stops": found["stops"]}


def shape_of(element):
    kind = element.tag[len(SVG):]
    get = lambda name, default="0": number(element.get(name, default))
    if kind == "rect":
        x, y, w, h = get("x"), get("y"), get("width"), get("height")
        rx, ry = element.get("rx"), element.get("ry")
        rx = number(rx) if rx is not None else (number(ry) if ry is not None else 0)
        ry = number(ry) if ry is not None else rx
        rx, ry = min(rx, w / 2), min(ry, h / 2)
        return ["rect", x, y, w, h, rx, ry], lambda: (x, y, w, h)
    if kind == "circle":
        cx, cy, r = get("cx"), get("cy"), get("r")
        return ["ellipse", cx, cy, r, r], lambda: (cx - r, cy - r, 2 * r, 2 * r)
    if kind == "ellipse":
        cx, cy, rx, ry = get("cx"), get("cy"), get("rx"), get("ry")
        return ["ellipse", cx, cy, rx, ry], lambda: (cx - rx, cy - ry, 2 * rx, 2 * ry)
    d = element.get("d", "")
    return ["path", d], lambda: path_box(d)


def walk(element, inherited, matrix, alpha, gradients, steps):
    for child in element:
        kind = child.tag[len(SVG):] if child.tag.startswith(SVG) else None
        if kind == "defs":
            continue
        if kind != "g" and kind not in SHAPES:
            raise Unsupported(child.tag)
        allowed = KNOWN | (GEOMETRY.get(kind, set()))
        if set(child.attrib) - allowed:
            raise Unsupported(set(child.attrib) - allowed)
        style = dict(inherited)
        style.update({k: v for k, v in child.attrib.items() if k in INHERITED})
        own = multiply(matrix, transform(child.get("transform"))) if child.get("transform") else matrix
        opacity = alpha * number(child.get("opacity", "1"))
        if kind == "g":
            # A group's opacity is given to each of its shapes: the same where
            # they do not overlap, as in these pictures.
            walk(child, style, own, opacity, gradients, steps)
            continue
        shape, box = shape_of(child)
        step = {"shape": shape, "matrix": own, "fill": paint(style.get("fill", "black"), gradients, box),
                "stroke": paint(style.get("stroke"), gradients, box),
                "width": number(style.get("stroke-width", "1")),
                "cap": style.get("stroke-linecap", "butt"), "join": style.get("stroke-linejoin", "miter"),
                "rule": style.get("fill-rule", "nonzero"),
                "alpha": [opacity, number(child.get("fill-opacity", "1")), number(child.get("stroke-opacity", "1"))]}
        if step["cap"] not in ("butt", "round", "square") or step["join"] not in ("miter", "round", "bevel") \
                or step["rule"] not in ("nonzero", "evenodd"):
            raise Unsupported(step)
        steps.append(step)


def drawing(svg_text):
    """The drawing steps of an SVG picture, as JSON text, or None."""
    try:
        root = ET.fromstring(svg_text)
        if root.tag != SVG + "svg":
            return None
        width, height = number(root.get("width")), number(root.get("height"))
        view = root.get("viewBox")
        if view is not None and [number(v) for v in re.split(r"[\s,]+", view.strip())] != [0, 0, width, height]:
            return None
        if set(root.attrib) - {"width", "height", "viewBox", "version"}:
            return None
        gradients = {}
        for defs in root.iter(SVG + "defs"):
            for element in defs:
                gradients[element.get("id")] = gradient(element)
        steps = []
        walk(root, {}, [1, 0, 0, 1, 0, 0], 1.0, gradients, steps)
    except (Unsupported, ET.ParseError):
        return None
    return json.dumps({"width": width, "height": height, "steps": steps}, separators=(",", ":"))
