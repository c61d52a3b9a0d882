# For tests that watch a program from outside.

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local what=$1 limit=$((SECONDS + 120))
    shift
    until "$@"; do
        [ $SECONDS -lt $limit ] || fail "waited in vain for $what"
        sleep 0.05
    done
}
