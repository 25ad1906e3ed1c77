# shellcheck shell=bash
# The user's own settings file, where the program keeps it outside the
# tests: under XDG_CONFIG_HOME when the caller set one, else under ~/.config
# (both are looked at, the caller may have set it for this run only). Every
# run of the real program in the tests keeps its settings in a folder of its
# own, so these must come out of the tests as they went in.

# real_settings: for each of the user's settings folders and files, its size,
# time of change and checksum, or that it is absent.
real_settings() {
  local home path
  for home in "$HOME/.config" ${XDG_CONFIG_HOME:+"$XDG_CONFIG_HOME"}; do
    for path in "$home/Lumivex" "$home/Lumivex/Lumivex.conf"; do
      if [ -e "$path" ]; then
        echo "$path $(stat -c '%s %y' "$path") $( [ -f "$path" ] && sha256sum <"$path" | cut -d' ' -f1)"
      else
        echo "$path absent"
      fi
    done
  done
}

# settings_kept BEFORE WHO: the user's settings are as BEFORE recorded them;
# else WHO says which changed and how they are now.
settings_kept() {
  local now
  now="$(real_settings)"
  [ "$now" = "$1" ] && return 0
  echo "$2: the tests changed the user's own settings (a run of the program without a settings folder of its own):"
  diff <(echo "$1") <(echo "$now") | sed -n 's/^< /  before: /p; s/^> /  after:  /p'
  return 1
}
