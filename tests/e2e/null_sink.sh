# shellcheck shell=bash disable=SC2034 # `server` is for the script that sources this one
# A PulseAudio of the caller's own with one null sink, for the scripts that hear what the game plays;
# sourced, side-effect free (lib.sh, by contrast, starts the program as it is sourced).

# Starts the server in the background with its socket at <folder>/native (the folder private to the
# caller, PULSE_SERVER pointing there) and a null sink named <sink> (48 kHz, mono) whose monitor parec
# records; sets `server` to its process id, and returns once the socket is there (1 if it never is).
# Usage: start_null_sink <folder> <sink> [further pulseaudio options]
start_null_sink() {
    local folder=$1 sink=$2
    shift 2
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --disallow-exit \
        --log-target=file:"$folder/server.log" "$@" \
        -L "module-null-sink sink_name=$sink rate=48000 channels=1" \
        -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" &
    server=$!
    for _ in $(seq 600); do [ -S "$folder/native" ] && return 0; sleep 0.05; done
    return 1
}
