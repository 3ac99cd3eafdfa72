#!/usr/bin/env bash
# Installs what Tavlix needs, builds everything and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tavlix_install_packages
tavlix_build
ctest --test-dir "$TAVLIX_BUILD" --output-on-failure
