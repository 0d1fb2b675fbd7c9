#!/usr/bin/env bash
# The native modules of prebuilds/ (npm run prebuilds makes them), checked as the package ships
# them and run where they are meant to run:
# - their imports: the Linux modules need no libstdc++ (Bun and Deno bring none) and no glibc
#   symbol newer than 2.17; the Windows module imports only KERNEL32 and the C runtime, since the
#   host's Node-API functions are delay-loaded from the running executable;
# - the JavaScript suite under the Node.js of linux-arm64, run by qemu-aarch64, and under the
#   Node.js of win32-x64, run by wine, each on its own prebuild; the Windows module also under a
#   renamed node.exe;
# - the linux-x64 module under Bun and Deno in a chroot that has no libstdc++.
# The tests start process.execPath themselves, so for the arm64 run a binfmt_misc entry for
# qemu-aarch64 (the one Debian's qemu-user-static ships) is registered, and removed again at the
# end, as is binfmt_misc itself when this script mounted it. Needs root and the packages
# qemu-user-static, wine, wine64 and the cross binutils; the pinned Node.js builds come from
# scripts/runtimes.js.
#   bash scripts/prebuilds-test.sh [linux-arm64|win32-x64 ...]   (default: both)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(linux-arm64 win32-x64)

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The Linux module needs only these libraries, and glibc symbols up to 2.17.
check_linux_imports() {
  local module="$1" needed newest
  needed="$(readelf -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')"
  echo "$module needs: $needed"
  for library in $needed; do
    case "$library" in
    libc.so.6 | libm.so.6 | libgcc_s.so.1 | ld-linux-*.so.*) ;;
    *) fail "$module needs $library" ;;
    esac
  done
  newest="$(readelf -W --dyn-syms "$module" | grep -o 'GLIBC_[0-9.]*' | sort -u -V | tail -n 1)"
  echo "$module: newest glibc symbol version $newest"
  [ "$(printf '%s\n' "$newest" GLIBC_2.17 | sort -V | tail -n 1)" = GLIBC_2.17 ] ||
    fail "$module asks for $newest, newer than GLIBC_2.17"
}

# The Windows module's import table holds KERNEL32 and the C runtime alone: Node-API is not
# imported there but through the delay-load table, from node.exe.
check_windows_imports() {
  local module="$1" dlls
  dlls="$(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')"
  echo "$module imports from: $dlls"
  for dll in $dlls; do
    case "${dll,,}" in
    kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
    *) fail "$module imports from $dll" ;;
    esac
  done
  if x86_64-w64-mingw32-objdump -p "$module" | grep -q 'napi_'; then
    fail "$module imports Node-API functions at load time"
  fi
  grep -q -a -i 'node\.exe' "$module" || fail "$module names no node.exe to delay-load"
}

# The pinned Node.js of a platform, installed into the runtimes' cache if it is not there yet.
foreign_node() {
  node scripts/runtimes.js install "$1" | tail -n 1 | cut -f 2
}

mapfile -t test_files < <(node -p \
  "require('./scripts/js-test-files.js').jsTestFiles().map((f) => require('path').relative('.', f)).join('\n')")

binfmt=/proc/sys/fs/binfmt_misc
mounted_binfmt=false
registered_qemu=false
wine_prefix=""
chroot_dir=""
cleanup() {
  if $registered_qemu; then echo -1 >"$binfmt/qemu-aarch64"; fi
  if $mounted_binfmt; then umount "$binfmt"; fi
  if [ -n "$chroot_dir" ]; then
    mountpoint -q "$chroot_dir/proc" && umount "$chroot_dir/proc"
    rm -rf "$chroot_dir"
  fi
  if [ -n "$wine_prefix" ]; then
    WINEPREFIX="$wine_prefix" wineserver -k 2>/dev/null || true
    rm -rf "$wine_prefix"
  fi
}
trap cleanup EXIT

# binfmt_misc is the machine's: a second run of this script waits for the first, so that neither
# removes the entry while the other's tests use it.
register_qemu_aarch64() {
  exec 9>/tmp/nolva-flex-binfmt.lock
  flock 9
  if [ ! -e "$binfmt/register" ]; then
    mount -t binfmt_misc binfmt_misc "$binfmt"
    mounted_binfmt=true
  fi
  if [ ! -e "$binfmt/qemu-aarch64" ]; then
    grep -v '^#' /usr/lib/binfmt.d/qemu-aarch64.conf >"$binfmt/register"
    registered_qemu=true
  fi
}

