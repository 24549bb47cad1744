# shellcheck shell=bash disable=SC2034 # `server`, `recorder` and `begin` are for the script that sources this one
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

# Waits until the game's fifteen sounds are in the server's sample cache; 1 if they are not within
# half a minute.
await_uploads() {
    for _ in $(seq 300); do
        [ "$(pactl list samples short 2>/dev/null | grep -c varnok-)" = 15 ] && return 0
        sleep 0.1
    done
    return 1
}

# Records the sink's monitor into <file> (raw, 16-bit mono at 48 kHz) in the background, with the
# given latency (default 10 ms). Sets `recorder` to the recorder's process id, and `begin` to the
# moment of the recording's first sample (the clock less what is already written), so that moments
# taken by the clock can be placed in the recording.
# Usage: start_recording <sink> <file> [latency in ms]
start_recording() {
    parec --device="$1.monitor" --format=s16le --rate=48000 --channels=1 --latency-msec="${3:-10}" --raw \
        >"$2" &
    recorder=$!
    for _ in $(seq 500); do [ -s "$2" ] && break; sleep 0.02; done
    begin=$(echo "$(date +%s.%N) - $(stat -c %s "$2") / 96000" | bc -l)
}
