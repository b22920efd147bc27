#!/bin/sh
# Starts Enlightenment for a row of the matrix. In a home without its settings it opens its
# first-start wizard instead of a desktop; given the standard profile, as the wizard would leave
# it, it starts straight away.
config=$HOME/.e/e/config
if [ ! -e "$config/profile.cfg" ]; then
    mkdir -p "$config"
    cp -r /usr/share/enlightenment/data/config/profile.cfg \
        /usr/share/enlightenment/data/config/standard "$config/"
fi
exec enlightenment_start "$@"
