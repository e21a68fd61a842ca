#!/usr/bin/python3
"""Synthesises the game's music and effects as Ogg Vorbis files.

Needs NumPy and vorbis-tools. With the same versions of both, every run writes the same bytes.

In order: signals, instruments, a mixing desk, the scores, the encoder.
Everything is centred on D, so that an effect sits in key with whichever track is playing.
"""

import argparse
import subprocess
from functools import partial
from pathlib import Path

import numpy as np

RATE = 44100
TAU = 2 * np.pi
PEAK_CEILING_DB = -3
MUSIC_LUFS = -21
MUSIC_QUALITY = 2.5
EFFECT_QUALITY = 4
SOUNDS_FOLDER = Path(__file__).resolve().parent.parent / "game" / "sounds"


# Signals


def gain(decibels):
    return 10 ** (decibels / 20)


def frequency(note):
    """The pitch in hertz of a note such as "A4", "F#3" or "Bb2"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def ease(position):
    """Rises from 0 to 1 without a corner; a corner in an envelope is heard as a click."""
    return np.sin(np.clip(position, 0, 1) * np.pi / 2) ** 2


def envelope(t, attack, release):
    return ease(t / attack) * ease((t[-1] - t) / release)


def low_pass(hertz, cutoff):
    return 1 / np.sqrt(1 + (hertz / cutoff) ** 4)


def band(hertz, low, high):
    return (hertz / low) ** 2 * low_pass(hertz, low) * low_pass(hertz, high)


def filtered(signal, response):
    """Shapes the spectrum by `response(hertz)`, treating the signal as a loop."""
    length = signal.shape[-1]
    return np.fft.irfft(np.fft.rfft(signal) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def noise(rng, shape, low, high):
    hiss = filtered(rng.standard_normal(shape), lambda f: band(f, low, high) ** 2)
    return hiss / hiss.std()


def oscillator(rng, hertz, harmonics):
    """A wave with the given harmonic strengths, whose pitch follows `hertz` sample by sample."""
    cycle = np.arange(4096) / 4096
    table = sum(strength * np.sin(TAU * (number * cycle + rng.random()))
                for number, strength in enumerate(harmonics, 1))
    return np.interp(np.cumsum(hertz) / RATE, cycle, table / table.std(), period=1)


def harmonics_of(hertz):
    """The frequencies of a note's harmonics, as far up as they stay gentle."""
    return np.arange(hertz, 6000, hertz)


def struck(hertz, partials, ring, attack):
    """Something hit or plucked. Each partial is (ratio, strength, share of the ring time)."""
    t = timeline(ring)
    tone = sum(strength * np.sin(TAU * hertz * ratio * t) * np.exp(-5 * t / (ring * share))
               for ratio, strength, share in partials)
    return tone * envelope(t, attack, ring / 3)


def loudness(audio, window=None):
    """K-weighted loudness in LUFS: of the whole, or of the loudest `window` seconds."""
    def k_weighting(f):
        shelf = np.sqrt((1 + 2.51 * (f / 1682) ** 4) / (1 + (f / 1682) ** 4))
        return shelf * f**2 / (f**2 + 38**2)

    power = (filtered(audio, k_weighting) ** 2).sum(axis=0)
    span = round(window * RATE) if window else len(power)
    energy = np.cumsum(np.pad(power, (span, 0)))
    return -0.691 + 10 * np.log10((energy[span:] - energy[:-span]).max() / span)


# Instruments: each turns (rng, hertz, seconds held) into a mono signal that ends in silence.


def pad(rng, hertz, seconds, cutoff=700, attack=2.0):
    """Mellow strings. The release is as long as the attack, so chords melt into each other."""
    t = timeline(seconds + attack)
    overtones = harmonics_of(hertz)
    harmonics = hertz / overtones * low_pass(overtones, cutoff)
    tone = 0
    for detune, strength in ((0, 0.7), (-0.003, 0.25), (0.0034, 0.25)):
        drift = 0.0008 * np.sin(TAU * (rng.uniform(0.1, 0.3) * t + rng.random()))
        tone += strength * oscillator(rng, hertz * (1 + detune + drift), harmonics)
    return tone * envelope(t, attack / 2, attack)


