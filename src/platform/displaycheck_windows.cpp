/*
 * Answers yes unconditionally, without consulting the environment.
 */
#include "displaycheck.h"

bool DisplayAvailable()
{
    return true;
}
