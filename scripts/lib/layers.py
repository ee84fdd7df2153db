"""Fails if a folder of src/ includes a later one, or one of the engine's libraries."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"
LAYERS = [["engine"], ["frame"], ["data"], ["services"], ["avatar"], ["shared"],
          ["frontend", "workouts", "games", "grownups"], ["app"]]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
ENGINE_ONLY = re.compile(r'#include (<(Qt(Gui|Quick|Qml|DBus)|QQuick|QQml|QGui|QDBus|AL/)|"engine/quick/)')

faults = []
for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
    own = file.relative_to(SOURCE).parts[0]
    for line in file.read_text().splitlines():
        included = re.match(r'#include "(\w+)/', line)
        later = included and included[1] != own and RANK[included[1]] >= RANK[own]
        if later or (own != "engine" and ENGINE_ONLY.match(line)):
            faults.append(f"{file.relative_to(SOURCE.parent)} may not have {line}")
sys.exit("\n".join(faults) or None)