def bass(rng, hertz, seconds):
    """Has enough overtones to be heard on a small speaker."""
    t = timeline(seconds + 0.4)
    tone = oscillator(rng, np.full_like(t, hertz), (1, 0.45, 0.16, 0.05))
    return tone * (0.55 + 0.45 * np.exp(-t / 2)) * envelope(t, 0.25, 0.7)


def flute(rng, hertz, seconds):
    t = timeline(seconds + 0.2)
    vibrato = 0.003 * ease(t / 1.2) * np.sin(TAU * 4.7 * t)
    tone = oscillator(rng, hertz * (1 + vibrato), (1, 0.22, 0.12, 0.03, 0.01))
    return tone * np.exp(-t / 6) * envelope(t, 0.14, 0.35)


def organ(rng, hertz, seconds):
    t = timeline(seconds + 0.25)
    tone = oscillator(rng, np.full_like(t, hertz), (1, 0.7, 0.3, 0.32, 0.04, 0.1, 0, 0.07))
    return tone * envelope(t, 0.15, 0.35)


# The resonances of an open "oh", each as (centre, width, strength).
VOWEL = ((330, 200, 0.7), (620, 130, 1), (980, 140, 0.5), (2650, 220, 0.1), (3200, 250, 0.04))


def choir(rng, hertz, seconds):
    """One section of singers, no two of whom quite agree on pitch, vibrato or timing."""
    t = timeline(seconds + 0.5)
    overtones = harmonics_of(hertz)
    vowel = sum(strength / (1 + ((overtones - centre) / width) ** 2)
                for centre, width, strength in VOWEL)
    harmonics = vowel * (hertz / overtones) ** 0.6 * low_pass(overtones, 3500)
    tone = 0
    for detune in np.linspace(-0.004, 0.004, 5):
        vibrato = 0.005 * ease(t) * np.sin(TAU * (rng.uniform(4.4, 5.8) * t + rng.random()))
        singer = oscillator(rng, hertz * (1 + detune + vibrato), harmonics)
        tone += 0.45 * singer * envelope(t, rng.uniform(0.3, 0.6), 0.7)
    return tone


def throb(rng, hertz, seconds):
    """A muted low string whose overtones die first."""
    partials = [(number, number**-1.1, number**-0.5) for number in range(1, 10)]
    return struck(hertz, partials, ring=2.5 * seconds, attack=0.014)


def keys(rng, hertz, seconds):
    """A soft electric piano."""
    t = timeline(seconds + 1.2)
    phase = TAU * hertz * t
    tone = np.sin(phase + (0.25 + 0.8 * np.exp(-t / 0.4)) * np.sin(phase))
    tine = 0.04 * np.sin(5 * phase) * np.exp(-t / 0.12)
    return (tone + tine) * np.exp(-t / 1.3) * envelope(t, 0.008, 1.2)


def harp(rng, hertz, seconds, ring=2.6):
    partials = [(number, number**-1.8, number**-0.7) for number in range(1, 8)]
    return struck(hertz, partials, ring, attack=0.006)


def glass(rng, hertz, seconds, ring=2.4):
    return struck(hertz, ((1, 1, 1), (2, 0.14, 0.5), (4.02, 0.035, 0.2)), ring, attack=0.005)


def bell(rng, hertz, seconds):
    """A tower bell, with its hum below the note and its minor third above."""
    partials = ((0.5, 0.5, 1), (1, 0.8, 0.8), (1.004, 0.25, 0.8), (1.19, 0.35, 0.55),
                (1.5, 0.15, 0.4), (2, 0.45, 0.45), (3.01, 0.15, 0.25), (4.14, 0.06, 0.15))
    return struck(hertz, partials, ring=9, attack=0.008)


