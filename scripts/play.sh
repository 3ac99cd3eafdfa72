#!/usr/bin/env bash
# Installs what Tavlix needs, builds it and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tavlix_install_packages
tavlix_build tavlix

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Tavlix on a virtual X screen (xvfb-run)." >&2
    exec xvfb-run -a "$TAVLIX_BUILD/src/app/tavlix"
fi
exec "$TAVLIX_BUILD/src/app/tavlix"
