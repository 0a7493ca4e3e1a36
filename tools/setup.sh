#!/usr/bin/env bash
# Sets up a fresh Debian machine for Korvath and then either builds and starts the app ("app")
# or builds and runs every test ("test"). Installs only Debian packages that are missing.
#
#   app   builds only the app, into build-app/, and starts it (it needs a desktop session)
#   test  builds the app, the tests and the benchmarks into build/ and runs every test
#
# KORVATH_BUILD_DIR names another build folder. KORVATH_SANITIZE=ON with "test" builds the tests
# with AddressSanitizer and UBSan into build-asan/ (benchmarks left out) and runs them there.
# KORVATH_CXX=clang++ (or a versioned clang++-16) builds with Clang instead of the default g++,
# installing its Debian packages, into folders named with "-clang" (build-clang/, build-asan-clang/).
set -euo pipefail
mode="${1:-app}"
here="$(cd "$(dirname "$0")/.." && pwd)"
sanitize="${KORVATH_SANITIZE:-OFF}"
cxx="${KORVATH_CXX:-g++}"

# The default compiler is left to CMake (Debian's c++ is g++), so existing folders keep theirs.
compiler_option=()
case "$cxx" in
  g++) suffix=""; compiler_packages=() ;;
  clang++) suffix="-clang"; compiler_packages=(clang libclang-rt-dev) ;;
  clang++-[0-9]*) suffix="-clang${cxx#clang++-}"; compiler_packages=("clang-${cxx#clang++-}" "libclang-rt-${cxx#clang++-}-dev") ;;
  *)
    echo "KORVATH_CXX: g++, clang++ or clang++-<version>" >&2
    exit 2
    ;;
esac
[ -z "$suffix" ] || compiler_option=(-DCMAKE_CXX_COMPILER="$cxx")

case "$mode" in
  app) default_build="$here/build-app$suffix" ;;
  test) if [ "$sanitize" = "ON" ]; then default_build="$here/build-asan$suffix"; else default_build="$here/build$suffix"; fi ;;
  *)
    echo "usage: $0 [app|test]" >&2
    exit 2
    ;;
esac
build="${KORVATH_BUILD_DIR:-$default_build}"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk qt6-translations-l10n
          qtkeychain-qt6-dev libsecret-1-0 "${compiler_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  # sudo drops the caller's environment, so the non-interactive front end is passed through env.
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -eq 0 ] || as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
  app)
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${compiler_option[@]}" \
      -DKORVATH_BUILD_TESTS=OFF -DKORVATH_BUILD_BENCH=OFF -DKORVATH_SANITIZE=OFF >/dev/null
    cmake --build "$build" --parallel "$jobs" --target korvath
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Built $build/korvath. It opens a window, so start it from a desktop session:" >&2
      echo "    $build/korvath" >&2
      exit 1
    fi
    exec "$build/korvath"
    ;;
  test)
    bench=ON
    timeout=120
    if [ "$sanitize" = "ON" ]; then
      bench=OFF
      timeout=600
    fi
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${compiler_option[@]}" \
      -DKORVATH_BUILD_TESTS=ON -DKORVATH_BUILD_BENCH="$bench" -DKORVATH_SANITIZE="$sanitize" >/dev/null
    cmake --build "$build" --parallel "$jobs"
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout "$timeout"
    ;;
esac
