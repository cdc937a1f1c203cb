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

} // namespace tavimo
