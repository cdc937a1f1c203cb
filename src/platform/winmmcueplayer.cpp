#include "cueplayer.h"

#include <windows.h>

#include <mmsystem.h>

namespace {

// The Windows multimedia sound call: the file named by its path relative to the working
// directory, no module handle, played asynchronously. A new call stops the sound still playing.
class WinmmCuePlayer : public CuePlayer {
public:
    void play(const QString &file) override
    {
        PlaySoundA(file.toLocal8Bit().constData(), nullptr, SND_ASYNC);
    }
};

} // namespace

std::unique_ptr<CuePlayer> MakeCuePlayer()
{
    return std::make_unique<WinmmCuePlayer>();
}
