#include "placement.h"

#include <algorithm>

namespace tavimo {

Position CentredTopLeft(int desktopWidth, int desktopHeight, int width, int height)
{
    return {std::max(0, (desktopWidth - width) / 2), std::max(0, (desktopHeight - height) / 2)};
}

WindowFit FitWindow(Extent freeArea, Extent frame, Extent restored, Extent largest)
{
    const Extent room {
        std::max(1, freeArea.width - frame.width), std::max(1, freeArea.height - frame.height)};
    const auto within = [&room](Extent size) {
        return Extent {std::min(size.width, room.width), std::min(size.height, room.height)};
    };
    return {room.width < restored.width || room.height < restored.height, within(restored),
        within(largest)};
}

MaximisedWithinLargest::MaximisedWithinLargest(Extent largest)
    : m_largest(largest)
{
}

MaximisedWithinLargest::Step MaximisedWithinLargest::Reported(bool maximised)
{
    // Unmaximised before it was ever maximised, the request was refused; unmaximised once the
    // window asked for it, the window can now take its largest size. Otherwise the player
    // maximised or restored the window.
    const bool atLargest = !maximised && (!m_answered || m_unmaximising);
    m_answered = true;
    if (!maximised)
        m_unmaximising = false;
    return atLargest ? Step::ShowAtLargest : Step::None;
}

MaximisedWithinLargest::Step MaximisedWithinLargest::Resized(bool maximised, Extent size)
{
    if (!maximised)
        return Step::None; // the player's own size, or the window manager's for a normal window
    m_answered = true;
    const bool past = size.width > m_largest.width || size.height > m_largest.height;
    // Asked once: a window manager that keeps it maximised (a tiling one) is not asked again.
    if (!past || m_unmaximising)
        return Step::None;
    m_unmaximising = true;
    return Step::Unmaximise;
}

} // namespace tavimo