def drop(rng, hertz, seconds, bend=-0.12):
    """A round blip that slides onto its pitch: a droplet from below, a drum from above."""
    t = timeline(seconds)
    tone = oscillator(rng, hertz * (1 + bend * np.exp(-12 * t / seconds)), (1, 0.12, 0.03))
    return tone * np.exp(-6 * t / seconds) * envelope(t, seconds / 30, seconds / 3)


def tap(rng, hertz, seconds):
    """A fingertip on wood."""
    return struck(hertz, ((1, 1, 1), (2.4, 0.35, 0.5), (4.3, 0.1, 0.3)), seconds, attack=0.002)


def sigh(rng, hertz, seconds):
    """A note that sags by a semitone as it fades."""
    t = timeline(seconds)
    tone = oscillator(rng, hertz * 2 ** (-ease(t / seconds) / 12), (1, 0.25, 0.1))
    return 0.7 * tone * np.exp(-3 * t / seconds) * envelope(t, 0.015, seconds / 2)


def buzzer(rng, hertz, seconds):
    """The hollow, fluttering tone of a machine taking note."""
    t = timeline(2.2 * seconds)
    tone = oscillator(rng, np.full_like(t, hertz), (1, 0.05, 0.25, 0, 0.07))
    flutter = 1 + 0.25 * np.sin(TAU * 14 * t)
    return tone * flutter * np.exp(-t / seconds) * envelope(t, 0.012, seconds)


# The mixing desk


class Mix:
    """A stereo loop. What rings past its end, be it note, echo or reverb, sounds at its start.

    An effect is a loop too, one that is long enough to fall silent before it comes round.
    """

    def __init__(self, beats, tempo=60):
        self.beats = beats
        self.beat_seconds = 60 / tempo
        self.length = self.samples(beats)
        self.audio = np.zeros((2, self.length))
        self.rng = np.random.RandomState(4471)  # This generator's stream is frozen for good.

    def samples(self, beats):
        return round(beats * self.beat_seconds * RATE)

    def note(self, instrument, note, at, beats, level=0, pan=0):
        """Plays one note at beat `at`; `level` is in decibels, `pan` from -1 (left) to 1."""
        signal = instrument(self.rng, frequency(note), beats * self.beat_seconds) * gain(level)
        angle = (pan + 1) * np.pi / 4
        span = (self.samples(at) + np.arange(len(signal))) % self.length
        self.audio[:, span] += np.outer((np.cos(angle), np.sin(angle)), signal)

    def line(self, instrument, score, level=0, pan=0, at=0):
        """Plays a score such as "A4:3 -:1 | D5:4": note or rest, then beats; bars are for show."""
        for word in score.replace("|", " ").split():
            note, beats = word.split(":")
            if note != "-":
                touch = self.rng.uniform(-1, 1)
                self.note(instrument, note, at, float(beats), level + touch, pan)
            at += float(beats)

    def changes(self, chords):
        """Spreads the chords evenly over the loop, as (first beat, beats, notes)."""
        beats = self.beats / len(chords)
        return [(index * beats, beats, chord.split()) for index, chord in enumerate(chords)]

    def harmony(self, instrument, chords, voices, level):
        """Holds the chosen voices of each chord (0 is the lowest), fanned from left to right."""
        pans = np.linspace(-0.6, 0.6, len(voices)) if len(voices) > 1 else [0]
        for at, beats, notes in self.changes(chords):
            for voice, pan in zip(voices, pans):
                self.note(instrument, notes[voice], at, beats, level, pan)

    def arpeggio(self, instrument, chords, patterns, level, octaves=0, width=0.5):
        """Breaks each chord into a pattern of voices ("." rests), taking the patterns in turn."""
        for index, (at, beats, notes) in enumerate(self.changes(chords)):
            pattern = patterns[index % len(patterns)]
            step = beats / len(pattern)
            for position, voice in enumerate(pattern):
                if voice == ".":
                    continue
                note = notes[int(voice)]
                raised = f"{note[:-1]}{int(note[-1]) + octaves}"
                touch = self.rng.uniform(-1.5, 1.5) - 3 * (position % 2)
                pan = self.rng.uniform(-width, width)
                self.note(instrument, raised, at + position * step, step, level + touch, pan)

    def wind(self, low, high, gusts, level):
        swell = 0.65 - 0.35 * np.cos(TAU * gusts * np.arange(self.length) / self.length)
        self.audio += noise(self.rng, self.audio.shape, low, high) * swell * gain(level)

    def echo(self, beats, level):
        """Repeats what has been played so far, duller each time and from alternate sides."""
        repeat = self.audio
        for _ in range(4):
            repeat = np.roll(repeat[::-1], self.samples(beats), axis=1) * gain(level)
            repeat = filtered(repeat, partial(low_pass, cutoff=2200))
            self.audio = self.audio + repeat

    def reverb(self, seconds, level):
        """Puts what has been played so far in a room whose treble dies away first."""
        t = timeline(seconds)
        room = sum(noise(self.rng, (2, len(t)), low, high) * strength
                   * gain(-60 * t / (seconds * share))
                   for low, high, strength, share in ((160, 1200, 1, 1), (1200, 4500, 0.8, 0.5)))
        room *= ease(t / 0.03)
        response = np.fft.rfft(room, self.length)
        response /= np.percentile(np.abs(response), 98)
        self.audio = filtered(self.audio, lambda _: 1 + gain(level) * response)

    def as_music(self):
        audio = filtered(self.audio, lambda f: band(f, 35, 9000))
        return audio * gain(MUSIC_LUFS - loudness(audio))

    def as_effect(self, lufs):
        audio = self.audio * envelope(np.arange(self.length), 16, self.length / 4)
        return audio * gain(lufs - loudness(audio, window=0.4))


