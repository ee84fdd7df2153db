"""Writes every pictogram that content/ or src/ names ("emoji:star", "icon:gear-six"; in a web page
"/emoji/star.svg") into a folder, with a resource list. Fails on a name that the packages do not have."""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PACKAGES = ROOT / "node_modules"
NAMING_FILES = {".qml", ".atlas", ".json", ".txt", ".model", ".html", ".cpp", ".h"}
NAME = re.compile(r"\b(emoji|icon):([a-z0-9]+(?:-[a-z0-9]+)*)")


def emoji(name, collection):
    name = collection.get("aliases", {}).get(name, {}).get("parent", name)
    if name not in collection["icons"]:
        return None
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{collection["icons"][name]["body"]}</svg>'


def icon(name):
    assets = PACKAGES / "@phosphor-icons/core/assets"
    file = assets / (f"fill/{name}.svg" if name.endswith("-fill") else f"bold/{name}-bold.svg")
    return file.read_text().replace("currentColor", "#fff") if file.exists() else None


def main(output):
    named = {}
    for folder in ("content", "src"):
        for file in (ROOT / folder).rglob("*"):
            if file.suffix in NAMING_FILES:
                named.update({match: file for match in NAME.findall(file.read_text().replace('"/emoji/', '"emoji:'))})

    collection = json.loads((PACKAGES / "@iconify-json/fluent-emoji-flat/icons.json").read_text())
    entries, unknown = [], []
    for (kind, name), file in sorted(named.items()):
        picture = emoji(name, collection) if kind == "emoji" else icon(name)
        if picture is None:
            unknown.append(f"{file.relative_to(ROOT)}: there is no pictogram {kind}:{name}")
            continue
        (output / kind).mkdir(parents=True, exist_ok=True)
        (output / kind / f"{name}.svg").write_text(picture)
        entries.append(f"<file>{kind}/{name}.svg</file>")
    if unknown:
        sys.exit("\n".join(unknown))
    (output / "list.qrc").write_text("<RCC><qresource>\n" + "\n".join(entries) + "\n</qresource></RCC>\n")


main(Path(sys.argv[1]))
