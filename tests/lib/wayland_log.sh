# Sourced after launch.sh by the tests that run the trainer natively on Wayland with
# WAYLAND_DEBUG=1: what it asked of the compositor and drew, read from its protocol log.

# The distinct arguments of each xdg_toplevel request <name> the program sent.
requests() { grep -o -- "-> xdg_toplevel@[0-9]*\.$1(.*)$" "$work/app.log" | sed 's/^-> xdg_toplevel@[0-9]*\.//' | sort -u; }
# The distinct "width, height" of the buffers the program drew into.
buffers() { grep -o 'create_buffer(new id wl_buffer@[0-9]*, 0, [0-9]*, [0-9]*' "$work/app.log" | sed 's/.*, 0, //' | sort -u; }
# The window is up once it has drawn a frame after the compositor's first configure was answered,
# and active once the compositor has said so in a configure (a new window is activated).
shown() { sed -n '/ack_configure(/,$p' "$work/app.log" | grep -q 'wl_surface@[0-9]*\.commit()'; }
active() { grep -q 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[[1-9]' "$work/app.log"; }
shown_and_active() { shown && active; }

# Caption, fixed size and application id as the program asks them of the compositor.
check_requests() {
    check "caption" "$(requests set_title)" "set_title(\"$caption\")"
    check "minimum size" "$(requests set_min_size)" "set_min_size(642, 360)"
    check "maximum size" "$(requests set_max_size)" "set_max_size(642, 360)"
    check "application id" "$(requests set_app_id)" 'set_app_id("org.varnolix.Varnolix")'
}