# Music. Each chord is written from the bass upwards.


def main_track():
    """Calm and cool: a night shift. A sparse tune in D Dorian, and a darker answer to it."""
    chords = [
        "D2 F3 A3 C4 E4", "F2 A3 C4 E4 G4", "C2 G3 C4 D4 E4", "G2 G3 B3 D4 E4",
        "D2 F3 A3 C4 E4", "A2 G3 A3 C4 E4", "Bb2 F3 A3 D4 F4", "A2 G3 A3 D4 E4",
        "Bb2 F3 A3 C4 D4", "A2 F3 A3 C4 G4", "G2 F3 Bb3 D4 A4", "D2 F3 A3 E4 A4",
        "Bb2 F3 A3 D4 F4", "C3 G3 A3 D4 E4", "A2 G3 A3 C4 E4", "G2 G3 B3 D4 E4",
    ]
    tune = """
        -:2 A4:1 D5:1 E5:4       | -:1 G5:1 E5:1.5 C5:.5 A4:4 | -:2 G4:1 C5:1 D5:3 E5:1 | B4:4 -:4
        -:2 A4:1 D5:1 E5:3 F5:1  | G5:3 E5:1 C5:4             | -:1 D5:1 F5:2 D5:2 A4:2 | E5:4 -:4
        -:8                      | -:4 C5:1 F5:1 G5:2 | A5:3 F5:1 D5:4 | -:1 F5:1 E5:2 A4:4
        -:2 D5:1 F5:1 A5:2 F5:2  | G5:3 E5:1 D5:4     | -:2 C5:1 E5:1 A4:4 | B4:4 -:4
    """
    mix = Mix(beats=128, tempo=72)
    mix.line(keys, tune, level=-4.5, pan=0.3)
    mix.arpeggio(glass, chords, ["1..2..3.....4...", "1..3..2.........",
                                 "1..2..4...3..2..", "2..1......2.3.4."], level=-13, octaves=1)
    mix.echo(beats=0.75, level=-10)
    mix.harmony(pad, chords, voices=(1, 3, 2, 4), level=-16)
    mix.wind(250, 900, gusts=4, level=-42)
    mix.reverb(seconds=4.5, level=0)
    mix.harmony(bass, chords, voices=(0,), level=-13)
    return mix.as_music()


