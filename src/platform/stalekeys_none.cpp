#include "stalekeys.h"

// Windows marks a held key's repeats as repeats; the message box swallows those itself.
std::unique_ptr<StaleKeyFilter> StaleKeyFilter::Start(QWidget &)
{
    return nullptr;
}
