#!/usr/bin/env bash
# A folder in the place of the settings file's lock (a crashed tool, a sync
# client): the tick box of the tip window still answers at once, click after
# click, and the settings file keeps its content.
source "$(dirname "$0")/../lib.sh"
config="$(mktemp -d)"
trap 'stop; rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
settings="$config/Lumivex/Lumivex.conf"
mkdir -p "$settings.lock"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=1\n' >"$settings"
cp "$settings" "$config/settings.before"
start
tip="$(window 'Le truc du jour')" || fail "no tip window"
focus "$tip"
# A write that waited for the lock would keep the window from taking the next key.
keys_taken "$tip" alt+a alt+a alt+a || fail "the tip window froze at its tick box"
settle
alive || fail "the program died"
shot
cmp -s "$config/settings.before" "$settings" || fail "the settings file changed under a held lock: $(cat "$settings")"
stop
