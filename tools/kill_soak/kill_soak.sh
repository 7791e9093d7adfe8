#!/usr/bin/env bash
# Kills the game KILLS times (100 unless given) at random instants of its saves and its changes of
# scene, and after each kill checks that every store is whole, old or new, and that the next
# start goes on with the career. Prints a line per kill and the figures at the end.
# Usage: tools/kill_soak/kill_soak.sh <cellblock_kill_soak binary> [kills]
set -u
bin=${1:?the cellblock_kill_soak binary}
kills=${2:-100}
folder=$(mktemp -d "${TMPDIR:-/tmp}/cellblock_kill_soak_XXXXXX")
trap 'rm -rf "$folder"' EXIT

in_save=0 at_change=0 failures=0 lost=0 ahead=0 leftovers=0 last=-1 first_day=0 last_day=0
for ((round = 1; round <= kills; ++round)); do
  # Where this kill lands: a few milliseconds into a save, or a while after a change of scene,
  # at the first, second or third of them.
  if ((RANDOM % 2)); then mode=save; else mode=change; fi
  nth=$((1 + RANDOM % 3))
  if [[ $mode == save ]]; then delay=$(printf '0.%03d' $((RANDOM % 30))); else delay=$(printf '0.%03d' $((RANDOM % 400))); fi
  coproc GAME { exec "$bin" play "$folder" "$round" 2>/dev/null; }
  pid=$GAME_PID
  seen=0 start="" killed=0
  while IFS= read -r -u "${GAME[0]}" line; do
    case $line in
      start\ *) start=$line ;;
      "Saving characters to device")
        if [[ $mode == save ]] && ((++seen == nth)); then sleep "$delay"; killed=1; break; fi ;;
      "On leaving gamCamX="*)
        if [[ $mode == change ]] && ((++seen == nth)); then sleep "$delay"; killed=1; break; fi ;;
    esac
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ((!killed)); then
    echo "round $round: the game ended by itself before its kill"; ((++failures))
  fi
  [[ $mode == save ]] && ((++in_save)) || ((++at_change))

  # The start of this run: after the first, the career must have been found and must be no
  # older than the last check saw it.
  active=$(sed -n 's/.*active=\([0-9]*\).*/\1/p' <<<"$start")
  day=$(sed -n 's/.*day=\([0-9]*\).*/\1/p' <<<"$start")
  generation=$(sed -n 's/.*generation=\([0-9]*\).*/\1/p' <<<"$start")
  troubles=$(sed -n 's/.*troubles=\([0-9]*\).*/\1/p' <<<"$start")
  if [[ -z $start ]]; then
    echo "round $round: the game did not start"; ((++failures)); continue
  fi
  # A career is there once a save of it has finished (generation 1 on).
  if ((last > 0)) && { ((active != 1)) || ((generation < last)); }; then
    echo "round $round: the career was lost ($start, last generation $last)"; ((++lost))
  fi
  ((troubles > 0)) && { echo "round $round: a store did not read whole ($start)"; ((++failures)); }
  ((round == 1)) && first_day=$day
  last_day=$day

  report=$("$bin" check "$folder") || { echo "round $round: $report"; ((++failures)); }
  last=$(sed -n 's/.*check generation=\(-\?[0-9]*\).*/\1/p' <<<"$report" | tail -1)
  a=$(sed -n 's/.* ahead=\([0-9]*\).*/\1/p' <<<"$report" | tail -1)
  t=$(sed -n 's/.* leftovers=\([0-9]*\).*/\1/p' <<<"$report" | tail -1)
  ((a > 0)) && ((++ahead))
  ((t > 0)) && ((++leftovers))
  echo "round $round: killed $mode #$nth +${delay}s; $start; ${report##*$'\n'}"
done
echo "kill soak: $kills kills ($in_save in saves, $at_change after changes of scene); $ahead left the roster or stocks a generation ahead of the career; $leftovers left unfinished temporary files; $lost careers lost; $failures torn or unreadable stores; the career went from day $first_day to day $last_day"
((failures == 0 && lost == 0))
