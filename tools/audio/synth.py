#!/usr/bin/env python3
"""Tandem's music and effects, synthesised from scratch so anyone can make them again.

Writes WAV files into an output folder: the menu loop, one loop per world and the short effects.
Every loop is rendered on a circle: a note or a reverb tail that runs past the end of the loop
carries on from its start, so the loop's end joins its start without a click. `make_audio.sh`
encodes the files to Ogg Vorbis and checks the decoded loops with `check_loops.py`.

Only the standard library and numpy (Debian's python3-numpy). Random choices come from
random.Random(seed).random(), which gives the same numbers on every Python 3.
"""

import argparse
import math
import os
import random
import sys
import wave

import numpy as np

MUSIC_RATE = 32000
EFFECT_RATE = 44100
A4 = 440.0
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4', 'F#3', 'Bb5' -> MIDI note number."""
    letter, rest = name[0], name[1:]
    n = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(note):
    return A4 * 2 ** ((note - 69) / 12)


# ---------------------------------------------------------------- envelopes and voices

def envelope(n, rate, attack, release, decay=None):
    """A soft envelope of n samples: raised-cosine attack, optional exponential decay, and a
    raised-cosine release into silence at the very end."""
    t = np.arange(n) / rate
    env = np.ones(n)
    a = max(1, int(attack * rate))
    env[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if decay:
        env *= np.exp(-t / decay)
    r = min(n, max(1, int(release * rate)))
    env[n - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    return env


def partials(f, n, rate, amps, decays=None, detune=0.0, phase_seed=0):
    """Sum of harmonics k*f with amplitudes `amps` (each with its own decay time when given)."""
    t = np.arange(n) / rate
    out = np.zeros(n)
    rng = random.Random(phase_seed)
    for k, amp in enumerate(amps, start=1):
        fk = k * f * (1 + detune)
        if fk >= rate / 2.2:
            break
        part = amp * np.sin(2 * np.pi * fk * t + 2 * np.pi * rng.random())
        if decays:
            part *= np.exp(-t / decays[k - 1])
        out += part
    return out


def pluck(f, seconds, rate, seed=0):
    """Warm mallet tone: a round fundamental, a little octave and twelfth that fade first."""
    n = int(seconds * rate)
    tone = partials(f, n, rate, [1.0, 0.28, 0.08, 0.03], [0.9, 0.35, 0.18, 0.1], phase_seed=seed)
    return tone * envelope(n, rate, 0.006, 0.08, decay=1.4)


def bell(f, seconds, rate, seed=0):
    """Soft bell: gentle frequency modulation whose brightness dies away quickly."""
    n = int(seconds * rate)
    t = np.arange(n) / rate
    index = 1.2 * np.exp(-t / 0.25)
    tone = np.sin(2 * np.pi * f * t + index * np.sin(2 * np.pi * 2.0 * f * t))
    tone += 0.15 * np.sin(2 * np.pi * 3.0 * f * t) * np.exp(-t / 0.3)
    return tone * envelope(n, rate, 0.004, 0.1, decay=1.1)


def pad(f, seconds, rate, seed=0):
    """Slow, breathing pad: three slightly detuned voices of a few soft harmonics."""
    n = int(seconds * rate)
    t = np.arange(n) / rate
    tone = np.zeros(n)
    for i, cents in enumerate((-4.0, 0.0, 4.0)):
        tone += partials(f, n, rate, [1.0, 0.35, 0.12, 0.05], detune=cents / 1200 * math.log(2),
                         phase_seed=seed * 7 + i)
    breath = 1 + 0.12 * np.sin(2 * np.pi * 0.21 * t + seed)
    return tone / 3 * breath * envelope(n, rate, min(1.2, seconds / 3), min(1.4, seconds / 3))


def bass(f, seconds, rate, seed=0):
    n = int(seconds * rate)
    tone = partials(f, n, rate, [1.0, 0.2, 0.05], phase_seed=seed)
    return tone * envelope(n, rate, 0.05, 0.3, decay=2.5)


INSTRUMENTS = {"pluck": pluck, "bell": bell, "pad": pad, "bass": bass}


# ---------------------------------------------------------------- circular mixing and space

def add_wrapped(buf, start, sound, gain_l, gain_r):
    """Adds a mono sound into the stereo circle `buf` (2 x N) from sample `start`, wrapping."""
    n = buf.shape[1]
    start %= n
    pos = 0
    while pos < len(sound):
        at = (start + pos) % n
        take = min(len(sound) - pos, n - at)
        buf[0, at:at + take] += gain_l * sound[pos:pos + take]
        buf[1, at:at + take] += gain_r * sound[pos:pos + take]
        pos += take


def pan_gains(pan):
    """Equal-power pan, -1 left .. 1 right."""
    angle = (pan + 1) * math.pi / 4
    return math.cos(angle), math.sin(angle)


def impulse_response(rate, seconds, rt60, seed):
    """A room: decaying noise, darkened by a gentle low-pass, for one channel."""
    rng = np.random.default_rng(seed)
    n = int(seconds * rate)
    noise = rng.standard_normal(n)
    # A one-pole low-pass, twice, so the tail is soft rather than hissy.
    for _ in range(2):
        smoothed = np.empty(n)
        acc = 0.0
        k = 0.25
        # Vectorised one-pole filter through a cumulative form would be less clear; the tail is
        # short enough for a plain loop over blocks.
        for i in range(n):
            acc += k * (noise[i] - acc)
            smoothed[i] = acc
        noise = smoothed
    t = np.arange(n) / rate
    ir = noise * np.exp(-6.91 * t / rt60)
    ir[: int(0.012 * rate)] = 0  # a short pre-delay keeps the notes clear
    return ir / np.sqrt(np.sum(ir ** 2))


def circular_reverb(buf, rate, wet, rt60=2.2, seed=1):
    """Reverb as a circular convolution: the tail of the loop's end rings on into its start."""
    n = buf.shape[1]
    out = np.empty_like(buf)
    for ch in range(2):
        ir = impulse_response(rate, min(rt60 * 1.2, n / rate), rt60, seed + ch)
        ir_full = np.zeros(n)
        ir_full[: len(ir)] = ir
        spectrum = np.fft.rfft(buf[ch]) * np.fft.rfft(ir_full)
        out[ch] = (1 - wet) * buf[ch] + wet * np.fft.irfft(spectrum, n)
    return out


def reverb_tail(mono, rate, wet, rt60, seed=3):
    """Plain (not circular) reverb for an effect, with room for its tail at the end."""
    ir = impulse_response(rate, rt60 * 0.8, rt60, seed)
    tail = np.convolve(mono, ir)
    dry = np.concatenate([mono, np.zeros(len(tail) - len(mono))])
    return (1 - wet) * dry + wet * tail


def breathe_at_join(buf, rate, half_width=0.05, depth=0.12):
    """Lowers the level smoothly for a moment around the join (a short breath before the phrase
    comes round again). The curve is the same at both ends, so the loop stays seamless; and since
    a lossy encoder's error follows the level of the music, the end and the start, encoded apart,
    still meet within a hair once decoded."""
    n = buf.shape[1]
    w = int(half_width * rate)
    dip = np.ones(n)
    ramp = depth + (1 - depth) * (0.5 - 0.5 * np.cos(np.pi * np.arange(w) / w))
    dip[:w] = ramp
    dip[n - w:] = ramp[::-1]
    return buf * dip


def normalise(x, peak):
    top = np.max(np.abs(x))
    return x if top == 0 else x * (peak / top)


# ---------------------------------------------------------------- composition

class Track:
    """One loop: a tempo, bars of chords, and the voices that play them."""

    def __init__(self, name, bpm, chords, seed, lead, arp_pattern, melody_density, key_scale,
                 bass_octave=2, pad_octave=3, lead_octave=5, wet=0.3):
        self.name = name
        self.bpm = bpm
        self.chords = chords  # one list of note names (pitch classes with octave) per bar
        self.seed = seed
        self.lead = lead
        self.arp_pattern = arp_pattern  # eighth-note steps of a bar: chord-tone index or None
        self.melody_density = melody_density
        self.key_scale = key_scale  # pitch classes of the scale, for the melody
        self.bass_octave = bass_octave
        self.pad_octave = pad_octave
        self.lead_octave = lead_octave
        self.wet = wet


def chord_notes(chord, octave):
    """['C', 'E', 'G', 'B'] -> MIDI notes stacked upward from `octave`."""
    notes = []
    last = -1
    for name in chord:
        n = midi(name + str(octave))
        while n <= last:
            n += 12
        notes.append(n)
        last = n
    return notes


def render_track(track, rate):
    beat = 60.0 / track.bpm
    bar = 4 * beat
    total = int(round(len(track.chords) * bar * rate))
    buf = np.zeros((2, total))
    rng = random.Random(track.seed)
    lead = INSTRUMENTS[track.lead]

    def at(seconds):
        return int(round(seconds * rate))

    melody_note = None
    for b, chord in enumerate(track.chords):
        start = b * bar
        # Pad: the whole chord, held a little past the bar so bars overlap softly.
        for i, n in enumerate(chord_notes(chord, track.pad_octave)):
            l, r = pan_gains(-0.35 + 0.7 * i / max(1, len(chord) - 1))
            add_wrapped(buf, at(start), pad(freq(n), bar * 1.35, rate, seed=b * 10 + i),
                        0.06 * l, 0.06 * r)
        # Bass: the root on beats 1 and 3 (the second one softer).
        root = chord_notes(chord[:1], track.bass_octave)[0]
        for beat_index, gain in ((0, 0.13), (2, 0.08)):
            add_wrapped(buf, at(start + beat_index * beat), bass(freq(root), beat * 2.2, rate),
                        gain * 0.7, gain * 0.7)
        # Arpeggio in eighths on the lead voice, panned gently from side to side.
        tones = chord_notes(chord, track.lead_octave - 1)
        for step, idx in enumerate(track.arp_pattern):
            if idx is None:
                continue
            n = tones[idx % len(tones)] + 12 * (idx // len(tones))
            l, r = pan_gains(0.45 * math.sin(step * 0.8 + b))
            velocity = 0.09 * (1.0 if step % 2 == 0 else 0.8)
            add_wrapped(buf, at(start + step * beat / 2), lead(freq(n), beat * 2.5, rate,
                                                              seed=b * 16 + step),
                        velocity * l, velocity * r)
        # Melody: a few notes per bar, stepwise through the scale, leaning on chord tones.
        for q in range(4):
            if rng.random() > track.melody_density:
                continue
            candidates = [midi(pc + str(track.lead_octave)) for pc in track.key_scale]
            chord_pcs = {midi(c + "0") % 12 for c in chord}
            if melody_note is None:
                melody_note = candidates[0]
            near = sorted(candidates, key=lambda m: abs(m - melody_note))[:5]
            weights = [(3.0 if m % 12 in chord_pcs else 1.0) for m in near]
            pick = rng.random() * sum(weights)
            for m, w in zip(near, weights):
                pick -= w
                if pick <= 0:
                    melody_note = m
                    break
            length = beat * (3 if q == 3 else 2.2)
            add_wrapped(buf, at(start + q * beat), bell(freq(melody_note), length, rate,
                                                        seed=b * 4 + q), 0.09, 0.09)
    buf = circular_reverb(buf, rate, track.wet, seed=track.seed)
    # The file starts a sixteenth before the first downbeat, so the join falls between notes
    # rather than on an attack.
    buf = np.roll(buf, at(beat / 4), axis=1)
    return normalise(breathe_at_join(buf, rate), 0.56)


TRACKS = [
    Track("menu", 72, [["C", "E", "G", "B"], ["A", "C", "E", "G"], ["F", "A", "C", "E"],
                       ["G", "B", "D", "E"], ["C", "E", "G", "B"], ["E", "G", "B", "D"],
                       ["F", "A", "C", "E"], ["G", "C", "D", "F"]],
          seed=11, lead="bell", arp_pattern=[0, None, 2, 1, 3, None, 2, None],
          melody_density=0.35, key_scale=["C", "D", "E", "G", "A"]),
    Track("world1", 78, [["G", "B", "D"], ["D", "F#", "A"], ["E", "G", "B"], ["C", "E", "G"],
                         ["G", "B", "D"], ["B", "D", "F#"], ["C", "E", "G"], ["D", "F#", "A", "C"]],
          seed=21, lead="pluck", arp_pattern=[0, 1, 2, 3, 2, 1, 0, 1], melody_density=0.45,
          key_scale=["G", "A", "B", "D", "E"]),
    Track("world2", 70, [["D", "F", "A", "C", "E"], ["G", "B", "D", "F"], ["D", "F", "A", "C"],
                         ["C", "E", "G", "B"], ["Bb", "D", "F", "A"], ["C", "E", "G"],
                         ["D", "F", "A", "E"], ["A", "C", "E", "G"]],
          seed=31, lead="bell", arp_pattern=[0, None, 1, 2, None, 3, 2, None],
          melody_density=0.3, key_scale=["D", "E", "F", "A", "B", "C"], wet=0.35),
    Track("world3", 64, [["A", "C", "E", "B"], ["F", "A", "C", "E"], ["C", "E", "G"],
                         ["G", "B", "D"], ["A", "C", "E"], ["D", "F", "A", "C"],
                         ["F", "A", "C", "E"], ["E", "A", "B", "D"]],
          seed=41, lead="pluck", arp_pattern=[0, 2, 1, 3, 0, 2, 1, None],
          melody_density=0.3, key_scale=["A", "B", "C", "E", "G"], pad_octave=3, wet=0.35),
]


# ---------------------------------------------------------------- effects

def fade_edges(x, rate, fade_in=0.002, fade_out=0.02):
    a = max(1, int(fade_in * rate))
    r = max(1, int(fade_out * rate))
    x = x.copy()
    x[:a] *= np.linspace(0, 1, a)
    x[-r:] *= np.linspace(1, 0, r)
    return x


def place(total, rate, parts):
    """Mixes (seconds, sound, gain) parts into a mono buffer of `total` seconds."""
    out = np.zeros(int(total * rate))
    for start, sound, gain in parts:
        i = int(start * rate)
        take = min(len(sound), len(out) - i)
        out[i:i + take] += gain * sound[:take]
    return out


def effect_move(rate):
    n = int(0.2 * rate)
    t = np.arange(n) / rate
    glide = 392 * (1 - 0.06 * (1 - np.exp(-t / 0.05)))
    phase = 2 * np.pi * np.cumsum(glide) / rate
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase)
    thump = np.sin(2 * np.pi * 130 * t) * np.exp(-t / 0.03)
    return (tone * np.exp(-t / 0.05) + 0.5 * thump) * envelope(n, rate, 0.003, 0.03)


def effect_refused(rate):
    def low(f, seconds):
        n = int(seconds * rate)
        t = np.arange(n) / rate
        return (np.sin(2 * np.pi * f * t) + 0.18 * np.sin(4 * np.pi * f * t)) * envelope(
            n, rate, 0.006, 0.05, decay=0.08)
    return place(0.34, rate, [(0.0, low(freq(midi("A3")), 0.16), 1.0),
                              (0.13, low(freq(midi("F3")), 0.2), 0.9)])


def effect_goal(rate, notes, total, gain=1.0):
    parts = [(i * 0.09, bell(freq(midi(n)), total - i * 0.09, rate, seed=i), gain)
             for i, n in enumerate(notes)]
    return place(total, rate, parts)


def effect_button(rate):
    n = int(0.09 * rate)
    t = np.arange(n) / rate
    tone = np.sin(2 * np.pi * 880 * t) + 0.25 * np.sin(2 * np.pi * 1320 * t)
    return tone * envelope(n, rate, 0.002, 0.03, decay=0.025)


def effect_page(rate):
    n = int(0.38 * rate)
    t = np.arange(n) / rate
    rng = np.random.default_rng(7)
    noise = rng.standard_normal(n)
    # Band-limited breath: noise smoothed twice, swelling in and out.
    for _ in range(3):
        noise = np.convolve(noise, np.ones(12) / 12, mode="same")
    swell = np.sin(np.pi * np.clip(t / 0.34, 0, 1)) ** 2
    tone = np.sin(2 * np.pi * (520 * t + 300 * t * t)) * np.exp(-t / 0.12) * 0.25
    return (noise * 2.2 * swell + tone) * envelope(n, rate, 0.01, 0.05)


def effect_win(rate, perfect):
    if perfect:
        notes = ["C5", "E5", "G5", "B5", "D6", "G6"]
        spacing, total = 0.085, 1.5
    else:
        notes = ["C5", "E5", "G5", "C6"]
        spacing, total = 0.11, 1.35
    parts = [(i * spacing, bell(freq(midi(n)), total - i * spacing, rate, seed=i), 0.8)
             for i, n in enumerate(notes)]
    chord_at = spacing * len(notes)
    for i, n in enumerate(["C4", "G4", "E5"] if not perfect else ["C4", "G4", "E5", "B5"]):
        parts.append((chord_at, pad(freq(midi(n)), total - chord_at, rate, seed=i), 0.35))
    if perfect:  # a high sparkle over the last notes
        for i, n in enumerate(["G6", "B6", "D7"]):
            parts.append((chord_at + 0.05 * i, bell(freq(midi(n)), 0.6, rate, seed=9 + i), 0.2))
    dry = place(total, rate, parts)
    return reverb_tail(dry, rate, 0.25, 1.2)[: int((total + 0.35) * rate)]


def effects(rate):
    return {
        "move": effect_move(rate),
        "refused": effect_refused(rate),
        "goal_on": effect_goal(rate, ["E5", "B5"], 0.55),
        "goal_off": effect_goal(rate, ["B4", "E4"], 0.42, 0.8),
        "win": effect_win(rate, False),
        "win_perfect": effect_win(rate, True),
        "button": effect_button(rate),
        "page": effect_page(rate),
    }


EFFECT_PEAK = 0.6


# ---------------------------------------------------------------- output

def write_wav(path, samples, rate):
    """samples: mono 1-D or 2 x N stereo, floats in -1..1 -> 16-bit PCM."""
    data = np.atleast_2d(samples)
    pcm = np.clip(np.round(data.T * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(data.shape[0])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="folder for the WAV files (music/ and effects/ inside)")
    args = parser.parse_args()
    os.makedirs(os.path.join(args.out, "music"), exist_ok=True)
    os.makedirs(os.path.join(args.out, "effects"), exist_ok=True)
    for track in TRACKS:
        samples = render_track(track, MUSIC_RATE)
        write_wav(os.path.join(args.out, "music", track.name + ".wav"), samples, MUSIC_RATE)
        print(f"music/{track.name}: {samples.shape[1] / MUSIC_RATE:.1f} s", file=sys.stderr)
    for name, sound in effects(EFFECT_RATE).items():
        sound = fade_edges(normalise(sound, EFFECT_PEAK), EFFECT_RATE)
        write_wav(os.path.join(args.out, "effects", name + ".wav"), sound, EFFECT_RATE)
        print(f"effects/{name}: {len(sound) / EFFECT_RATE:.2f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
