#!/bin/sh
# Runs make with the given targets (run, test, ...) after installing make itself when the
# machine lacks it, as a fresh Debian 12 does: make comes with build-essential, which a fresh
# install does not have. Everything else the targets need, the Makefile installs.
set -e
cd "$(dirname "$0")"
if ! command -v make >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    echo "Installing make"
    # Package lists that are missing or out of date are fetched once, then the install is tried again.
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends make ||
        { $SUDO apt-get update && $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends make; }
fi
exec make "$@"
