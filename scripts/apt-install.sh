#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet, refreshing
# the package lists once before the first install. Needs root (CI runs as root).
#   bash scripts/apt-install.sh clang-14 lld-14 wasi-libc ...
set -euo pipefail
missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
