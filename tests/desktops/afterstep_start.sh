#!/bin/sh
# Starts AfterStep for a row of the matrix. AfterStep can hang for good in its own SIGTERM handler
# (waiting on a lock, the signal blocked): when the test stops its servers, it is killed outright.
afterstep "$@" &
pid=$!
trap 'kill -KILL $pid' TERM
wait $pid
