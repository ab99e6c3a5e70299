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
