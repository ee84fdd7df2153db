"""Reads the notation of the tunes and writes MIDI.

A tune is "Bundle/Name" and then lines of these kinds. Bars have sixteen steps and are divided by |. A part's
bars repeat until the chords end, and a part goes on in lines that start with |.

    tempo BEATS_PER_MINUTE
    chords C | Am | F G                        a bar of two chords is split in half
    melody INSTRUMENT VELOCITY PAN | E5:2 -:2  notes and rests with their steps; no number keeps the last
    follow INSTRUMENT VELOCITY PAN LOWEST | 1-.5c...
                                               a sign a step: 1, 3, 5, 8 of the chord or all of it (c), - holds, . rests
    drum NAME VELOCITY | X...x...              X is a full stroke and x a soft one
    bed SOX_SYNTH_ARGUMENTS                    noise under the whole loop
"""
import collections
import re
import struct

Note = collections.namedtuple("Note", "start length instrument pan pitch velocity")

STEPS = 16
DRUM_CHANNEL = 9
INSTRUMENTS = {
    "piano": 1, "electric-piano": 4, "clavinet": 7, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "organ": 17, "guitar": 25, "electric-guitar": 27, "upright-bass": 32, "bass": 33, "slap-bass": 36,
    "synth-bass": 38, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57,
    "tuba": 58, "muted-trumpet": 59, "brass": 61, "saxophone": 65, "clarinet": 71, "flute": 73, "square": 80,
    "pad": 89, "steel-drum": 114, "woodblock": 115, "applause": 126, "drums": 0,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low-tom": 45, "open-hat": 46, "high-tom": 48,
    "crash": 49, "tambourine": 54, "cowbell": 56, "conga": 63, "shaker": 70, "tick": 76, "tock": 77,
}


def semitone(name):
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")


def pitch(name):
    return DRUMS[name] if name in DRUMS else semitone(name[:-1]) + 12 * (int(name[-1]) + 1)


def chord_pitches(chord, sign, lowest):
    root = semitone(chord.rstrip("m"))
    third = 3 if chord.endswith("m") else 4
    if sign == "c":
        return [lowest + (root + interval - lowest) % 12 for interval in (0, third, 7)]
    return [lowest + (root - lowest) % 12 + {"1": 0, "3": third, "5": 7, "8": 12}[sign]]


def read_melody_bar(bar):
    step, length = 0, 4
    for word in bar.split():
        name, _, steps = word.partition(":")
        length = int(steps or length)
        if name != "-":
            yield step, length, pitch(name)
        step += length
    if step != STEPS:
        raise ValueError(f"{step} steps in the bar '{bar}'")


def read_bar(kind, words, bar, chords):
    """Yields step, length, pitch and share of the part's velocity."""
    if kind == "melody":
        for step, length, key in read_melody_bar(bar):
            yield step, length, key, 1 if step % 4 == 0 else 0.9
        return
    if len(bar) != STEPS:
        raise ValueError(f"{len(bar)} steps in the bar '{bar}'")
    for sign in re.finditer(r"[^.-]-*", bar):
        step = sign.start()
        if kind == "drum":
            yield step, 1, DRUMS[words[0]], 1 if sign[0] == "X" else 0.65
        else:
            for key in chord_pitches(chords[step * len(chords) // STEPS], sign[0][0], pitch(words[3])):
                yield step, len(sign[0]), key, 1


def read_tune(lines):
    """Returns the notes, the loop's seconds and the beds."""
    notes, beds = [], []
    for line in re.sub(r"\n\s*\|", " |", "\n".join(lines)).splitlines():
        kind, rest = line.split(maxsplit=1)
        head, *bars = (piece.strip() for piece in rest.split("|"))
        words = head.split()
        if kind == "tempo":
            step_seconds = 15 / float(head)
        elif kind == "chords":
            chords = [bar.split() for bar in (head, *bars)]
        elif kind == "bed":
            beds.append(words)
        else:
            instrument, pan = ("drums", 0) if kind == "drum" else (words[0], int(words[2]))
            for index, bar_chords in enumerate(chords):
                for step, length, key, share in read_bar(kind, words, bars[index % len(bars)], bar_chords):
                    notes.append(Note((index * STEPS + step) * step_seconds, 0.92 * length * step_seconds, instrument,
                                      pan, key, round(int(words[1]) * share)))
    return notes, len(chords) * STEPS * step_seconds, beds


def read_run(words):
    """Reads INSTRUMENT SECONDS_PER_STEP C5 E5+G5:4 and returns the notes and the seconds they need to ring out."""
    instrument, step_seconds, *sounds = words
    notes, now = [], 0
    for sound in sounds:
        names, _, steps = sound.partition(":")
        length = int(steps or 1) * float(step_seconds)
        notes += [Note(now, 0.92 * length, instrument, 0, pitch(name), 105) for name in names.split("+")]
        now += length
    return notes, now + 0.8


def to_midi(notes, seconds):
    voices = sorted({(note.instrument, note.pan) for note in notes})
    channels = {voice: DRUM_CHANNEL if voice[0] == "drums" else index + (index >= DRUM_CHANNEL)
                for index, voice in enumerate(voices)}
    reverb, pan_control = 91, 10
    events = []
    for (instrument, pan), channel in channels.items():
        events += [(0, [0xC0 | channel, INSTRUMENTS[instrument]]), (0, [0xB0 | channel, pan_control, 64 + pan]),
                   (0, [0xB0 | channel, reverb, 30])]
    for note in notes:
        channel = channels[note.instrument, note.pan]
        events += [(note.start, [0x90 | channel, note.pitch, note.velocity]),
                   (note.start + note.length, [0x80 | channel, note.pitch, 0])]
    events.append((seconds, [0xFF, 0x2F, 0]))

    track, now = bytearray(), 0
    for time, data in sorted(events, key=lambda event: event[0]):
        wait = round(time * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *data])
    ticks_per_beat = 500  # a millisecond a tick at MIDI's default tempo
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_per_beat) + b"MTrk" + struct.pack(">I", len(track)) + track
