#!/usr/bin/env python3
"""Checks Tandem's sounds as decoded WAV files: every music loop joins its end to its start
without a click, levels stay soft and unclipped, and effects stay short.

    check_audio.py FOLDER        (FOLDER/music/*.wav and FOLDER/effects/*.wav)
    check_audio.py --self-test   (shows that a loop cut in the wrong place is caught)

Prints one line per file with its length, peak and loudness, then one line per problem; exits 1
when there is any problem.
"""

import glob
import os
import sys
import wave

import numpy as np

EFFECT_LONGEST = 0.6  # seconds
WIN_LONGEST = 2.0
MUSIC_SHORTEST, MUSIC_LONGEST = 20.0, 40.0
PEAK_LIMIT = 0.89  # -1 dBFS
# A join may differ from its surroundings by this much more (-46 dBFS, the size of the codec's own
# noise at a modest quality): far below the music, and no click.
STEP_MASKED = 0.005


def read_wav(path):
    with wave.open(path, "rb") as w:
        channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit samples")
    return data.reshape(-1, channels).T / 32768.0, rate


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def loop_join(x, rate):
    """The largest curvature (second difference) across the join and the most it may be, over
    the channels."""
    window = int(0.02 * rate)
    worst, allowed = 0.0, 1.0
    for s in x:
        around = np.concatenate([s[-window:], s[:window]])
        curve = np.abs(np.diff(around, 2))
        inside = np.concatenate([curve[: window - 2], curve[window:]])
        if np.max(curve[window - 2:window]) - 4 * np.max(inside) > worst - allowed:
            worst, allowed = np.max(curve[window - 2:window]), 4 * np.max(inside) + STEP_MASKED
    return worst, allowed


def loop_join_problems(x, rate):
    """A click is a join whose curvature (second difference) stands out from the music on either
    side of it, or a jump in loudness across the join."""
    problems = []
    window = int(0.02 * rate)
    for ch, s in enumerate(x):
        # The samples around the join, as the player hears them when the loop comes round.
        around = np.concatenate([s[-window:], s[:window]])
        curve = np.abs(np.diff(around, 2))
        join = curve[window - 2:window]  # the two second differences that span the join
        inside = np.concatenate([curve[: window - 2], curve[window:]])
        limit = 4 * np.max(inside) + STEP_MASKED
        if np.max(join) > limit:
            problems.append(f"channel {ch}: the loop's end does not join its start "
                            f"(curvature {np.max(join):.4f} against at most {limit:.4f} nearby)")
        span = int(0.05 * rate)
        end_rms = np.sqrt(np.mean(s[-span:] ** 2))
        start_rms = np.sqrt(np.mean(s[:span] ** 2))
        if abs(db(end_rms) - db(start_rms)) > 3 and max(end_rms, start_rms) > 1e-3:
            problems.append(f"channel {ch}: loudness jumps across the join "
                            f"({db(end_rms):.1f} dB to {db(start_rms):.1f} dB)")
    return problems


def check_file(path, kind):
    x, rate = read_wav(path)
    seconds = x.shape[1] / rate
    peak = np.max(np.abs(x))
    rms = np.sqrt(np.mean(x ** 2))
    name = os.path.splitext(os.path.basename(path))[0]
    print(f"{kind}/{name}: {seconds:.2f} s, {x.shape[0]} ch, {rate} Hz, "
          f"peak {db(peak):.1f} dBFS, rms {db(rms):.1f} dBFS")
    problems = []
    if peak > PEAK_LIMIT:
        problems.append(f"peak {db(peak):.1f} dBFS is above -1 dBFS")
    if kind == "music":
        if not MUSIC_SHORTEST <= seconds <= MUSIC_LONGEST:
            problems.append(f"a loop of {seconds:.1f} s (expected {MUSIC_SHORTEST:.0f} to "
                            f"{MUSIC_LONGEST:.0f} s)")
        worst, allowed = loop_join(x, rate)
        print(f"  join: curvature {worst:.4f}, at most {allowed:.4f}")
        problems += loop_join_problems(x, rate)
    else:
        longest = WIN_LONGEST if name.startswith("win") else EFFECT_LONGEST
        if seconds >= longest:
            problems.append(f"{seconds:.2f} s long (expected under {longest} s)")
        edge = int(0.002 * rate)
        if np.max(np.abs(x[:, :1])) > 0.01 or np.max(np.abs(x[:, -edge:])) > 0.01:
            problems.append("does not start and end in silence")
    return [f"{kind}/{name}: {p}" for p in problems]


def self_test():
    """A smooth loop passes; the same loop cut short mid-cycle, or with a step in it, fails."""
    rate = 32000
    t = np.arange(rate * 2) / rate
    good = np.stack([0.3 * np.sin(2 * np.pi * 220 * t)] * 2)  # 440 whole cycles in 2 s
    cut = good[:, : rate * 2 - 37]
    stepped = good.copy()
    stepped[:, : rate] += 0.05  # a step at the join (and one in the middle, out of its sight)
    ok = not loop_join_problems(good, rate)
    ok = ok and bool(loop_join_problems(cut, rate))
    ok = ok and bool(loop_join_problems(stepped, rate))
    print("self-test", "passed" if ok else "FAILED")
    return 0 if ok else 1


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    for kind in ("music", "effects"):
        for path in sorted(glob.glob(os.path.join(sys.argv[1], kind, "*.wav"))):
            problems += check_file(path, kind)
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
