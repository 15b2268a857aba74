#!/usr/bin/env bash
# Makes Tandem's music and effects again: synthesises them (synth.py), encodes them to Ogg Vorbis
# into content/audio/, decodes the encoded files and checks them (check_audio.py: loops join
# without a click, levels, lengths). Needs Debian's python3-numpy and vorbis-tools; the game's
# build and CI do not run it, they use the committed files.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../content/audio"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in oggenc oggdec; do
  command -v "$tool" >/dev/null || { echo "make_audio.sh: $tool is missing (apt-get install vorbis-tools)" >&2; exit 2; }
done
/usr/bin/python3 -c 'import numpy' 2>/dev/null || { echo "make_audio.sh: numpy is missing (apt-get install python3-numpy)" >&2; exit 2; }

/usr/bin/python3 "$here/check_audio.py" --self-test
/usr/bin/python3 "$here/synth.py" "$work/wav"

# Music: modest quality is plenty for soft tones; effects a little higher, they are tiny.
mkdir -p "$out/music" "$out/effects" "$work/decoded/music" "$work/decoded/effects"
for kind in music effects; do
  quality=2
  [ "$kind" = effects ] && quality=3
  for wav in "$work/wav/$kind"/*.wav; do
    name="$(basename "$wav" .wav)"
    # A fixed stream serial number, so the same sound always makes the same file.
    oggenc --quiet --quality "$quality" --serial 1 --discard-comments -o "$out/$kind/$name.ogg" "$wav"
    oggdec --quiet -o "$work/decoded/$kind/$name.wav" "$out/$kind/$name.ogg"
  done
done

/usr/bin/python3 "$here/check_audio.py" "$work/decoded"
du -b "$out"/music/*.ogg "$out"/effects/*.ogg
