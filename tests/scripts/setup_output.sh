#!/usr/bin/env bash
# The package step stays quiet: nothing when every package is there, a line or two when it
# installs, and the package manager's whole log when that fails. The package tools are
# stand-ins, so the machine is not touched: setup_output.sh <setup.sh>
set -uo pipefail
setup="$1"
shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# dpkg-query knows every package but $MISSING; apt-get talks as much as the real one does
# and fails its installation when $APT_FAILS is set.
cat >"$shims/dpkg-query" <<'SHIM'
#!/usr/bin/env bash
[ "${!#}" = "${MISSING:-}" ] && exit 1
printf 'install ok installed'
SHIM
cat >"$shims/apt-get" <<'SHIM'
#!/usr/bin/env bash
[ "$1" = update ] && exit 0
for i in $(seq 300); do echo "Selecting previously unselected package lib$i."; done
[ -n "${APT_FAILS:-}" ] && { echo "E: Unable to locate package $MISSING" >&2; exit 100; }
exit 0
SHIM
printf '#!/usr/bin/env bash\n[ "$1" = -v ] || exec "$@"\n' >"$shims/sudo"
chmod +x "$shims"/*

# check <what> <missing package> <apt fails> ok|fails <most lines> [text the output must hold]
check() {
  local what="$1" output status
  output=$(PATH="$shims:$PATH" MISSING="$2" APT_FAILS="$3" bash "$setup" 2>&1)
  status=$?
  { [ "$4" = ok ] && [ "$status" -eq 0 ]; } || { [ "$4" = fails ] && [ "$status" -ne 0 ]; } ||
    fail "$what: exit status $status"
  [ "$(printf '%s' "$output" | grep -c '')" -le "$5" ] || fail "$what: $(printf '%s\n' "$output" | wc -l) lines"
  [ -z "${6:-}" ] || grep -qF -- "$6" <<<"$output" || fail "$what: the output lacks \"$6\""
}

check "every package there" "" "" ok 0
check "one package installed" xdotool "" ok 2 xdotool
check "installation failing" xdotool yes fails 400 "E: Unable to locate package xdotool"

[ "$failures" -eq 0 ] && echo "the package step is quiet and shows its log when it fails"
exit $((failures > 0))
