# The real window under Xvfb, for the tests that source this after setting
# $holdfire: a display of their own and a scratch folder $work, both gone at
# exit. `start_game ARGS...` starts the game on $work/data with its output in
# $work/out and $work/err and waits for its window, $window; `click X Y`
# clicks in it (window pixels).
work=$(mktemp -d)
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 720x1400x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

start_game() {
    DISPLAY=$display "$holdfire" --data-dir "$work/data" --size 540x1170 "$@" >"$work/out" 2>"$work/err" &
    game=$!
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Holdfire$' | head -n 1)
}

click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; }
