#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program need, and
# the further packages named as arguments (what a helper script needs besides).
# Idempotent: packages already present are skipped; the package lists are refreshed only
# when something must be installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libxml2-dev libxml2-utils libzip-dev zipcmp zipmerge ziptool
  libcurl4-openssl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libqrencode-dev zlib1g-dev libjpeg62-turbo-dev
  fonts-liberation2
  googletest libgtest-dev libgmock-dev
  poppler-utils xdg-utils
  xvfb
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