def hope_track():
    """Warm and open: first daylight. A flute over a rolling harp, in D major and triple time."""
    chords = [
        "D2 D3 A3 E4 F#4", "G2 D3 B3 D4 A4", "B2 F#3 B3 D4 F#4", "A2 E3 A3 C#4 E4",
        "G2 D3 B3 D4 F#4", "F#2 D3 A3 D4 F#4", "E2 E3 B3 D4 G4", "A2 E3 A3 D4 E4",
        "G2 G3 B3 D4 A4", "A2 E3 C#4 E4 A4", "F#2 F#3 C#4 E4 A4", "B2 F#3 B3 D4 F#4",
        "E2 E3 B3 D4 G4", "F#2 D3 A3 D4 A4", "G2 D3 B3 D4 G4", "A2 E3 A3 D4 E4",
    ]
    tune = """
        -:3 A4:1 D5:1 E5:1   | F#5:3 E5:1 D5:2    | B4:2 D5:1 F#5:3      | E5:4 -:2
        -:1 B4:1 D5:1 F#5:3  | E5:1 D5:2 A4:3     | B4:2 D5:1 G5:2 F#5:1 | E5:4 -:2
        -:1 D5:1 G5:1 A5:3   | E5:3 C#5:2 E5:1    | A5:3 F#5:2 E5:1      | D5:4 -:1 B4:1
        G5:3 F#5:2 E5:1      | F#5:2 D5:1 A4:3    | B4:3 D5:3            | E5:3 -:3
    """
    mix = Mix(beats=96, tempo=84)
    mix.line(flute, tune, level=-12, pan=0.15)
    mix.arpeggio(harp, chords, ["123432.2342.", "1234.3124.3.", "12343212342.", "123.4.3.2..."],
                 level=-6)
    mix.arpeggio(glass, chords, [".", ".", ".", "........234."], level=-18, octaves=2)
    mix.harmony(partial(pad, cutoff=1100), chords, voices=(1, 3, 2, 4), level=-20)
    mix.reverb(seconds=3.2, level=-2)
    mix.harmony(bass, chords, voices=(0,), level=-14)
    return mix.as_music()


def fear_track():
    """Low and pulsing: a heartbeat under D Phrygian, whose harmony creeps by semitones."""
    chords = [
        "D2 D3 F3 A3", "D2 D3 F3 Bb3", "D2 Eb3 G3 Bb3", "D2 D3 F3 A3",
        "Bb1 D3 F3 A3", "G1 D3 G3 Bb3", "Eb2 Eb3 G3 Bb3", "D2 D3 F3 A3",
        "F2 F3 Ab3 C4", "Eb2 G3 Bb3 D4", "C2 Eb3 G3 C4", "A1 E3 G3 C#4",
    ]
    far_off = """
        -:8                | -:2 D5:3 Bb4:3    | Eb5:6 -:2          | D5:4 -:4
        -:2 F5:3 E5:3      | D5:4 -:4          | -:2 G4:3 Bb4:3     | A4:4 -:4
        -:2 C5:3 Ab5:3     | G5:5 D5:3         | Eb5:4 -:1 C5:3     | C#5:4 -:4
    """
    mix = Mix(beats=96, tempo=90)
    mix.line(keys, far_off, level=-12, pan=-0.35)
    mix.echo(beats=1.5, level=-7)
    mix.harmony(partial(pad, cutoff=520), chords, voices=(2, 1, 3), level=-16)
    mix.wind(120, 520, gusts=3, level=-29)
    mix.reverb(seconds=5, level=1)
    mix.arpeggio(throb, chords, ["0000000000000000"] * 3 + ["0000000000100101"],
                 level=-3, width=0.15)
    heart = partial(drop, bend=0.9)
    for beat in range(0, mix.beats, 2):
        mix.note(heart, "A1", at=beat, beats=0.6, level=-5)
        mix.note(heart, "D2", at=beat + 0.5, beats=0.45, level=-10)
    mix.reverb(seconds=1.2, level=-10)
    return mix.as_music()


