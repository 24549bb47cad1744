#pragma once
// What the table sounds like: the cue of each moment the flow shows, played through the program's
// output (none in tests and tools: then the table is silent). The player's own action sounds at once;
// what follows from it comes after, each cue once the one before has had its moment, so that a call,
// the hands shown and the win do not sound as one noise. Nothing on the screen ever waits for them.

#include "flow/Lines.h"
#include "sound/SoundOutput.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>

namespace varnok {

// The cue a line of the balloon brings: the ante's chips, the opponent's raise, the end of a hand,
// money running out, or the soft cue of any other line; none for the lines after a fold, which has
// its own.
std::optional<sound::Cue> CueForLine(const Line& line);

// The sounds of the player's own keys and clicks: heard at once, whatever else is playing.
bool IsPlayersOwn(sound::Cue cue);

// How long a cue holds the stage before the next may start, in milliseconds.
int CueHold(sound::Cue cue);

class TableSounds : public QObject {
public:
    explicit TableSounds(QObject* parent) : QObject(parent) { clock_.start(); }
    void SetOutput(sound::SoundOutput* output) { output_ = output; }
    void Play(sound::Cue cue) { Play(cue, IsPlayersOwn(cue)); }
    void Play(sound::Cue cue, bool playersOwn);

private:
    sound::SoundOutput* output_ = nullptr;
    QElapsedTimer clock_;
    qint64 stageFree_ = 0; // when the last cue's hold ends, on clock_
};

} // namespace varnok
