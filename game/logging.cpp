/*
 * Defines lcPlay, the logging category that filter rules address as tallyhop.play.
 */
#include <game/logging.h>

namespace tallyhop {

Q_LOGGING_CATEGORY(lcPlay, "tallyhop.play")

} // namespace tallyhop