def hi_track():
    """Ceremonial: a four-part hymn in D minor for choir and organ, with a tolling bell."""
    soprano = """
        A4:2 A4:2 Bb4:2 A4:2 | G4:2 F4:2 E4:3 -:1   | F4:2 G4:2 A4:2 D5:2  | C5:2 Bb4:2 A4:3 -:1
        C5:2 C5:2 D5:2 F5:2  | E5:2 D5:2 C#5:3 -:1  | D5:2 C5:2 Bb4:2 A4:2 | G4:2 E4:2 F#4:3 -:1
    """
    alto = """
        F4:2 F4:2 G4:2 F4:2  | E4:2 D4:2 C#4:3 -:1  | D4:2 E4:2 F4:2 F4:2  | F4:2 E4:2 F4:3 -:1
        F4:2 G4:2 F4:2 A4:2  | G4:2 G4:2 E4:3 -:1   | F4:2 F4:2 D4:2 D4:2  | D4:2 C#4:2 D4:3 -:1
    """
    tenor = """
        D4:2 C4:2 D4:2 D4:2  | G3:2 A3:2 A3:3 -:1   | A3:2 C4:2 C4:2 Bb3:2 | A3:2 G3:2 C4:3 -:1
        A3:2 C4:2 Bb3:2 D4:2 | C4:2 D4:2 A3:3 -:1   | A3:2 A3:2 G3:2 F3:2  | Bb3:2 A3:2 A3:3 -:1
    """
    basses = """
        D3:2 F3:2 G3:2 D3:2  | C3:2 D3:2 A2:3 -:1   | D3:2 C3:2 F3:2 Bb2:2 | C3:2 C3:2 F2:3 -:1
        F3:2 E3:2 Bb2:2 D3:2 | C3:2 Bb2:2 A2:3 -:1  | D3:2 F2:2 G2:2 D3:2  | G2:2 A2:2 D3:3 -:1
    """

    def pedal(rng, hertz, seconds):
        return organ(rng, hertz / 2, seconds)

    mix = Mix(beats=64, tempo=56)
    for part, level, pan in ((soprano, -10, -0.1), (alto, -14, 0.5),
                             (tenor, -14, -0.55), (basses, -14, 0.25)):
        mix.line(choir, part, level, pan)
        mix.line(organ, part, level - 8, -pan)
    mix.line(pedal, basses, level=-15)
    mix.line(bell, "D4:48 D4:16", level=-8, pan=0.3)
    mix.reverb(seconds=5.5, level=4)
    return mix.as_music()


# Effects. Their scores count in seconds.


def effect(seconds, lufs, *lines, room=-9):
    """Plays (instrument, score, level) lines together in a small room."""
    mix = Mix(beats=seconds)
    for instrument, score, level in lines:
        mix.line(instrument, score, level)
    mix.reverb(0.6 * seconds, room)
    return mix.as_effect(lufs)


def message(note):
    """Heard thousands of times, so the three differ only in pitch and barely top the music."""
    return effect(0.4, -32, (drop, f"{note}:.2", 0), room=-14)


chime = partial(glass, ring=1.0)
pluck = partial(harp, ring=0.8)

