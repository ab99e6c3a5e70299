# Sourced by the scripts that start wine, first of all (it may start the script again).
# Debian's wine has no preloader to keep free the fixed addresses every Windows process maps, so
# with address-space randomisation about one start in 5,000 fails at once, printing
# nothing and exiting 1 ("failed to map the shared user data" with wine's error output on).
# The script runs again without randomisation, which its wine processes inherit, where the
# machine allows it (a container may forbid it, and then a start can still fail so).
if [ -z "${RUVELLO_FIXED_ADDRESSES:-}" ] && setarch "$(uname -m)" -R true 2>/dev/null; then
  export RUVELLO_FIXED_ADDRESSES=1
  exec setarch "$(uname -m)" -R "$0" "$@"
fi

# A wine prefix at $1 (made when missing) with one persistent server for all the script's wine
# processes, ended when the script ends, and booted. Wine's helper processes keep the pipes they
# were started with open, so its output goes to files in $2, never into a pipe. A server left by
# an interrupted run of the prefix is ended first.
start_wine() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko install prompts, and no menu entries in the desktop for wine's tools.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wine_logs=$2
  mkdir -p "$WINEPREFIX"
  wineserver -k >/dev/null 2>&1 && wineserver -w >/dev/null 2>&1
  wineserver -p >"$wine_logs/wineserver.log" 2>&1
  trap 'wineserver -k >>"$wine_logs/wineserver.log" 2>&1 || true' EXIT
  wineboot -i >"$wine_logs/wineboot.log" 2>&1
}
