/*
 * Holds the program's one GameState, built at the first globals() call.
 */
#include <game/globals.h>

namespace tallyhop {

GameState& globals()
{
    static GameState state;
    return state;
}

} // namespace tallyhop
