#!/usr/bin/env python3
"""Writes the program's own splash tune, data/share/Internet.mid.

Eight bars in C major at 112 beats a minute: a vibraphone melody over piano
chords (C, A minor, F, G twice, ending on C) and a walking bass. Run it again
after changing the notes; the output is a standard MIDI file of format 1.
"""
import struct
import sys
from pathlib import Path

TICKS = 480  # per quarter note

# (bar, beat from 0, length in beats, pitch)
MELODY = [
    (0, 0, 1, 72), (0, 1, 0.5, 74), (0, 1.5, 0.5, 76), (0, 2, 1.5, 79), (0, 3.5, 0.5, 76),
    (1, 0, 1, 76), (1, 1, 1, 72), (1, 2, 2, 69),
    (2, 0, 1, 69), (2, 1, 0.5, 72), (2, 1.5, 0.5, 77), (2, 2, 1.5, 81), (2, 3.5, 0.5, 79),
    (3, 0, 1, 79), (3, 1, 1, 77), (3, 2, 1, 74), (3, 3, 1, 71),
    (4, 0, 1, 72), (4, 1, 0.5, 76), (4, 1.5, 0.5, 79), (4, 2, 2, 84),
    (5, 0, 1, 81), (5, 1, 1, 79), (5, 2, 1, 76), (5, 3, 1, 72),
    (6, 0, 1.5, 77), (6, 1.5, 0.5, 76), (6, 2, 1, 74), (6, 3, 1, 71),
    (7, 0, 4, 72),
]
CHORDS = [[60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62],
          [60, 64, 67], [57, 60, 64], [53, 57, 62], [60, 64, 67]]
BASS = [[36, 43, 40, 43], [33, 40, 36, 40], [29, 36, 33, 36], [31, 38, 35, 38],
        [36, 43, 40, 43], [33, 40, 36, 40], [29, 31, 35, 31], [36, 36, 36, 36]]


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track(events):
    """events: (tick, order, bytes); note-offs (order 0) before note-ons."""
    data = b""
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += var_len(tick - now) + message
        now = tick
    data += var_len(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def notes(channel, program, volume, items):
    events = [(0, 0, bytes([0xC0 | channel, program])),
              (0, 0, bytes([0xB0 | channel, 7, volume]))]
    for start, length, pitch, velocity in items:
        on = int(start * TICKS)
        off = int((start + length) * TICKS) - 10
        events.append((on, 1, bytes([0x90 | channel, pitch, velocity])))
        events.append((off, 0, bytes([0x80 | channel, pitch, 0])))
    return track(events)


def main():
    tempo = 60_000_000 // 112
    header_track = track([
        (0, 0, b"\xff\x03" + var_len(8) + b"Internet"),
        (0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
    ])
    melody = [(bar * 4 + beat, length, pitch, 96) for bar, beat, length, pitch in MELODY]
    chords = [(bar * 4 + half * 2, 2, pitch, 60)
              for bar, chord in enumerate(CHORDS) for half in (0, 1) for pitch in chord
              if not (bar == 7 and half == 1)]
    chords[-3:] = [(28, 4, pitch, 60) for _, _, pitch, _ in chords[-3:]]
    bass = [(bar * 4 + beat, 1, pitch, 80)
            for bar, line in enumerate(BASS) for beat, pitch in enumerate(line)
            if not (bar == 7 and beat > 0)]
    bass[-1] = (28, 4, 36, 80)
    tracks = [header_track, notes(0, 11, 110, melody), notes(1, 0, 80, chords),
              notes(2, 32, 100, bass)]
    midi = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS) + b"".join(tracks)
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "data" / "share" / "Internet.mid"
    out.write_bytes(midi)


if __name__ == "__main__":
    main()
