"""Writes the compile commands of a g++ build for clang-tidy. The precompiled header is read as a plain header, and
clang's own warnings are left out: the compiler's warnings are g++'s to give."""
import json
import shlex
import sys

PCH_ONLY = {"-fpch-preprocess", "-Winvalid-pch"}

source, target = sys.argv[1:]
commands = json.load(open(source))
for entry in commands:
    words, kept = shlex.split(entry["command"]), []
    while words:
        word = words.pop(0)
        if word == "-include" and words and words[0].endswith("cmake_pch.hxx"):
            # Clang would take g++'s .gch beside it for its own precompiled header and fail.
            kept += ["-Xclang", "-include", "-Xclang", words.pop(0)]
        elif word not in PCH_ONLY:
            kept.append(word)
    entry["command"] = shlex.join([*kept, "-w"])
json.dump(commands, open(target, "w"), indent=1)
