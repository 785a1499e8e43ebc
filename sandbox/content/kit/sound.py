"""Sounds and tunes: plucked strings and drums, synthesised and encoded with lame."""
import array
import io
import math
import random
import subprocess
import wave
from pathlib import Path

from kit import pack

RATE = 22050
# The five-note scale, in semitones above the D below middle C.
NOTES = dict(zip("12356abcdeABCDE", (octave * 12 + step for octave in range(3) for step in (0, 2, 4, 7, 9))))


def _pluck(semitones, dice):
    string = [dice.uniform(-1, 1) for _ in range(round(RATE / (146.83 * 2 ** (semitones / 12))))]
    period = len(string)
    string = [sum(string[index - offset] for offset in range(4)) / 4 for index in range(period)]
    for index in range(RATE):
        string.append((string[index] + string[index + 1]) * 0.498)
    return [sample * (1 - index / len(string)) for index, sample in enumerate(string)]


def _drum(pitch, noise, dice):
    moments = [index / RATE for index in range(RATE // 4)]
    return [(math.sin(math.tau * pitch * t * (1 - t)) + noise * dice.uniform(-1, 1) * math.exp(-40 * t)) * math.exp(-22 * t) * 0.6
            for t in moments]


class Score(pack.Recipe):
    def __init__(self, beat, voices, loops):
        self.beat, self.voices, self.loops = beat, [voice.replace(" ", "") for voice in voices], loops
        self.key = pack.digest(beat, voices, loops, Path(__file__).read_bytes())

    def make(self, path):
        dice, step = random.Random(1), round(self.beat * RATE)
        drums = {"o": _drum(90, 0.3, dice), "x": _drum(220, 1.2, dice), "t": _drum(900, 0.3, dice)[:RATE // 12]}
        sounds = drums | {sign: _pluck(NOTES[sign], dice) for sign in sorted(set("".join(self.voices))) if sign in NOTES}
        strokes = [(beat * step, sounds[sign]) for voice in self.voices for beat, sign in enumerate(voice) if sign != "."]
        length = max(map(len, self.voices)) * step if self.loops else max(start + len(sound) for start, sound in strokes)
        mixed = [0.0] * length
        for start, sound in strokes:
            for index, sample in enumerate(sound, start):
                mixed[index % length] += sample
        gain = 20000 / max(map(abs, mixed))
        samples = array.array("h", (round(sample * gain) for sample in mixed))
        recording = io.BytesIO()
        with wave.open(recording, "wb") as mono:
            mono.setparams((1, samples.itemsize, RATE, len(samples), "NONE", ""))
            mono.writeframes(samples.tobytes())
        subprocess.run(["lame", "--quiet", "-b", "48", "-", path], input=recording.getvalue(), check=True)


def sound(name, beat, *voices, loops=False):
    """Declares "sound/<name>". A voice has one sign a beat: a key of NOTES, a drum (o, x, t) or a rest (.)."""
    pack.file(f"sound/{name}", Score(beat, voices, loops))
    return name