test_linux_arm64() {
  local module=prebuilds/linux-arm64/nolva_flex.node node_arm64
  check_linux_imports "$module"
  node_arm64="$(foreign_node linux-arm64)"
  register_qemu_aarch64
  # qemu-aarch64 takes the arm64 C library from the sysroot of Debian's cross packages.
  export QEMU_LD_PREFIX=/usr/aarch64-linux-gnu
  echo "== the JavaScript tests under Node.js $("$node_arm64" -p 'process.version + " on " + process.arch') (qemu-aarch64)"
  # The emulated runs wait on the processor alone: one test file a core, not node's cores less one.
  NOLVA_FLEX_BINDING="$root/$module" NO_COLOR=1 "$node_arm64" --test --test-reporter=spec \
    --test-concurrency="$(nproc)" "${test_files[@]}" ||
    fail "the JavaScript tests under Node.js for linux-arm64"
}

# Node.js under wine cannot write to a pipe, so its output goes to a file, shown after.
wine_node() {
  local log status=0
  log="$(mktemp)"
  wine "$@" >"$log" 2>&1 </dev/null || status=$?
  cat "$log"
  rm -f "$log"
  return "$status"
}

test_win32_x64() {
  local module=prebuilds/win32-x64/nolva_flex.node node_win renamed
  check_windows_imports "$module"
  node_win="$(foreign_node win32-x64)"
  wine_prefix="$(mktemp -d)"
  export WINEPREFIX="$wine_prefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  # Windows 10, which Node.js requires.
  winecfg -v win10 >/dev/null 2>&1
  local binding
  binding="$(winepath -w "$root/$module")"
  echo "== the JavaScript tests under Node.js for win32-x64 (wine)"
  NOLVA_FLEX_BINDING="$binding" NO_COLOR=1 \
    wine_node "$node_win" --test --test-reporter=spec "${test_files[@]}" ||
    fail "the JavaScript tests under Node.js for win32-x64"
  # The host is whatever executable runs the module, not a file named node.exe.
  renamed="$wine_prefix/drive_c/other-runtime.exe"
  cp "$node_win" "$renamed"
  echo "== the module under a node.exe renamed $(basename "$renamed")"
  NOLVA_FLEX_BINDING="$binding" wine_node "$renamed" -e \
    "const { flex, backend } = require('./lib/index.js');
     const answer = flex('Салтыков-Щедрин', 0, 'Ins', 'surnames', 0);
     console.log(backend, answer);
     if (backend !== 'native' || answer !== 'Салтыковым-Щедриным') process.exit(1);" ||
    fail "the module under a renamed node.exe"
}

# A system with glibc and no libstdc++, as a slim image is: a chroot with Bun, Deno, the libraries
# that they and the module need (libstdc++ is none of them), and the package's JavaScript with its
# prebuilds. Each runtime must take the native module there, not fall back to wasm.
test_linux_x64_without_libstdcxx() {
  local module=prebuilds/linux-x64/nolva_flex.node runtimes bun deno library
  runtimes="$(node scripts/runtimes.js install)"
  bun="$(grep '^Bun ' <<<"$runtimes" | cut -f 2)"
  deno="$(grep '^Deno ' <<<"$runtimes" | cut -f 2)"
  chroot_dir="$(mktemp -d)"
  mkdir -p "$chroot_dir/package" "$chroot_dir/proc" "$chroot_dir/tmp"
  cp "$bun" "$deno" "$chroot_dir/"
  cp -r lib prebuilds package.json "$chroot_dir/package/"
  for library in $(ldd "$bun" "$deno" "$module" | grep -o '/[^ ]*\.so[^ ]*' | sort -u); do
    mkdir -p "$chroot_dir$(dirname "$library")"
    cp -L "$library" "$chroot_dir$library"
  done
  if find "$chroot_dir" -name 'libstdc++*' | grep -q .; then fail "the chroot holds libstdc++"; fi
  # Bun and Deno read /proc/self/exe.
  mount --bind /proc "$chroot_dir/proc"
  local probe="const { backend, flex } = require('/package');
    const answer = flex('Салтыков-Щедрин', 0, 'Ins', 'surnames', 0);
    console.log(backend, answer);
    if (backend !== 'native' || answer !== 'Салтыковым-Щедриным') process.exit(1);"
  echo "== the linux-x64 prebuild under Bun and Deno with no libstdc++ (a chroot)"
  HOME=/tmp chroot "$chroot_dir" "/$(basename "$bun")" -e "$probe" ||
    fail "Bun without libstdc++ did not take the native module"
  HOME=/tmp DENO_DIR=/tmp/deno chroot "$chroot_dir" "/$(basename "$deno")" eval "$probe" ||
    fail "Deno without libstdc++ did not take the native module"
}

for target in "${targets[@]}"; do
  case "$target" in
  linux-arm64) test_linux_arm64 ;;
  win32-x64) test_win32_x64 ;;
  *)
    echo "usage: bash scripts/prebuilds-test.sh [linux-arm64|win32-x64 ...]" >&2
    exit 2
    ;;
  esac
done
check_linux_imports prebuilds/linux-x64/nolva_flex.node
test_linux_x64_without_libstdcxx

if [ "$failures" -gt 0 ]; then
  echo "prebuilds: $failures checks failed"
  exit 1
fi
echo "prebuilds: every check passed"
