# A private PulseAudio server with one null sink, so that benchmarks can play
# the tune without a sound card and record what the sink heard
# (kesora_null.monitor). Source this file, then: start_null_sink FOLDER
# (sets PULSE_SERVER and NULL_SINK_PID; the caller kills the server).
start_null_sink() {
  local folder=$1
  cat > "$folder/default.pa" <<PA
load-module module-null-sink sink_name=kesora_null
set-default-sink kesora_null
load-module module-native-protocol-unix auth-anonymous=1 socket=$folder/native
PA
  XDG_RUNTIME_DIR=$folder HOME=$folder pulseaudio -n -F "$folder/default.pa" --exit-idle-time=-1 \
    --daemonize=no --log-level=0 >/dev/null 2>&1 &
  NULL_SINK_PID=$!
  export PULSE_SERVER=unix:$folder/native
  for _ in $(seq 50); do [ -S "$folder/native" ] && break; sleep 0.1; done
}
