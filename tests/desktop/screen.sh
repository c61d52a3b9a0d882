# A mouse, a keyboard and eyes for a window at the corner of Xvfb's screen, whose pixels Xvfb keeps
# in the file $framebuffer. Nothing here waits for a time: it waits until the screen shows a change.

screen_width=900
screen_height=1400
ink=17212b
tint=e3f1f2
ground=f3f5f7
accent=0b5f6b

# pixels X Y COUNT: their colours, one in a line. The picture is the end of the file.
pixels() {
    local start=$(($(stat -c %s "$framebuffer") - 4 * screen_width * screen_height))
    od -An -v -tx4 -w4 -j $((start + 4 * ($2 * screen_width + $1))) -N $((4 * $3)) "$framebuffer" | cut -c4-
}

pixel_is() { [ "$(pixels "$1" "$2" 1)" = "$3" ]; }
pixel_is_not() { ! pixel_is "$@"; }

# One line of pixels through the letters of the title, which tells every screen from the one before.
title() { pixels 0 118 800; }

title_is_not() {
    local now
    now=$(title)
    [[ $now != "$1" && $now == *$ink* ]]
}

# reach WHAT COMMAND...: runs the command and waits for the screen that it brings up.
reach() {
    local what=$1 before
    shift
    before=$(title)
    "$@"
    await "$what" title_is_not "$before"
}

click() { xdotool mousemove "$1" "$2" click 1; }

# fill X Y TEXT
fill() {
    click "$1" "$2"
    xdotool type "$3"
}

# draw X,Y X,Y ...
draw() {
    local point
    xdotool mousemove "${1%,*}" "${1#*,}" mousedown 1
    for point; do xdotool mousemove "${point%,*}" "${point#*,}"; done
    xdotool mouseup 1
}

# Waits for a question of two or three lines, and presses its main button.
confirm() {
    await "$1" pixel_is 430 612 $accent
    click 430 612
}
