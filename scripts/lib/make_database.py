"""Builds a SQLite file from its text source: make_database.py SOURCE OUTPUT"""
import sqlite3
import sys
from pathlib import Path

source, output = map(Path, sys.argv[1:])
output.unlink(missing_ok=True)
database = sqlite3.connect(output)
database.executescript(source.read_text())
database.close()
