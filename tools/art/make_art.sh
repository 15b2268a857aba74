#!/usr/bin/env bash
# Remakes every picture of content/images (see tools/art/make_art.py). Needs Debian's python3 with
# python3-pil and the Noto fonts (scripts/install-deps.sh installs them).
# Usage: tools/art/make_art.sh [--check]   (--check: only compare with the committed pictures)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || { echo "make_art.sh: $python lacks PIL (apt-get install python3-pil)" >&2; exit 2; }
exec "$python" "$root/tools/art/make_art.py" "$@" "$root"
