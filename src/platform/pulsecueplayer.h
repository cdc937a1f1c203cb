#pragma once

#include "cueplayer.h"

#include <chrono>
#include <memory>
#include <thread>

struct CueMailbox;

// Plays WAV cues through the PulseAudio server (PipeWire's stand-in for it answers as well).
// Everything that can take time happens on the player's own thread: reading the file, talking to
// the sound server, connecting again after the server went away or stopped answering. play() only
// hands the file's name over, so the window never waits for a disk or a sound server, and
// destroying the player does not wait on the server either.
class PulseCuePlayer : public CuePlayer {
public:
    // How long the sound server may take to accept the player, and then to accept a cue, before
    // it counts as gone for now; the next cue tries again from the start.
    struct Patience {
        std::chrono::milliseconds connect;
        std::chrono::milliseconds stream;
    };
    PulseCuePlayer();
    explicit PulseCuePlayer(Patience patience); // for tests: the player's own is short
    ~PulseCuePlayer() override;
    PulseCuePlayer(const PulseCuePlayer &) = delete;
    PulseCuePlayer &operator=(const PulseCuePlayer &) = delete;

    void play(const QString &file) override;

    // What became of the last cue asked for.
    enum class Outcome {
        Pending, // not dealt with yet
        Refused, // not a regular file, too large, or not a sound that can be played
        NoServer, // no sound server answered in time
        Playing, // the server has started playing it
        Finished, // played to its end
        Failed, // the server would not take its samples; it was stopped
    };
    // For tests and benchmarks: waits until the last cue asked for is no longer pending, or the
    // timeout has passed, and says what it came to.
    Outcome waitForOutcome(std::chrono::milliseconds timeout) const;

private:
    // Between the window's thread, the player's thread and the sound server's callbacks.
    std::unique_ptr<CueMailbox> m_mailbox;
    std::thread m_thread;
};
