#!/usr/bin/env bash
# Synthesises every sound of the game with sox: recipe.sh OUTPUT_FOLDER
#
# A sound is a score: some notes, then `effect` or `loop` to mix and write them. Times are in
# seconds. Everything is in C major, so that any effect sits well on either piece of music.
set -euo pipefail
export LC_ALL=C

readonly output=${1:?usage: recipe.sh OUTPUT_FOLDER}
readonly RATE=44100
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$output"

# Pitches, as sox counts them: semitones from the A above middle C.
readonly F2=-28 G2=-26 A2=-24 C3=-21 D3=-19 E3=-17 F3=-16 G3=-14 A3=-12 B3=-10
readonly C4=-9 D4=-7 E4=-5 G4=-2 A4=0 B4=2 C5=3 D5=5 E5=7 G5=10 A5=12
readonly C6=15 D6=17 E6=19 G6=22
readonly OCTAVE=12 TWELFTH=19

# ---- Mixing ----

voices=()

# voice START GAIN SYNTH_ARGUMENTS...: adds one sine wave, with its envelope, to the score.
voice() {
  # The gain leaves headroom for the mix, which is brought up to its level afterwards.
  voices+=(-v "$2" "|sox -R -r $RATE -c 1 -n -p synth ${*:3} vol 0.1 pad $1")
}

# mix REVERBERANCE: plays the score in a room, into mix.wav, and starts a new score.
mix() {
  sox -R -m "${voices[@]}" -e float -b 32 "$scratch/mix.wav" \
    channels 2 pad 0 3 reverb "$1" 60 80 100 12 -4
  voices=()
}

# save NAME PEAK_DB SOX_EFFECTS...: undithered, so that every build gives the same bytes.
save() {
  sox -R -D "$scratch/mix.wav" -e signed -b 16 "$output/$1.wav" "${@:3}" gain -n "$2"
}

# effect NAME LENGTH REVERBERANCE PEAK_DB
effect() {
  mix "$3"
  save "$1" "$4" fade h 0 "$2" 0.08
}

# loop NAME LENGTH REVERBERANCE PEAK_DB: whatever rings on past the end is laid over the
# beginning, so the join is no different from any other moment.
loop() {
  mix "$3"
  mv "$scratch/mix.wav" "$scratch/open.wav"
  sox -R -m "$scratch/open.wav" "|sox -R $scratch/open.wav -p trim $2" "$scratch/mix.wav"
  save "$1" "$4" trim 0 "$2"
}

# ---- Instruments ----

# struck START PITCH LENGTH GAIN: a quick attack and a natural decay.
struck() { voice "$1" "$4" "$3" sine "%$2" fade l 0 "$3" "$3" fade h 0.004; }

# chime START PITCH: a music box, whose overtones die before its note does.
chime() {
  struck "$1" "$2" 2.4 1
  struck "$1" $(($2 + OCTAVE)) 1.2 0.28
  struck "$1" $(($2 + TWELFTH)) 0.5 0.08
}

# wood START PITCH LENGTH: a marimba bar under a soft mallet.
wood() {
  struck "$1" "$2" "$3" 1
  struck "$1" $(($2 + OCTAVE)) 0.4 0.25
  struck "$1" $(($2 + 2 * OCTAVE)) 0.15 0.15
}

# chord START LENGTH PITCHES...: swells and ebbs, overlapping the chords on either side.
chord() {
  local pitch
  for pitch in "${@:3}"; do
    voice "$1" 0.26 "$2" sine "%$pitch" fade q 2.5 "$2" 2.5
    voice "$1" 0.05 "$2" sine "%$((pitch + OCTAVE)).06" fade q 3 "$2" 3
  done
}

# melody GAIN START:PITCH...: round, distant notes.
melody() {
  local note
  for note in "${@:2}"; do
    struck "${note%:*}" "${note#*:}" 5 "$1"
    struck "${note%:*}" $((${note#*:} + OCTAVE)) 1.5 0.12
  done
}

# ---- Effects ----

wood 0 $G5 0.2
effect button_tap 0.16 5 -15

# Each find is a step higher; the scale's length limits the differences a picture may have.
step=0
for pitch in $C5 $D5 $E5 $G5 $A5 $C6 $D6 $E6; do
  chime 0 "$pitch"
  effect "found_difference_$((++step))" 0.9 35 -9
done

wood 0 $E4 0.6
wood 0.13 $C4 0.9
effect fail 0.55 15 -10

chime 0 $G5
chime 0.07 $C6
chime 0.14 $E6
chime 0.21 $G6
effect hint 1.2 55 -12

# The game fades this in, so its first note is not its most important.
wood 0.1 $G4 1.5
wood 0.4 $E4 1.5
wood 0.7 $D4 1.5
wood 1.05 $A3 3
wood 1.05 $C4 3
effect time_is_up 2.2 45 -10

chime 0 $C5
chime 0.12 $E5
chime 0.24 $G5
chime 0.36 $C6
chime 0.62 $G5
chime 0.76 $C6
chime 0.76 $E6
wood 0.76 $C4 3
wood 0.76 $G4 3
effect level_complete 2.2 55 -7

wood 0.01 $C6 0.16
wood 0.51 $G5 0.16
loop tick 1 5 -18

# ---- Music ----

chord 0 8.5 $C3 $G3 $B3 $E4
chord 6 8.5 $A2 $E3 $C4 $G4
chord 12 8.5 $F2 $C3 $A3 $E4
chord 18 8.5 $G2 $D3 $B3 $D4
melody 0.8 0.75:$E5 1.5:$G5 2.25:$C6 3.75:$G5 4.5:$E5 5.25:$D5 \
  6.75:$C5 7.5:$E5 8.25:$A5 9.75:$G5 11.25:$E5 \
  12.75:$A4 13.5:$C5 14.25:$E5 15.75:$G5 16.5:$E5 17.25:$C5 \
  18.75:$D5 19.5:$G5 21:$D5 21.75:$B4 22.5:$G4
loop start_menu_ambient 24 75 -17

# Slower, sparser and lower than the finds, so that it is never mistaken for one.
chord 0 10.5 $F2 $C3 $A3 $E4
chord 8 10.5 $C3 $G3 $D4 $E4
chord 16 10.5 $D3 $F3 $A3 $C4
chord 24 10.5 $A2 $E3 $G3 $C4
melody 0.45 2:$A4 5:$G4 10:$E4 11:$G4 14:$D4 18:$A4 21:$E4 26:$G4 27:$E4 30:$C4
loop game_ambient 32 80 -21
