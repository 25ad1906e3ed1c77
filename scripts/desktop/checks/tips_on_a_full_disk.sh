#!/usr/bin/env bash
# On a disk with no space left, switching the tips off (tip window: untick,
# OK) and back on (main window: Fichier, "Réactiver…") both fail with an
# error box and leave the tip file whole under the name it had, with nothing
# half made beside it; the settings file the tick box writes keeps its
# content too.
# A small disk of its own needs root, or a user namespace that stands for it.
if [ "$(id -u)" -ne 0 ] && [ -z "${LUMIVEX_OWN_NAMESPACE:-}" ]; then
  exec env LUMIVEX_OWN_NAMESPACE=1 unshare --user --map-root-user --mount bash "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh"
disk="$(mktemp -d)"
mount -t tmpfs -o size=64m lumivex-full "$disk" || fail "no small disk could be mounted (needs root)"
trap 'stop; umount "$disk" && rmdir "$disk"' EXIT
# start copies the run directory onto the small disk; the settings live there too.
export TMPDIR="$disk"
export XDG_CONFIG_HOME="$disk/config"
settings="$XDG_CONFIG_HOME/Lumivex/Lumivex.conf"
mkdir -p "$(dirname "$settings")"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=1\n' >"$settings"
cp "$settings" "$disk/settings.before"

fill() { dd if=/dev/zero of=filler bs=64k >/dev/null 2>&1; sync; }
park_tips() { mv TIPOFDAY.Qel TIPSOFDAY.Qel && fill; }

# whole NAME GONE: the tip file lies whole under NAME and not under GONE.
whole() {
  cmp -s "$run_dir/TIPOFDAY.Qel" "$work/$1" || fail "$what: $1 is not the whole tip file"
  [ ! -e "$work/$2" ] || fail "$what: $2 is there too"
  ! ls -A "$work" | grep -q '^\.' || fail "$what: a half-made copy stays: $(ls -A "$work" | grep '^\.')"
}

# answered: the error box came up; Enter closes it and the program goes on.
answered() {
  [ -n "$box" ] || fail "$what: no error box"
  import -window root "$shots/$name-$1.png" 2>/dev/null
  focus "$box"
  xdotool key Return
  gone 'Erreur' || fail "$what: Enter left the error box up"
  alive || fail "$what: the program died"
}

what="switching the tips off"
start fill
tip="$(window 'Le truc du jour')" || fail "no tip window"
focus "$tip"
xdotool key alt+a sleep 0.3 key Return
box="$(window 'Erreur')"
whole TIPOFDAY.Qel TIPSOFDAY.Qel
answered off
cmp -s "$disk/settings.before" "$settings" || fail "the settings file changed on a full disk: $(cat "$settings")"
stop

what="switching the tips back on"
start park_tips
main="$(window 'Lumivex v2.2')" || fail "no main window"
focus "$main"
# Fichier: Lorentz, Expériences, Infos, then the item (separators are skipped).
open_menu alt+f
xdotool key Down Down Down sleep 0.2 key Return
box="$(window 'Erreur')"
whole TIPSOFDAY.Qel TIPOFDAY.Qel
answered on
stop
