#!/usr/bin/env bash
# Sets up a fresh Debian machine for Korvath, builds it, and then either starts the app
# ("app") or runs every test ("test"). Installs only Debian packages that are missing.
set -euo pipefail
mode="${1:-app}"
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVATH_BUILD_DIR:-$here/build}"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk
          qtkeychain-qt6-dev libsecret-1-0)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
  app)
    exec "$build/korvath"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 120
    ;;
  *)
    echo "usage: $0 [app|test]" >&2
    exit 2
    ;;
esac