MUSIC = {
    "MainTrack": main_track,
    "HopeTrack": hope_track,
    "FearTrack": fear_track,
    "HiTrack": hi_track,
}

# Each gauge has an instrument of its own. Its cue climbs for a gain and falls for a loss, and is
# sweet or sour as the news is good or bad for Sam.
EFFECTS = {
    "KeySFX": lambda: effect(
        1.6, -22, (chime, "A5:.08 D6:.08 E6:.1 A6:1", 0), (chime, "D5:1", -4)),
    "Tolvane_Suspicion_Gain_01": lambda: effect(
        1.2, -22, (buzzer, "D4:.13 Eb4:.13 Ab4:.3", 0), (throb, "D3:.3", -3)),
    "Tolvane_Suspicion_Lose_01": lambda: effect(
        1.2, -24, (buzzer, "D5:.13 A4:.13", -5), (pluck, "-:.26 D4:1", 2)),
    "Tolvane_Mindset_Positive_01": lambda: effect(
        1.4, -23, (chime, "D5:.11 G5:.11 A5:1", 0)),
    "Tolvane_Mindset_Negative_02": lambda: effect(
        1.4, -23, (chime, "F5:.16 D5:1", -3), (sigh, "-:.32 Bb4:.7", 0)),
    "Tolvane_Trust_Positive_03": lambda: effect(
        1.4, -23, (pluck, "D4:.07 A4:.07 D5:.07 E5:.12 A5:1", 0)),
    "Tolvane_Trust_Negative_02": lambda: effect(
        1.4, -23, (pluck, "A4:.14 F4:1", 0), (sigh, "-:.3 Eb4:.7", 0)),
    "Message1": lambda: message("D5"),
    "Message2": lambda: message("E5"),
    "Message3": lambda: message("A5"),
    "ReplyClick": lambda: effect(
        0.3, -30, (tap, "A4:.06", 0), (drop, "-:.045 D6:.12", -7), room=-16),
    "CarouselStep": lambda: effect(0.15, -35, (tap, "G5:.05", 0), room=-18),
    "PopupOpen": lambda: effect(
        2.0, -24, (partial(pad, cutoff=1400, attack=0.6), "D4:.4", -4),
        (chime, "-:.1 A4:.14 D5:.14 A5:1", 0), room=-4),
}


# Encoding


def encode(audio, quality):
    peak = 20 * np.log10(np.abs(audio).max())
    if peak > PEAK_CEILING_DB:
        raise ValueError(f"a peak of {peak:.1f} dBFS is too close to clipping")
    pcm = np.round(audio.T * 32767).astype("<i2").tobytes()
    # Left alone, oggenc picks a new stream serial number on every run.
    return subprocess.check_output(
        ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--serial=1",
         f"--quality={quality}", "-"], input=pcm)


def kink_at_join(ogg):
    """How sharply the decoded wave bends where its end meets its start."""
    pcm = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output=-", "-"], input=ogg)
    frames = np.frombuffer(pcm, "<i2").reshape(-1, 2)
    return np.abs(np.diff(frames[range(-4, 4)].astype(int), n=3, axis=0)).max()


def encode_loop(audio):
    """Vorbis blurs a loop's two ends differently, so try several cuts and keep the smoothest."""
    takes = (encode(np.roll(audio, shift, axis=1), MUSIC_QUALITY) for shift in range(0, 2400, 150))
    return min(takes, key=kink_at_join)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", type=Path, default=SOUNDS_FOLDER,
                        help="where to write the files (default: game/sounds)")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    encode_effect = partial(encode, quality=EFFECT_QUALITY)
    for sounds, to_ogg in ((EFFECTS, encode_effect), (MUSIC, encode_loop)):
        for name, render in sounds.items():
            size = (folder / f"{name}.ogg").write_bytes(to_ogg(render()))
            print(f"{name:28} {size / 1000:4.0f} kB")


if __name__ == "__main__":
    main()
