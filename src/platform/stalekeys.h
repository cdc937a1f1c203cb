#pragma once

#include <memory>

class QWidget;

// Keeps keys pressed before a message opened from dismissing it: a second Enter still on its way
// from a busy machine, or an Enter held down since the answer was submitted, whose repeats some
// window systems pass on as fresh presses. Lives as long as the message is open.
class StaleKeyFilter {
public:
    virtual ~StaleKeyFilter() = default;

    // Starts filtering for the newly shown message; nothing where the window system needs no help
    // (a key's repeats there are marked as such, and the message box leaves them alone).
    static std::unique_ptr<StaleKeyFilter> Start(QWidget &message);
};
