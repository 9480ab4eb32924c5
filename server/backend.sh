# Starting and stopping the game's backend: PostgreSQL in a state folder of its own, listening
# on the loopback address only, and the REST server of this folder in front of it. Sourced by
# ./dev (the "backend" command) and by the backend test; it defines functions and runs nothing.
#
#   backend_start STATE PG_PORT HTTP_PORT   starts both, seeds, sets BACKEND_URL
#   backend_stop STATE                      stops both, whatever was started
#   backend_free_port                       prints a free port on 127.0.0.1
#
# The caller exports QUORVANE_APPLICATION_ID and QUORVANE_REST_KEY, the keys the game will
# send. The master key is made afresh for each start and never leaves the two processes that
# use it. As root, PostgreSQL runs as the postgres user. BACKEND_PG_OPTIONS adds server options.

BACKEND_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

backend_say() { printf '[backend] %s\n' "$*" >&2; }

backend_pg_bin() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    backend_say "PostgreSQL's programs are missing (/usr/lib/postgresql/*/bin): run ./dev setup"
    return 1
  fi
  printf '%s\n' "$bin"
}

# Runs a PostgreSQL program as the postgres user when we are root (it refuses to run as root).
backend_as_db_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

backend_free_port() {
  node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

backend_check_packages() {
  if ! command -v node >/dev/null; then
    backend_say "node is missing: run ./dev setup"
    return 1
  fi
  if [ ! -f "$BACKEND_DIR/node_modules/.quorvane-lock" ] ||
     ! cmp -s "$BACKEND_DIR/node_modules/.quorvane-lock" "$BACKEND_DIR/package-lock.json"; then
    backend_say "the server's packages are not installed in server/node_modules."
    backend_say "./dev setup installs them with 'npm ci', which needs the npm registry: run it, and check"
    backend_say "that the registry can be reached (npm ping) if it fails."
    return 1
  fi
}

# Installs the server's packages exactly as package-lock.json gives them, once per lock file.
backend_install_packages() {
  if cmp -s "$BACKEND_DIR/node_modules/.quorvane-lock" "$BACKEND_DIR/package-lock.json" 2>/dev/null; then
    return 0
  fi
  backend_say "installing the server's packages (npm ci)"
  if ! (cd "$BACKEND_DIR" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error); then
    backend_say "npm ci failed: the npm registry could not be reached or refused the packages."
    backend_say "The backend test and ./dev backend need them; run ./dev setup again once the registry answers."
    return 1
  fi
  cp "$BACKEND_DIR/package-lock.json" "$BACKEND_DIR/node_modules/.quorvane-lock"
}

# Runs the command until it succeeds, while the process pid lives, for 30 s at most.
backend_wait_for() {
  local pid="$1" tries=0
  shift
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 600 ]; then return 1; fi
    sleep 0.05
    tries=$((tries + 1))
  done
}

backend_database() {
  local state="$1" port="$2" bin="$3"
  local data="$state/pgdata" run="$state/pgrun"
  mkdir -p "$run"
  if [ "$(id -u)" -eq 0 ]; then
    # The postgres user must reach its folders: open the path for traversal, own the rest.
    local dir="$state"
    while [ "$dir" != "/" ]; do chmod o+x "$dir" 2>/dev/null || true; dir="$(dirname "$dir")"; done
    mkdir -p "$data"
    chown postgres:postgres "$data" "$run"
  fi
  if [ ! -f "$data/PG_VERSION" ]; then
    backend_as_db_user "$bin/initdb" -D "$data" -U postgres --auth=trust --no-locale -E UTF8 --no-sync \
      >"$run/initdb.log" 2>&1 || { backend_say "initdb failed:"; cat "$run/initdb.log" >&2; return 1; }
  fi
  # PostgreSQL runs as a child of this shell (not daemonised by pg_ctl), so that its end is
  # waited for here and leaves no process behind.
  # shellcheck disable=SC2086
  backend_as_db_user "$bin/postgres" -D "$data" -c listen_addresses=127.0.0.1 -p "$port" -k "$run" \
    ${BACKEND_PG_OPTIONS:-} >>"$run/postgres.log" 2>&1 &
  echo $! >"$state/postgres.pid"
  if ! backend_wait_for "$(cat "$state/postgres.pid")" backend_as_db_user "$bin/pg_isready" -q -h 127.0.0.1 -p "$port"; then
    backend_say "PostgreSQL did not start:"
    tail -n 20 "$run/postgres.log" >&2
    return 1
  fi
  if ! backend_as_db_user "$bin/psql" -h 127.0.0.1 -p "$port" -U postgres -tAc \
       "SELECT 1 FROM pg_database WHERE datname = 'quorvane'" | grep -q 1; then
    backend_as_db_user "$bin/createdb" -h 127.0.0.1 -p "$port" -U postgres quorvane
  fi
}

backend_server() {
  local state="$1" pg_port="$2" port="$3" master="$4"
  : >"$state/server.out"
  QUORVANE_BACKEND_PORT="$port" QUORVANE_BACKEND_STATE="$state/server" \
  QUORVANE_DATABASE_URI="postgres://postgres@127.0.0.1:$pg_port/quorvane" QUORVANE_MASTER_KEY="$master" \
    node "$BACKEND_DIR/start.js" >>"$state/server.out" 2>&1 &
  echo $! >"$state/server.pid"
  if ! backend_wait_for "$(cat "$state/server.pid")" grep -q '^backend ready ' "$state/server.out"; then
    backend_say "the REST server did not start:"
    tail -n 20 "$state/server.out" >&2
    return 1
  fi
}

backend_start() {
  local state="$1" pg_port="$2" port="$3" bin master
  backend_check_packages || return 1
  bin="$(backend_pg_bin)" || return 1
  mkdir -p "$state"
  backend_database "$state" "$pg_port" "$bin" || return 1
  master="$(node -e 'console.log(require("crypto").randomBytes(24).toString("hex"))')"
  backend_server "$state" "$pg_port" "$port" "$master" || return 1
  BACKEND_URL="http://127.0.0.1:$port/1/"
  QUORVANE_BACKEND_URL="$BACKEND_URL" QUORVANE_MASTER_KEY="$master" node "$BACKEND_DIR/seed.js" || return 1
}

backend_stop() {
  local state="$1" pid bin
  if [ -f "$state/server.pid" ]; then
    pid="$(cat "$state/server.pid")"
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid" 2>/dev/null || true
      for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
    rm -f "$state/server.pid"
  fi
  if [ -f "$state/postgres.pid" ]; then
    pid="$(cat "$state/postgres.pid")"
    if kill -0 "$pid" 2>/dev/null && bin="$(backend_pg_bin 2>/dev/null)"; then
      backend_as_db_user "$bin/pg_ctl" -D "$state/pgdata" -m fast -w -t 30 stop >/dev/null 2>&1 ||
        backend_say "PostgreSQL of $state did not stop"
    fi
    wait "$pid" 2>/dev/null || true
    rm -f "$state/postgres.pid"
  fi
}
